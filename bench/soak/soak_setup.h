// The versus set-up of a soak match, drawn from the seeded generator among what the set-up
// pages offer, and the words that name it and the fighters it gave.
#pragma once

#include <string>

#include "support/versus_match.h"

class CScreenStage;

namespace soak {

// The kind (a battle or a series of one to nine matches), two to eight fighters (one to eight
// in a series) in two or more teams (one or more) of any sizes, every one of the twelve
// settings, any number of the forty handicap skills and the families taking part (each in
// eight), from the generator as its seed left it. The character select then draws every
// slot's character and weapon, as its Start does.
harness::VersusSetup DrawSetup(CScreenStage& s);

// "battle, teams 3+1+2; difficulty 5, ..." : the kind, teams, every setting, the skills and
// the families taking part.
std::string DescribeSetup(const harness::VersusSetup& setup);

// The fighters the character select gave, slot by slot: "v3" (first versus table, row 3),
// "w1" (second table, row 1) or "f4.12" (family 4, underling 12), with the weapon asked for.
std::string DescribeFighters(CScreenStage& s);

}  // namespace soak
