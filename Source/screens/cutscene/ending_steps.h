// The ending's steps, its figure slots and the pieces its files share: the checked look-ups
// of the cast, the bystanders and the lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CScreenStage;
class Chara;

enum EndingStep : int {
  EndingStepNarrator = 0,
  EndingStepIntro = 1,
  EndingStepChoice = 2,
  EndingStepYesScene = 3,
  EndingStepYesStaffRoll = 4,
  EndingStepNoScene = 5,
  EndingStepNoScene2 = 6,
  EndingStepNoBranch = 7,
  EndingStepNoStaffRoll = 8,
  EndingStepHardScene = 9,
  EndingStepHardScene2 = 10,
  EndingStepHardScene3 = 11,
  EndingStepHardStaffRoll = 12,
};

constexpr int EndingRollLeadIn = 293;  // stepCountdown when a roll step begins
constexpr int EndingCastMax = 10;
constexpr int EndingFirstNarratorLine = 10;  // narrator lines 10-13, voices alike
constexpr int EndingLastEventLine = 34;      // event lines 17-34

// Figure i's head corner in layout A (i 0-9) and layout B (i 0-3), offsets included.
void EndingSlotA(const CScreenStage& s, std::size_t i, int& x, int& y);
void EndingSlotB(const CScreenStage& s, std::size_t i, int& x, int& y);

// Cast member and bystander i, or null.
Chara* EndingFigure(const CScreenStage& s, std::size_t i);
Chara* EndingBystander(const CScreenStage& s, std::size_t i);
// Entry i of an int list, written only when it exists.
void SetEntry(std::vector<int>& list, std::size_t i, int value);
// The name of the first player's main character, for "△△△△△".
std::string EndingHeroName(const CScreenStage& s);
// Plays the ending's voice of event line n when it was loaded.
void PlayEventVoice(int n);
// Replaces the music by a new track: looped with its loop file, or once without one.
void EndingMusic(CScreenStage& s, const char* wavePath, const char* loopPath);
