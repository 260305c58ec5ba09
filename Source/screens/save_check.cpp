/*
 * Folds the values of a save into three 32-bit check numbers and prints them as one line. The
 * values are first tested for completeness, then taken in a fixed order by steps that combine the
 * running number, one value and a pair of constants from the tables. The second number is
 * multiplied by the first and the third starts from the second, so they must be computed in that
 * order. Saving and the comparison after loading both go through this code, so changing a
 * constant, a step or the order makes existing saves fail to match.
 */
#include "screens/save_check.h"

#include <cstdio>

#include "screens/text_convert.h"

namespace save_check {

// Entries 0 to 29 line up with the thirty positions of a row's numbers. Entry 30 serves the
// techniques that are on, 31 those that are off and 32 the row's index.
const CheckStep kN1Chara[33] = {
    {18598, 743549}, {18748, 985593}, {38822, 971051}, {57168, 251009}, {1354, 721965},  {13724, 664683},
    {51294, 240915}, {3292, 18631},   {3720, 215347},  {48788, 440589}, {23016, 75551},  {17826, 142573},
    {8592, 23731},   {36262, 873061}, {4626, 714061},  {7390, 479567},  {7884, 31479},   {47196, 400319},
    {27418, 438381}, {35252, 240835}, {43122, 38073},  {51450, 130219}, {25606, 594175}, {50002, 712327},
    {50080, 543469}, {36610, 331615}, {286, 203663},   {604, 1036607},  {4328, 666279},  {5660, 837109},
    {57920, 169595}, {27866, 413377}, {8944, 911891},
};
// In order of use: money, chips, items, equipped positions, deposit, stored items and the row's
// index.
const CheckStep kN1Player[7] = {
    {53594, 91189},  {16470, 965507}, {26914, 500673}, {26998, 809645},
    {34214, 763155}, {39334, 554071}, {40582, 996817},
};
const CheckStep kN1Effects[2] = {{48390, 771913}, {32408, 741873}};
const CheckStep kN1Settings[12] = {
    {4912, 186079}, {7006, 950523},  {54590, 388477}, {47664, 966751}, {15156, 193785}, {5200, 603103},
    {5146, 306855}, {12200, 410705}, {22148, 209687}, {40054, 149813}, {41464, 219437}, {45464, 945603},
};
const CheckStep kN1Change[4] = {{28172, 192423}, {33166, 4565}, {45526, 788185}, {41586, 260341}};
const CheckStep kN1Area[2] = {{57246, 880519}, {15408, 183395}};
// The first five entries belong to the five event values, the other seven to one list each, from
// the map points' x to the timed processes.
const CheckStep kN1Event[12] = {
    {53200, 373929}, {47330, 281699}, {15006, 205279}, {55646, 915239}, {48362, 939477}, {45524, 20387},
    {47942, 629387}, {59124, 899439}, {48708, 260145}, {59108, 877163}, {6154, 764953},  {44898, 912305},
};
const CheckStep kN1Expand[1] = {{15412, 252169}};
// Entry 0 takes the name's length and entry 18 the techniques that are on; those between follow
// the selection in N2CharaRow, not the row's positions.
const CheckStep kN2Chara[19] = {
    {22358, 34165},  {57892, 118133}, {21846, 323521}, {13342, 607043}, {32584, 755809},
    {13370, 38863},  {2854, 655695},  {34224, 907209}, {40532, 261347}, {24472, 425955},
    {18290, 766337}, {43284, 539823}, {38230, 423371}, {5562, 155567},  {32514, 805387},
    {8050, 229853},  {11122, 776575}, {17274, 699097}, {8234, 487579},
};
const CheckStep kN2Player[2] = {{5680, 682467}, {28450, 197809}};
const CheckStep kN2Effects[1] = {{10496, 22403}};
const CheckStep kN2Settings[5] = {{56010, 983789}, {35394, 398821}, {6618, 966691}, {6008, 576055}, {52296, 853725}};
const CheckStep kN2Area[1] = {{23474, 452077}};
const CheckStep kN3[4] = {{31488, 91945}, {362, 323497}, {31890, 513565}, {25976, 18645}};

}  // namespace save_check

