// What one table says of another, checked once after every table is read, so that the
// screens can take any number of a table as a valid row of the table it names. A value
// that names nothing is repaired where a harmless value exists; otherwise the rows that
// use it are made to do nothing. Every repair is logged once, except those that follow
// only from a table file that could not be read: that file has been named already.
#include <algorithm>
#include <string>

#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"
#include "story/item_list.h"
#include "text/speech.h"

namespace Tables {

namespace {

std::size_t g_repairs = 0;

// Whether the repairs being made follow from a table file that could not be read: they
// are made all the same, but neither said nor counted.
bool g_followOn = false;

// Marks the repairs made while it lives as following from an unread file when `unread`.
class FollowOn {
 public:
  explicit FollowOn(bool unread) : saved_(g_followOn) { g_followOn = saved_ || unread; }
  ~FollowOn() { g_followOn = saved_; }
  FollowOn(const FollowOn&) = delete;
  FollowOn& operator=(const FollowOn&) = delete;

 private:
  bool saved_;
};

void Note(const std::string& what) {
  if (!g_followOn) NoteRepair(what);
}

template <class T>
bool InRange(T value, std::size_t count) {
  return static_cast<long long>(value) >= 0 && static_cast<unsigned long long>(value) < count;
}

// A row number that names no row of a table of `count` rows (count > 0) becomes 0.
template <class T>
void FixRowRef(T& value, std::size_t count, const std::string& where) {
  if (InRange(value, count)) return;
  Note(where + ": row " + std::to_string(static_cast<long long>(value)) + " does not exist; row 0 is used");
  value = 0;
}

template <class T>
void ClampValue(T& value, int low, int high, const std::string& where) {
  if (value >= low && value <= high) return;
  Note(where + ": " + std::to_string(static_cast<long long>(value)) + " is out of range");
  value = static_cast<T>(value < low ? low : high);
}

template <class T, class Pred>
void RemoveIf(std::vector<T>& list, Pred bad, const std::string& where) {
  auto end = std::remove_if(list.begin(), list.end(), bad);
  if (end == list.end()) return;
  Note(where + ": " + std::to_string(list.end() - end) + " entries name nothing and are left out");
  list.erase(end, list.end());
}

// Techniques 0 to 143 and 255 (every technique); skills 0 to 39.
void CheckTechniques(std::vector<std::uint8_t>& list, const std::string& where) {
  RemoveIf(
      list, [](std::uint8_t t) { return t >= LearnableTechniqueCount && t != TechniqueAll; }, where + " techniques");
}
void CheckSkills(std::vector<std::uint8_t>& list, const std::string& where) {
  RemoveIf(
      list, [](std::uint8_t k) { return k >= HandicapSkillCount; }, where + " skills");
}

std::string Row(const char* table, std::size_t r) { return std::string(table) + " row " + std::to_string(r); }

}  // namespace

void NoteRepair(const std::string& what) {
  ++g_repairs;
  plat::LogOnce("data tables: " + what);
}

std::size_t RepairCount() { return g_repairs; }

void CheckDataTables(CScreenStage& s) {
  // The table files that could not be read: what follows only from their tables being
  // empty is repaired without a word.
  const bool colorsUnread = TableUnread("Datas/colordata.txt");
  const bool stylesUnread = TableUnread("Datas/comstyledata.txt");
  const bool castUnread = TableUnread("Datas/storycharadata.txt");
  const bool familiesUnread = TableUnread("Datas/familydata.txt");
  const bool eventsUnread = TableUnread("Datas/eventdata.txt");

  // Colours: every table has a row 0, and every row its red, green and blue.
  std::vector<std::vector<std::uint8_t>>* colors[4] = {&s.clothesColors, &s.skinColors, &s.lineColors, &s.eyeColors};
  const char* colorNames[4] = {"clothes colours", "skin colours", "line colours", "eye colours"};
  for (std::size_t t = 0; t < 4; ++t) {
    FollowOn quiet(colorsUnread);
    if (colors[t]->empty()) {
      Note(std::string(colorNames[t]) + ": no colour; black is used");
      colors[t]->push_back({0, 0, 0});
    }
    for (std::size_t r = 0; r < colors[t]->size(); ++r) {
      if ((*colors[t])[r].size() >= 3) continue;
      Note(std::string(colorNames[t]) + " row " + std::to_string(r) + ": fewer than three values; 0 is used");
      PadRow<std::uint8_t>((*colors[t])[r], 3);
    }
  }
  auto checkColors = [&](auto& row, std::size_t first, const std::string& where) {
    FollowOn quiet(colorsUnread);
    for (std::size_t c = 0; c < 4; ++c) FixRowRef(row[first + c], colors[c]->size(), where + " " + colorNames[c]);
  };

  // Fighting styles: every computer fighter needs a full row.
  if (s.comStyles.empty()) {
    FollowOn quiet(stylesUnread);
    Note("fighting styles: none; an empty style is used");
    s.comStyles.push_back(std::vector<std::int16_t>(ComStyleColumnCount, 0));
    s.comStyleNames.emplace_back();
  }
  const std::size_t styles = s.comStyles.size();
  auto checkStyle = [&](auto& style, const std::string& where) {
    FollowOn quiet(stylesUnread);
    FixRowRef(style, styles, where + " style");
  };

  // The cast.
  for (std::size_t r = 0; r < s.charaData.size(); ++r) {
    std::vector<std::int16_t>& row = s.charaData[r];
    std::string where = Row("CHARADATA", r);
    checkStyle(row[4], where);
    ClampValue(row[5], 0, 6, where + " period level");
    checkColors(row, 7, where);
    CheckTechniques(s.charaTechniques[r], where);
    CheckSkills(s.charaListB[r], where);
    CheckSkills(s.charaListC[r], where);
  }
  for (std::size_t r = 0; r < s.neutralCharaData.size(); ++r) {
    std::vector<std::int16_t>& row = s.neutralCharaData[r];
    ClampValue(row[0], 0, 1, Row("NEUTRALCHARADATA", r) + " figure");
    checkColors(row, 2, Row("NEUTRALCHARADATA", r));
  }
  for (std::size_t r = 0; r < s.familyBytes.size(); ++r) {
    checkStyle(s.familyBytes[r][2], Row("FAMILYDATA", r));
    checkColors(s.familyBytes[r], 4, Row("FAMILYDATA", r));
  }
  for (std::size_t r = 0; r < s.duelCharaData.size(); ++r) {
    std::string where = Row("duel CHARADATA", r);
    checkStyle(s.duelCharaData[r][4], where);
    checkColors(s.duelCharaData[r], 7, where);
    CheckTechniques(s.duelCharaListA[r], where);
  }
  for (std::size_t r = 0; r < s.duelCharaData2.size(); ++r) {
    std::string where = Row("duel CHARADATA 2", r);
    checkStyle(s.duelCharaData2[r][11], where);
    checkColors(s.duelCharaData2[r], 12, where);
    CheckTechniques(s.duelCharaListA2[r], where);
    CheckSkills(s.duelCharaListB2[r], where);
  }

  // The map graph: a neighbour is a stage or -1.
  const std::size_t stages = s.areaCounts.size();
  for (std::vector<int>* list : {&s.mapUp, &s.mapDown, &s.mapLeft, &s.mapRight}) {
    for (std::size_t st = 0; st < list->size(); ++st) {
      int& next = (*list)[st];
      if (next == -1 || InRange(next, stages)) continue;
      Note("CONNECT of stage " + std::to_string(st) + ": stage " + std::to_string(next) + " does not exist");
      next = -1;
    }
  }

  // Story characters and talk lines that the event tables name.
  const std::size_t charas = s.charaNames.size();
  const std::size_t talkLines = Speech(TalkLinePath).texts.size();
  const bool talkUnread = TableUnread(TalkLinePath);
  auto badLine = [&](int line) { return !InRange(line, talkLines); };
  auto badChara = [&](int chara) { return !InRange(chara, charas); };

  std::vector<bool> familyTypeOk(s.familyTypeNumbers.size(), true);
  for (std::size_t r = 0; r < s.familyTypeNumbers.size(); ++r) {
    std::string where = Row("FAMILYTYPEDATA", r);
    int& familyRow = s.familyTypeNumbers[r][0];
    if (familyRow >= 0 && !InRange(familyRow, s.familyNames.size())) {
      FollowOn quiet(familiesUnread);
      Note(where + ": family " + std::to_string(familyRow) + " does not exist; the family has no name");
      familyRow = -1;
    }
    // Members that are no story character leave the family, with their byte.
    std::vector<std::int16_t>& members = s.familyTypeColumn0[r];
    std::vector<std::uint8_t>& askers = s.familyTypeColumn1[r];
    for (std::size_t slot = members.size(); slot-- > 0;) {
      if (!badChara(members[slot])) continue;
      FollowOn quiet(castUnread);
      Note(where + ": member " + std::to_string(members[slot]) + " is no story character");
      members.erase(members.begin() + static_cast<long>(slot));
      if (slot < askers.size()) askers.erase(askers.begin() + static_cast<long>(slot));
    }
    familyTypeOk[r] = !members.empty();
    // Talk codes name a line and a member slot; -1 stands for no code.
    auto badCode = [&](int code) {
      if (code == -1) return false;
      TalkCode talk{code};
      return code < 0 || badLine(talk.line()) || !InRange(talk.slot(), members.size());
    };
    FollowOn quiet(talkUnread || castUnread);  // a code names a line and a member
    for (auto* lists :
         {&s.familyTypeColumn5, &s.familyTypeColumn6, &s.familyTypeColumn7, &s.familyTypeColumn8, &s.familyTypeColumn9,
          &s.familyTypeColumn10, &s.familyTypeColumn12, &s.familyTypeColumn13, &s.familyTypeColumn14})
      RemoveIf((*lists)[r], badCode, where + " talk");
  }

  for (std::size_t r = 0; r < s.partyJoinData.size(); ++r) {
    FollowOn quiet(castUnread);
    RemoveIf(s.partyJoinData[r], badChara, Row("PARTYJOINDATA", r));
  }

  std::vector<bool> directJoinOk(s.directJoinCharas.size());
  for (std::size_t r = 0; r < directJoinOk.size(); ++r)
    directJoinOk[r] = !badChara(s.directJoinCharas[r]) && !badLine(s.directJoinParams[r]);

  std::vector<bool> eventTalkOk(s.eventTalkData.size(), true);
  for (std::size_t r = 0; r < s.eventTalkData.size(); ++r) {
    std::string where = Row("EVENTTALKDATA", r);
    std::int16_t& visitor = s.eventTalkData[r][0];
    if (!s.neutralCharaNames.empty())
      FixRowRef(visitor, s.neutralCharaNames.size(), where + " visitor");
    else
      eventTalkOk[r] = false;
    FollowOn quiet(talkUnread);
    RemoveIf(
        s.eventTalkLists[r], [&](int code) { return code < 0 || badLine(TalkCode{code}.line()); }, where + " talk");
  }

  for (std::size_t r = 0; r < s.homeTalkData.size(); ++r) {
    std::string where = Row("HOMETALKDATA", r);
    if (s.homeTalkData[r] >= 0 && badChara(s.homeTalkData[r])) {
      FollowOn quiet(castUnread);
      Note(where + ": speaker " + std::to_string(s.homeTalkData[r]) + " is no story character; the host speaks");
      s.homeTalkData[r] = -1;
    }
    FollowOn quiet(talkUnread);
    RemoveIf(s.homeTalkLists[r], badLine, where + " lines");
  }

  // The scenario processes: flags are never negative, and a parameter names a row.
  const std::size_t processes = s.processKinds.size();
  auto rowOk = [&](int kind, int param) {
    auto in = [&](std::size_t count) { return InRange(param, count); };
    auto flagged = [&](const std::vector<bool>& ok) { return in(ok.size()) && ok[static_cast<std::size_t>(param)]; };
    switch (kind) {
      case ProcessKindNone:
      case ProcessKindTimer:
      case ProcessKindEndFamily:
      case ProcessKindGamblingSwitch:
      case ProcessKindVisitMapPoint:
      case ProcessKindHomeSwitch:
      case ProcessKindStoryClear:
      case ProcessKindAddTipster: return true;
      case ProcessKindFamilies: return flagged(familyTypeOk);
      case ProcessKindPartyJoin: return in(s.partyJoinData.size());
      case ProcessKindEventTalk: return flagged(eventTalkOk);
      case ProcessKindDirectJoin: return flagged(directJoinOk);
      case ProcessKindHomeTalk: return in(s.homeTalkData.size());
      case ProcessKindPartyLeave: return in(s.partyLeaveCharas.size()) && !badChara(s.partyLeaveCharas[param]);
      case ProcessKindPartyComeBack: return in(s.partyComeBackCharas.size()) && !badChara(s.partyComeBackCharas[param]);
      case ProcessKindReopenSwap:
      case ProcessKindReopenRepeat:
      case ProcessKindCancel:
      case ProcessKindCancelRepeat: return in(processes);
      case ProcessKindAddMapPoint: return in(s.mapChangeX.size());
      case ProcessKindShopEvent: return in(s.shopEventFacility.size());
      case ProcessKindItemGift: return in(s.itemEventItems.size()) && InRange(s.itemEventItems[param], ItemSlotCount);
      case ProcessKindTeachTechnique: return in(s.specialEventTechniques.size());
      default: return false;
    }
  };
  for (std::size_t i = 0; i < processes; ++i) {
    std::string where = "process " + std::to_string(i);
    auto negative = [](std::int16_t flag) { return flag < 0; };
    bool badCondition = std::any_of(s.processConditions[i].begin(), s.processConditions[i].end(), negative);
    RemoveIf(s.processConditions[i], negative, where + " conditions");
    RemoveIf(s.processSetFlags[i], negative, where + " flags");
    RemoveIf(s.processSecondFlags[i], negative, where + " second flags");
    if (badCondition) {
      // A condition no flag can meet: the process is left without action or flags.
      s.processKinds[i] = ProcessKindNone;
      s.processSetFlags[i].clear();
      s.processSecondFlags[i].clear();
    } else if (!rowOk(s.processKinds[i], s.processParams[i])) {
      // The rows a process names lie in the event tables, and name characters and lines.
      const bool knownKind = s.processKinds[i] >= ProcessKindFamilies && s.processKinds[i] <= ProcessKindAddTipster;
      FollowOn quiet(knownKind && (eventsUnread || castUnread || talkUnread));
      Note(where + ": kind " + std::to_string(s.processKinds[i]) + " with parameter " +
           std::to_string(s.processParams[i]) + " names nothing; the process does nothing");
      s.processKinds[i] = ProcessKindNone;
    }
  }
}

}  // namespace Tables
