// The save text of the running game: the values are collected once, and the text and the
// check numbers are both made from them.
#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "story/family.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

using List = std::vector<std::int32_t>;

// The slot list matches a marker line only between two CR LF pairs and ends a party row at one, so
// a bare LF here would hide the rows from it.
constexpr const char* kEol = "\r\n";

// The numbers of entries in `states` equal to `state`, ascending.
template <typename T>
List numbersIn(const std::vector<T>& states, T state) {
  List out;
  for (std::size_t k = 0; k < states.size(); ++k)
    if (states[k] == state) out.push_back(static_cast<std::int32_t>(k));
  return out;
}

// The order of the pushes is a contract: save_check.cpp reads these numbers by fixed position,
// such as life at 13 and experience at 24. With ten stat levels and ten growths the row has 2 + 10
// + 2 + 10 + 2 + 4 = 30 numbers, the least the check accepts.
SaveCheckCharaRow charaRow(const Chara* chara, const COMAction* com) {
  SaveCheckCharaRow row;
  const Status& st = *chara->status;
  row.name = st.name;
  List& v = row.numbers;
  v = {st.storyCharaId, st.side};
  for (short level : st.statLevel) v.push_back(level);
  v.push_back(st.spirit);
  v.push_back(st.life);
  for (unsigned char growth : st.statGrowth) v.push_back(growth);
  v.push_back(st.experience);
  // A carried person is not saved: the carrier comes back empty-handed.
  v.push_back(st.carryType == CharaTypeHuman ? 0 : st.carryType);
  if (com) {
    v.insert(v.end(), {com->tacticTarget, com->tacticStyle, com->tacticSpeed, com->tacticWeapon});
  } else {
    // Zeros stand in for the four tactics, because a row of 26 numbers would make the check refuse
    // the whole save.
    v.insert(v.end(), 4, 0);
  }
  // A technique in neither state enters neither list, so it leaves no trace in the save.
  row.techniquesOn = numbersIn<unsigned char>(st.learnedTechniques, ToggleOn);
  row.techniquesOff = numbersIn<unsigned char>(st.learnedTechniques, ToggleOff);
  return row;
}

std::vector<SaveCheckCharaRow> charaRows(const std::vector<Chara*>& charas, const std::vector<COMAction*>& coms) {
  std::vector<SaveCheckCharaRow> rows;
  // Actions are paired with people by index; a person past the end of the shorter list, or with a
  // null entry, gets zero tactics.
  for (std::size_t i = 0; i < charas.size(); ++i)
    rows.push_back(charaRow(charas[i], i < coms.size() ? coms[i] : nullptr));
  return rows;
}

SaveCheckPlayerRow playerRow(const Party& party) {
  SaveCheckPlayerRow row;
  row.numbers = {party.money, party.chips, party.deposit};
  row.items = List(party.items.begin(), party.items.end());
  // The positions of the equipped entries are stored, not the flags: {false, true, true} becomes 1
  // and 2.
  row.equipped = numbersIn<bool>(party.equipped, true);
  row.storedItems = List(party.storedItems.begin(), party.storedItems.end());
  return row;
}

std::string decimal(std::int32_t v) {
  // The longest value, -2147483648, takes 11 characters and the closing null the twelfth.
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, "%d", v);
  return buffer;
}

// "-3-5-"; the empty list is a lone "-".
std::string dashList(const List& list) {
  // A negative value keeps its own sign beside the separator, so {-1, 4} gives "--1-4-".
  std::string text;
  for (std::int32_t v : list) {
    text += '-';
    text += decimal(v);
  }
  return text + "-";
}

// Plain values, each after ", ".
std::string plain(const List& values, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  // The range is half-open and cut at the list's end: {7, 8, 9} from 1 to 2 gives ", 8". No comma
  // follows the last value, so callers add their own.
  std::string text;
  for (std::size_t i = from; i < values.size() && i < to; ++i) text += ", " + decimal(values[i]);
  return text;
}

void appendCharaRows(std::string& text, const std::vector<SaveCheckCharaRow>& rows) {
  for (const SaveCheckCharaRow& row : rows) {
    // The leading comma leaves an empty piece before the name, and the slot list starts reading
    // after that first comma. The first 26 numbers, up to the carry type, go before the technique
    // lists and the four tactics after them.
    text += "," + row.name + plain(row.numbers, 0, 26);
    text += ',';
    // Both technique lists must be set here, as charaRow sets them; an empty list still writes its
    // "-", which keeps the number of pieces constant.
    text += dashList(*row.techniquesOn);
    text += ',';
    text += dashList(*row.techniquesOff);
    text += plain(row.numbers, 26) + "," + kEol;
  }
}

