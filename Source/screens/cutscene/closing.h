// The ending's two closing lines: praise, advice or a challenge by how the game was
// cleared, then the hidden characters this clear brought in, or a tip drawn during the roll.
#pragma once

#include <string>

class TextConvert;

constexpr int EndingTipCount = 84;
constexpr int EndingChallengeCount = 14;

// The first line for a game played alone or not, at lowest difficulty d, with challenge c.
std::string EndingFirstLine(bool solo, int d, int challenge);
// The unlock message of best-before p and difficulty d; empty when this clear brought none.
std::string EndingUnlockMessage(int p, int d);
// Tip t (0-83); empty outside the table.
std::string EndingTip(int t, const TextConvert* names);