namespace {

using namespace save_check;

// Positions in SaveCheckCharaRow::numbers.
constexpr std::size_t kCharaId = 0;
constexpr std::size_t kSide = 1;
// Ten stat levels fill 2 to 11 and ten growths 14 to 23. These positions must follow the order in
// which charaRow in save_text.cpp pushes the values.
constexpr std::size_t kStat = 2;
constexpr std::size_t kSpirit = 12;
constexpr std::size_t kLife = 13;
constexpr std::size_t kGrowth = 14;
constexpr std::size_t kExperience = 24;
constexpr std::size_t kCarryType = 25;
constexpr std::size_t kTactics = 26;
constexpr std::size_t kCharaNumberCount = 30;

// Settings: the older layout has eight values, the full one twelve.
constexpr std::size_t kSettingsOld = 8;
constexpr std::size_t kSettingsFull = 12;
// Positions in SaveCheckInput::settings used by N2 and N3.
constexpr std::size_t kDifficulty = 0;
constexpr std::size_t kMessageSpeed = 1;
constexpr std::size_t kWeaponLimit = 4;
constexpr std::size_t kEnemyAppearance = 5;
constexpr std::size_t kHenchmen = 6;
constexpr std::size_t kTechniqueAcquisition = 7;

// The running numbers are unsigned so that overflow wraps; this keeps the bits, so 4294967295
// becomes -1.
std::int32_t Signed(std::uint32_t n) { return static_cast<std::int32_t>(n); }

// The name enters two bytes at a time; an odd last byte is a piece of its own.
std::uint32_t MixName(std::uint32_t n, const std::string& name, const TextConvert& convert) {
  int value = Signed(n);
  // A name of five bytes gives pieces of 2, 2 and 1, as substr stops at the end. An empty name
  // leaves the number unchanged.
  for (std::size_t i = 0; i < name.size(); i += 2) convert.MixCharacter(name.substr(i, 2), value);
  return static_cast<std::uint32_t>(value);
}

// The row functions index the numbers and dereference both lists without testing them, so a row
// must pass here first.
bool CharaRowComplete(const SaveCheckCharaRow& row) {
  return row.numbers.size() >= kCharaNumberCount && row.techniquesOn && row.techniquesOff;
}

std::uint32_t N1CharaRow(std::uint32_t n, const SaveCheckCharaRow& row, std::int32_t index,
                         const TextConvert& convert) {
  const auto& v = row.numbers;
  const CheckStep* k = kN1Chara;
  n = MixName(n, row.name, convert);
  // The kinds of step follow no regular pattern across the stat levels, so they are written out
  // one by one; each kind and its place are part of the result.
  n = AddVm(n, v[kCharaId], k[0]);
  n = AddVm(n, v[kSide], k[1]);
  n = AddVm(n, v[kStat + 0], k[2]);
  n = AddVm(n, v[kStat + 1], k[3]);
  n = AddVm(n, v[kStat + 2], k[4]);
  n = TimesVa(n, v[kStat + 3], k[5]);
  n = AddVm(n, v[kStat + 4], k[6]);
  n = TimesVa(n, v[kStat + 5], k[7]);
  n = AddVm(n, v[kStat + 6], k[8]);
  n = TimesVa(n, v[kStat + 7], k[9]);
  n = TimesVa(n, v[kStat + 8], k[10]);
  n = TimesVa(n, v[kStat + 9], k[11]);
  n = AddVm(n, v[kSpirit], k[12]);
  n = AddVa(n, v[kLife], k[13]);
  for (std::size_t g = 0; g < 10; ++g) n = AddVma(n, v[kGrowth + g], k[14 + g]);
  n = AddVma(n, v[kExperience], k[24]);
  n = AddVma(n, v[kCarryType], k[25]);
  for (std::size_t t = 0; t < 4; ++t) n = AddVma(n, v[kTactics + t], k[26 + t]);
  // An empty list takes no step. The two lists differ in the kind of step as well as the constant,
  // so a technique moved from one to the other is mixed in differently.
  for (std::int32_t t : *row.techniquesOn) n = AddVma(n, t, k[30]);
  for (std::int32_t t : *row.techniquesOff) n = TimesVma(n, t, k[31]);
  // The index comes last and ties the row to its place in its list.
  return TimesVa(n, index, k[32]);
}

// A lighter pass than N1CharaRow: it takes the name's length instead of its bytes, and leaves out
// the side, the carry type, the tactics, the techniques that are off, and stat levels 0, 3 and 7.
std::uint32_t N2CharaRow(std::uint32_t n, const SaveCheckCharaRow& row) {
  const auto& v = row.numbers;
  const CheckStep* k = kN2Chara;
  n = AddVa(n, static_cast<std::int32_t>(row.name.size()), k[0]);
  n = AddVm(n, v[kCharaId], k[1]);
  n = AddVm(n, v[kStat + 1], k[2]);
  n = AddVm(n, v[kStat + 2], k[3]);
  n = AddVm(n, v[kStat + 4], k[4]);
  n = TimesVa(n, v[kStat + 5], k[5]);
  n = AddVm(n, v[kStat + 6], k[6]);
  n = TimesVa(n, v[kStat + 8], k[7]);
  n = TimesVa(n, v[kStat + 9], k[8]);
  n = AddVm(n, v[kSpirit], k[9]);
  n = TimesVa(n, v[kLife], k[10]);
  n = AddVma(n, v[kGrowth + 1], k[11]);
  n = AddVma(n, v[kGrowth + 2], k[12]);
  n = AddVma(n, v[kGrowth + 5], k[13]);
  n = AddVma(n, v[kGrowth + 6], k[14]);
  n = TimesVma(n, v[kGrowth + 7], k[15]);
  n = AddVma(n, v[kGrowth + 9], k[16]);
  n = TimesVma(n, v[kExperience], k[17]);
  for (std::int32_t t : *row.techniquesOn) n = AddVma(n, t, k[18]);
  return n;
}

}  // namespace