// A section's end marker, an empty line and the next section's start marker.
std::string between(const char* end, const char* start) {
  return std::string("#") + end + "END#" + kEol + kEol + "#" + start + "START#" + kEol;
}

}  // namespace

// Reads the game without changing it. WriteSaveSlot hands the one result to both the text and the
// check, so the two cannot describe different moments.
SaveCheckInput CollectSaveValues(const CScreenStage& s) {
  SaveCheckInput in;
  in.charas = charaRows(s.partyCharas, s.partyComActions);
  in.outs = charaRows(s.outCharas, s.outComActions);
  for (const Party* party : s.parties) in.players.push_back(playerRow(*party));
  in.effectsOn = numbersIn<std::uint8_t>(s.effects, ToggleOn);
  in.effectsOff = numbersIn<std::uint8_t>(s.effects, ToggleOff);
  // The check picks some of these by position, such as the weapon limit at 4 and the henchmen at
  // 6, so a value inserted in the middle would shift what it reads.
  in.settings = {g_difficulty,    s.messageSpeed,    s.waterCurrent,    s.waterInfluence,
                 g_weaponLimit,   s.enemyAppearance, s.henchmenTotal,   g_techniqueAcquisition,
                 g_attackBalance, g_defenceBalance,  g_hardnessBalance, g_enemyHits};
  in.mainCharas = List(s.mainCharas.begin(), s.mainCharas.end());
  in.area = {s.stageNo, s.areaNo};
  in.eventValues = {s.gamblingSwitch, s.homeSwitch, s.storyCleared, g_lowestDifficulty, g_soloPlay};
  in.mapPointX = List(s.extraMapX.begin(), s.extraMapX.end());
  in.mapPointY = List(s.extraMapY.begin(), s.extraMapY.end());
  in.mapPointState = List(s.extraMapState.begin(), s.extraMapState.end());
  in.eventFlags = numbersIn<bool>(s.eventFlags, true);
  in.processDone = numbersIn<bool>(s.processDone, true);
  // A family that no process made (a revived one) is left out.
  for (const Family* family : s.families)
    if (family->process >= 0) in.familyProcesses.push_back(family->process);
  in.timedProcesses = List(s.timedProcesses.begin(), s.timedProcesses.end());
  in.expandEvent = {s.tipsterExtra};
  return in;
}

std::string BuildSaveText(const SaveCheckInput& in) {
  std::string text = "#CHARADATASTART#";
  text += kEol;
  appendCharaRows(text, in.charas);
  text += between("CHARADATA", "OUTDATA");
  appendCharaRows(text, in.outs);
  text += between("OUTDATA", "PLAYERDATA");
  for (const SaveCheckPlayerRow& row : in.players) {
    // Money 500, chips 20, deposit 0 and no items give ", 500, 20,-,-, 0,-,": the deposit, third
    // in the numbers, is written after the two item lists.
    text += plain(row.numbers, 0, 2) + "," + dashList(*row.items) + "," + dashList(*row.equipped);
    text += plain(row.numbers, 2, 3) + "," + dashList(*row.storedItems) + "," + kEol;
  }
  text += between("PLAYERDATA", "EFFICACYDATA");
  text += ',';
  text += dashList(in.effectsOn);
  text += ',';
  text += dashList(in.effectsOff);
  text += ',';
  text += kEol;
  // The one-row sections take their closing comma from the literal after them.
  text += between("EFFICACYDATA", "ESTABLISHDATA") + plain(in.settings) + ",";
  text += kEol + between("ESTABLISHDATA", "CHANGEDATA") + plain(in.mainCharas) + ",";
  text += kEol + between("CHANGEDATA", "AREADATA") + plain(in.area) + ",";
  // No comma is added here, since each list below brings its own ", " in front.
  text += kEol + between("AREADATA", "EVENTDATA") + plain(in.eventValues);
  for (const List* list : {&in.mapPointX, &in.mapPointY, &in.mapPointState, &in.eventFlags, &in.processDone,
                           &in.familyProcesses, &in.timedProcesses})
    text += ", " + dashList(*list);
  text += ',';
  text += kEol;
  text += between("EVENTDATA", "EXPANDEVENTDATA") + plain(in.expandEvent) + ",";
  text += kEol;
  // No section follows, so the end marker is written directly instead of through between.
  text += "#EXPANDEVENTDATAEND#";
  text += kEol;
  return text;
}
