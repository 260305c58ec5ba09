// One enemy family of the story: made from a row of the family-type table, the named
// family that row points to and the character row of its first member. It sits in one
// stage and area and runs a period timer that moves it on the map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class StringChara;
class Speech;

// Frames per period, by period level 0-6.
constexpr int FamilyPeriodLevelCount = 7;
constexpr int FamilyPeriodFrames[FamilyPeriodLevelCount] = {3840, 2880, 1920, 1440, 960, 720, 360};

class Family {
 public:
  Family(int id, std::vector<std::int16_t> members, std::vector<std::uint8_t> column1, int periodLevel, int familyRow,
         std::vector<std::uint8_t> dataBytes, std::string name, std::vector<std::string> memberNames, int moveMode,
         std::vector<std::int32_t> column5, std::vector<std::int32_t> column6, std::vector<std::int32_t> column7,
         std::vector<std::int32_t> column8, std::vector<std::int32_t> column9, std::vector<std::int32_t> column10,
         std::int32_t column11, std::vector<std::int32_t> column12, std::vector<std::int32_t> column13,
         std::vector<std::int32_t> column14, StringChara* font, Speech* speech, int bossMusic, int process);
  ~Family() = default;

  // One frame of the period timer: periodFlag is 1 in the frame in which a period ends.
  void Tick();

  std::vector<std::int16_t> memberCharas;  // story character ids, the first gave periodLevel and bossMusic
  std::vector<std::uint8_t> typeColumn1;
  std::vector<std::uint8_t> dataBytes;  // number columns of the named family; empty without one
  std::string name;                     // empty without a named family
  std::int32_t moveMode = 0;            // how the map moves the family when a period ends: 0, 1 or 2
  std::vector<std::string> memberNames;
  std::vector<std::int32_t> typeColumn5, typeColumn6, typeColumn7, typeColumn8, typeColumn9, typeColumn10;
  std::int32_t typeColumn11 = 0;
  std::vector<std::int32_t> typeColumn12, typeColumn13, typeColumn14;
  std::int32_t id = 0;     // the family type it was made from
  std::int32_t stage = 0;  // set by the creator
  std::int32_t area = 0;
  std::int32_t encounter = 0;  // 0 not met; 1 met before its talk; 2 met after it
  bool talked = false;
  std::int32_t periodCount = 0;
  std::int32_t periodFlag = 0;
  std::int32_t familyRow = 0;    // row of the named family, negative for none
  std::int32_t periodLevel = 0;  // 0-6
  std::int32_t process = 0;      // the scenario process that made it, -1 for a revived family
  bool finished = false;
  StringChara* font = nullptr;  // not owned
  Speech* speech = nullptr;     // not owned
  std::int32_t bossMusic = 0;   // N of "Bgms/Boss%d.wav"
};
