// The check numbers that head every save file. Three signed 32-bit numbers are computed
// from the saved values by fixed chains of wrapping additions and multiplications; the save
// screen writes them in front of the save text, the load screen computes them again from
// what it read and refuses the file when the texts differ. One computation serves both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TextConvert;

// The values of one CHARADATA or OUTDATA row.
struct SaveCheckCharaRow {
  std::string name;
  // The row's numbers in the order the row holds them: 0 story id, 1 side, 2-11 stat
  // levels, 12 spirit, 13 life, 14-23 growth, 24 experience, 25 carried type, 26-29 tactics.
  std::vector<std::int32_t> numbers;
  // The two technique lists; nullopt when the row did not supply them.
  std::optional<std::vector<std::int32_t>> techniquesOn, techniquesOff;
  bool operator==(const SaveCheckCharaRow&) const = default;
};

// The values of one PLAYERDATA row.
struct SaveCheckPlayerRow {
  std::vector<std::int32_t> numbers;  // money, chips, deposit (a row of the older layout lacks the deposit)
  std::optional<std::vector<std::int32_t>> items, equipped;
  std::optional<std::vector<std::int32_t>> storedItems;  // nullopt in files of the older layout
  bool operator==(const SaveCheckPlayerRow&) const = default;
};

// Every value the check numbers are computed from. An empty list stands for a section or
// column the file did not have; the save screen always fills every one. The load screen
// fills it from its buffers: row i of a character section takes the numbers of row i and
// the i-th technique lists read (none when fewer were read); player row r the numbers of
// row r and the r-th item, worn and stored lists read; the one-row sections their values.
struct SaveCheckInput {
  std::vector<SaveCheckCharaRow> charas;  // CHARADATA
  std::vector<SaveCheckCharaRow> outs;    // OUTDATA
  std::vector<SaveCheckPlayerRow> players;
  std::vector<std::int32_t> effectsOn, effectsOff;
  std::vector<std::int32_t> settings;     // 12 values (8 in the older layout)
  std::vector<std::int32_t> mainCharas;   // 1P to 4P
  std::vector<std::int32_t> area;         // stage, area
  std::vector<std::int32_t> eventValues;  // gambling, home, clear, lowest difficulty, solo
  std::vector<std::int32_t> mapPointX, mapPointY, mapPointState, eventFlags, processDone, familyProcesses,
      timedProcesses;
  std::vector<std::int32_t> expandEvent;  // the extra tipster switch
  bool operator==(const SaveCheckInput&) const = default;
};

struct SaveCheckNumbers {
  std::int32_t n1 = 0, n2 = 0, n3 = 0;
  bool operator==(const SaveCheckNumbers&) const = default;
};

// The three numbers, or nullopt when a row of a form the save screen never writes lacks a
// value a step needs (such a file is refused).
std::optional<SaveCheckNumbers> ComputeSaveCheck(const SaveCheckInput& input, const TextConvert& convert);

// The three numbers with "%d" each, back to back, without a line end.
std::string FormatCheckLine(const SaveCheckNumbers& numbers);

// The constants of one step: N + v·m + a, N · (v·m + a), and the forms that use only one.
struct CheckStep {
  std::uint32_t m;
  std::uint32_t a;
};

namespace save_check {
// Step constants of each chain, in the order the chain takes them.
extern const CheckStep kN1Chara[33];  // character-row steps 2-34
extern const CheckStep kN1Player[7];
extern const CheckStep kN1Effects[2];
extern const CheckStep kN1Settings[12];
extern const CheckStep kN1Change[4];
extern const CheckStep kN1Area[2];
extern const CheckStep kN1Event[12];  // five values, then seven lists
extern const CheckStep kN1Expand[1];
extern const CheckStep kN2Chara[19];
extern const CheckStep kN2Player[2];
extern const CheckStep kN2Effects[1];
extern const CheckStep kN2Settings[5];
extern const CheckStep kN2Area[1];
extern const CheckStep kN3[4];  // henchmen, stat 7, stat 8, the final N1 step

// The step forms, in wrapping 32-bit arithmetic.
inline std::uint32_t AddVm(std::uint32_t n, std::int32_t v, CheckStep s) {
  return n + static_cast<std::uint32_t>(v) * s.m;
}
inline std::uint32_t AddVa(std::uint32_t n, std::int32_t v, CheckStep s) {
  return n + static_cast<std::uint32_t>(v) + s.a;
}
inline std::uint32_t AddVma(std::uint32_t n, std::int32_t v, CheckStep s) {
  return n + static_cast<std::uint32_t>(v) * s.m + s.a;
}
inline std::uint32_t TimesVa(std::uint32_t n, std::int32_t v, CheckStep s) {
  return n * (static_cast<std::uint32_t>(v) + s.a);
}
inline std::uint32_t TimesVma(std::uint32_t n, std::int32_t v, CheckStep s) {
  return n * (static_cast<std::uint32_t>(v) * s.m + s.a);
}
}  // namespace save_check
