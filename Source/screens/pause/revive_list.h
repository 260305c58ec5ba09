// The families the revive screen offers: the list of beaten family types, the leader and
// named family each entry shows, and the family built again from one of them.
#pragma once

#include <string>

class CScreenStage;
class Family;

constexpr int ReviveRowsPerPage = 18;  // two columns of 9
constexpr int ReviveColumnRows = 9;

// Fills reviveList with the family type of every done family process whose flags were set
// and whose type may be revived. A type without a member list or a usable leader row is
// left out (noted once).
void ReviveBuildList(CScreenStage& s);

// The leader of family type `type` after the players' main characters are exchanged; -1
// for a type without a member list.
int ReviveLeader(const CScreenStage& s, int type);

// The leader's name and "<family>いっか" of a listed type; "ー" for what the tables lack.
std::string ReviveLeaderName(const CScreenStage& s, int type);
std::string ReviveFamilyName(const CScreenStage& s, int type);

// Builds family type `type` again as a revived family, places it at a random free place and
// appends it to families. Null, with nothing changed, when the type's rows are unusable or
// no place is free.
Family* ReviveFamily(CScreenStage& s, int type);