// An empty result means the values had an incomplete form. The tests come before any arithmetic
// because the steps below index and dereference without checking again.
std::optional<SaveCheckNumbers> ComputeSaveCheck(const SaveCheckInput& in, const TextConvert& convert) {
  // Refuse forms the save screen never writes rather than take values the file lacks.
  for (const auto* rows : {&in.charas, &in.outs})
    for (const SaveCheckCharaRow& row : *rows)
      if (!CharaRowComplete(row)) return std::nullopt;
  // One row with stored items switches the deposit and stored items on for the whole check. If no
  // row has them, a third number is ignored.
  bool storedRead = false;
  for (const SaveCheckPlayerRow& row : in.players) {
    if (row.numbers.size() < 2 || !row.items || !row.equipped) return std::nullopt;
    storedRead = storedRead || row.storedItems.has_value();
  }
  // A second pass is needed because the row that sets storedRead may come after one that lacks the
  // list.
  for (const SaveCheckPlayerRow& row : in.players)
    if (storedRead && row.numbers.size() >= 3 && !row.storedItems) return std::nullopt;
  const std::size_t settings = in.settings.size();
  // Zero, eight, and twelve or more settings pass; 1 to 7 and 9 to 11 are refused.
  if (settings != 0 && settings != kSettingsOld && settings < kSettingsFull) return std::nullopt;
  // An empty section is accepted and its steps are skipped; a partly filled one is refused. Values
  // beyond the four used below are ignored.
  if (!in.mainCharas.empty() && in.mainCharas.size() < 4) return std::nullopt;
  if (!in.area.empty() && in.area.size() < 2) return std::nullopt;
  if (!in.eventValues.empty() && in.eventValues.size() < 5) return std::nullopt;

  // First number.
  std::uint32_t n1 = 0;
  for (std::size_t i = 0; i < in.charas.size(); ++i)
    n1 = N1CharaRow(n1, in.charas[i], static_cast<std::int32_t>(i), convert);
  // The running number carries on from the party, but the index starts again at 0.
  for (std::size_t i = 0; i < in.outs.size(); ++i)
    n1 = N1CharaRow(n1, in.outs[i], static_cast<std::int32_t>(i), convert);
  for (std::size_t r = 0; r < in.players.size(); ++r) {
    const SaveCheckPlayerRow& row = in.players[r];
    const CheckStep* k = kN1Player;
    n1 = AddVma(n1, row.numbers[0], k[0]);
    n1 = AddVma(n1, row.numbers[1], k[1]);
    for (std::int32_t id : *row.items) n1 = TimesVma(n1, id, k[2]);
    for (std::int32_t p : *row.equipped) n1 = TimesVma(n1, p, k[3]);
    // A row with only two numbers skips both steps even when storedRead is set, as it has no
    // deposit to read.
    if (storedRead && row.numbers.size() >= 3) {
      n1 = AddVma(n1, row.numbers[2], k[4]);
      for (std::int32_t id : *row.storedItems) n1 = TimesVma(n1, id, k[5]);
    }
    n1 = TimesVa(n1, static_cast<std::int32_t>(r), k[6]);
  }
  for (std::int32_t e : in.effectsOn) n1 = AddVma(n1, e, kN1Effects[0]);
  for (std::int32_t e : in.effectsOff) n1 = AddVma(n1, e, kN1Effects[1]);
  if (settings != 0) {
    // Multiplying and adding steps alternate; the older layout stops after eight.
    std::size_t count = settings >= kSettingsFull ? kSettingsFull : kSettingsOld;
    for (std::size_t s = 0; s < count; ++s)
      n1 = s % 2 == 0 ? TimesVma(n1, in.settings[s], kN1Settings[s]) : AddVma(n1, in.settings[s], kN1Settings[s]);
  }
  if (!in.mainCharas.empty()) {
    n1 = TimesVma(n1, in.mainCharas[0], kN1Change[0]);
    n1 = AddVma(n1, in.mainCharas[1], kN1Change[1]);
    n1 = TimesVma(n1, in.mainCharas[2], kN1Change[2]);
    n1 = AddVma(n1, in.mainCharas[3], kN1Change[3]);
  }
  if (!in.area.empty()) {
    n1 = TimesVma(n1, in.area[0], kN1Area[0]);
    n1 = AddVma(n1, in.area[1], kN1Area[1]);
  }
  if (!in.eventValues.empty())
    for (std::size_t i = 0; i < 5; ++i) n1 = AddVma(n1, in.eventValues[i], kN1Event[i]);
  for (std::int32_t x : in.mapPointX) n1 = AddVma(n1, x, kN1Event[5]);
  for (std::int32_t y : in.mapPointY) n1 = TimesVma(n1, y, kN1Event[6]);
  for (std::int32_t s : in.mapPointState) n1 = TimesVma(n1, s, kN1Event[7]);
  for (std::int32_t f : in.eventFlags) n1 = AddVma(n1, f, kN1Event[8]);
  for (std::int32_t p : in.processDone) n1 = AddVma(n1, p, kN1Event[9]);
  for (std::int32_t p : in.familyProcesses) n1 = AddVma(n1, p, kN1Event[10]);
  for (std::int32_t p : in.timedProcesses) n1 = AddVma(n1, p, kN1Event[11]);
  if (!in.expandEvent.empty()) n1 = TimesVma(n1, in.expandEvent[0], kN1Expand[0]);

  // Second number.
  std::uint32_t n2 = 0;
  // Starts again from 0 and covers the party rows alone; the out rows reach this number only
  // through the multiplication by n1.
  for (const SaveCheckCharaRow& row : in.charas) n2 = N2CharaRow(n2, row);
  for (const SaveCheckPlayerRow& row : in.players) {
    n2 = AddVma(n2, row.numbers[0], kN2Player[0]);
    for (std::int32_t id : *row.items) n2 = TimesVma(n2, id, kN2Player[1]);
  }
  for (std::int32_t e : in.effectsOn) n2 = TimesVma(n2, e, kN2Effects[0]);
  // The highest position used here is 7, so both the eight-value and the longer layouts hold it.
  if (settings != 0) {
    n2 = TimesVma(n2, in.settings[kDifficulty], kN2Settings[0]);
    n2 = AddVma(n2, in.settings[kMessageSpeed], kN2Settings[1]);
    n2 = TimesVma(n2, in.settings[kWeaponLimit], kN2Settings[2]);
    n2 = AddVma(n2, in.settings[kEnemyAppearance], kN2Settings[3]);
    n2 = AddVma(n2, in.settings[kTechniqueAcquisition], kN2Settings[4]);
  }
  if (!in.area.empty()) n2 = AddVma(n2, in.area[1], kN2Area[0]);
  // The first number must be finished by now. The product keeps its low 32 bits, and a first
  // number of 0 makes this one 0 too.
  n2 *= n1;

  // Third number.
  std::uint32_t n3 = n2;
  if (settings != 0) n3 = AddVma(n3, in.settings[kHenchmen], kN3[0]);
  // Stat level 7, which the second number's rows leave out, enters here together with level 8.
  for (const SaveCheckCharaRow& row : in.charas) {
    n3 = TimesVma(n3, row.numbers[kStat + 7], kN3[1]);
    n3 = TimesVma(n3, row.numbers[kStat + 8], kN3[2]);
  }
  n3 = AddVma(n3, Signed(n1), kN3[3]);

  return SaveCheckNumbers{Signed(n1), Signed(n2), Signed(n3)};
}

// The numbers run together without separators: 12, 3 and -4 give "123-4", and so do 1, 23 and -4.
// The line can therefore be compared as a whole but not split back into its numbers.
std::string FormatCheckLine(const SaveCheckNumbers& numbers) {
  // Each number needs at most 11 characters, so 33 and the closing null fit in the 37 bytes.
  char buffer[3 * 12 + 1];
  std::snprintf(buffer, sizeof buffer, "%d%d%d", numbers.n1, numbers.n2, numbers.n3);
  return buffer;
}
