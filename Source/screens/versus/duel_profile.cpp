// The profile of an entrant by its source: imported character, versus character of either
// table, or family underling.
#include "screens/versus/duel_profile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/random.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/versus/duel_gear.h"
#include "screens/versus/duel_setup.h"
#include "story/calculate_status.h"
#include "story/item_list.h"

namespace {

// Indexed by the personality number; the bound of 8 in DuelPersonalityWord has to follow this
// size.
constexpr const char* kPersonalityWords[8] = {"じぶんかって",   "わがまま",       "きぶんや",       "やるときはやる",
                                              "がらすのはーと", "よくわからない", "おこるときけん", "きょうりょくてき"};
constexpr const char* kTrustWords[3] = {"にんげんふしん", "つかずはなれず", "べったり"};

// Gives a pointer into the list, or null for an index below 0 or past the end. The readers below
// chain it through nested tables, so a gap at one level ends as null instead of a bad read. The
// pointer holds only while the list is unchanged.
template <typename T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// A null row and a short row both give the fallback, which lets callers pass the result of at() on
// unchecked.
template <typename Row>
int cell(const Row* row, int i, int fallback) {
  const auto* v = row ? at(*row, i) : nullptr;
  return v ? static_cast<int>(*v) : fallback;
}

// Takes four neighbouring columns starting at `first`; a missing one becomes -1, which leaves that
// colour entry alone.
template <typename Row>
void readColors(DuelProfile& p, const Row* row, int first) {
  for (int c = 0; c < 4; ++c) p.colors[c] = cell(row, first + c, -1);
}

template <typename List>
void copyTechniques(DuelProfile& p, const List* list) {
  if (list) p.techniques.assign(list->begin(), list->end());
}

// One party's list of save slot `slot`: its carried items or its worn positions.
const std::vector<int>* partyList(const std::vector<std::vector<std::vector<int>>>& lists, int slot, int side) {
  // Sides count from 1, so side 0 (no party) turns into index -1 and gives null.
  const auto* perSlot = at(lists, slot);
  return perSlot ? at(*perSlot, side - 1) : nullptr;
}

// The worn list holds positions in the item list, not item ids, so two copies of one item are told
// apart.
bool isWorn(const std::vector<int>& worn, int position) {
  return std::find(worn.begin(), worn.end(), position) != worn.end();
}

// Stat gear counts 10 at price 150 and 30 otherwise, other gear 20; the doubling item
// doubles the whole sum.
int gearEstimate(const CScreenStage& s, const std::vector<int>& items, const std::vector<int>& worn) {
  if (!s.itemList) return 0;
  int sum = 0;
  // A flag rather than a factor: several doubling items still double once. One worn stat item at
  // price 150, one at another price and a doubling item give (10 + 30) * 2 = 80.
  bool doubled = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i];
    // Items carried but not worn add nothing, and the id is checked before it indexes the kind and
    // price tables.
    if (!isWorn(worn, static_cast<int>(i)) || !ItemList::IsValidId(id)) continue;
    const int kind = cell(&s.itemList->kinds, id, -1);
    if (kind >= 0 && kind <= 9)
      sum += cell(&s.itemList->prices, id, 0) == 150 ? 10 : 30;
    else if (kind >= 10 && kind <= 99)
      sum += 20;
    else if (kind == 101)
      doubled = true;
  }
  return doubled ? 2 * sum : sum;
}

void readImported(CScreenStage& s, const DuelEntrant& d, DuelProfile& p) {
  char digit[8];
  // The slot digit is followed by a fixed 0, so slot 3 reads "30" after the word.
  std::snprintf(digit, sizeof digit, "%d0", d.slot % 10);
  p.label = std::string("いんぽーと") + digit;
  p.importSlot = d.slot;
  const auto* names = at(s.importCharaNames, d.slot);
  if (const std::string* name = names ? at(*names, d.position) : nullptr) p.name = *name;
  const auto* techniques = at(s.importCharaTechniques, d.slot);
  copyTechniques(p, techniques ? at(*techniques, d.position) : nullptr);
  const auto* numbers = at(s.importCharaNumbers, d.slot);
  const std::vector<int>* r = numbers ? at(*numbers, d.position) : nullptr;
  // Without a number record the name and techniques already read stay, and the rest keeps its
  // defaults.
  if (!r) return;
  // The record holds the character's row in charaData at column 0, the party side at column 1 and
  // the stats from column 2 on.
  for (int k = 0; k < StatCount; ++k) p.base[k] = cell(r, 2 + k, 0);
  const std::vector<std::int16_t>* story = at(s.charaData, cell(r, 0, -1));
  p.faceRow = cell(story, StoryCharaFace, 0);
  p.style = cell(story, StoryCharaComStyle, -1);
  readColors(p, story, StoryCharaClothesColor);
  // A negative side counts as 0, which finds no item lists here and makes DuelCardValues skip the
  // gear.
  p.importSide = std::max(0, cell(r, 1, 0));
  const std::vector<int>* items = partyList(s.importPlayerItems, d.slot, p.importSide);
  const std::vector<int>* worn = partyList(s.importPlayerEquipped, d.slot, p.importSide);
  if (!items || !worn) return;
  // Gear is listed in the order of the worn positions; a position outside the item list or an
  // unfilled item is left out.
  for (int position : *worn)
    if (const int* id = at(*items, position); id && s.itemList && s.itemList->IsFilled(*id)) p.gear.push_back(*id);
  // Added to, not set, because ReadDuelProfile adds the base stats to the same sum afterwards.
  p.strength += gearEstimate(s, *items, *worn);
}

// Stat values grown from a status base by the status calculator.
void growBase(const CScreenStage& s, DuelProfile& p, int base, int personal, int family) {
  // Without a calculator each stat takes the plain base value.
  for (int k = 0; k < StatCount; ++k)
    p.base[k] = s.calculateStatus ? s.calculateStatus->GetStatus(base, personal, family, k) : base;
}

// What both versus tables keep alike: the name, and the face, style and colours at the
// table's own columns. Gives the row, or null.
const std::vector<std::int16_t>* readVersusLooks(DuelProfile& p, const std::vector<std::string>& names,
                                                 const std::vector<std::vector<std::int16_t>>& table, int r,
                                                 int styleColumn, int colorColumn) {
  p.label = "めいん";
  if (const std::string* name = at(names, r)) p.name = *name;
  const std::vector<std::int16_t>* row = at(table, r);
  p.faceRow = cell(row, 0, 0);
  p.style = cell(row, styleColumn, -1);
  readColors(p, row, colorColumn);
  return row;
}

void readVersus(CScreenStage& s, const DuelEntrant& d, DuelProfile& p) {
  const std::vector<std::int16_t>* row = readVersusLooks(p, s.duelCharaNames, s.duelCharaData, d.row, 4, 7);
  // The first table stores no finished stats: columns 1 to 3 are the base, personal and family
  // inputs of the calculator. A missing row feeds it zeros.
  growBase(s, p, cell(row, 1, 0), cell(row, 2, 0), cell(row, 3, 0));
  copyTechniques(p, at(s.duelCharaListA, d.row));
}

void readVersus2(CScreenStage& s, const DuelEntrant& d, DuelProfile& p) {
  const std::vector<std::int16_t>* row = readVersusLooks(p, s.duelCharaNames2, s.duelCharaData2, d.row, 11, 12);
  // The second table stores each stat itself, from column 1 on, so nothing is grown here.
  for (int k = 0; k < StatCount; ++k) p.base[k] = cell(row, 1 + k, 0);
  copyTechniques(p, at(s.duelCharaListA2, d.row));
  // The row's gear entries are translated to item ids by DuelGearItem; those that give a negative
  // number are dropped.
  if (const auto* gear = at(s.duelCharaListB2, d.row))
    for (int g : *gear)
      if (DuelGearItem(g) >= 0) p.gear.push_back(DuelGearItem(g));
}

void readUnderling(CScreenStage& s, const DuelEntrant& d, DuelProfile& p) {
  p.label = "てした";
  p.faceSheet = DuelFaceSheetFollower;
  // The underling's number serves three times: as face row on the followers' sheet, as index of
  // its name and as the personal input of the calculator.
  p.faceRow = d.underling;
  const auto* names = at(s.familyMemberNames, d.family);
  if (const std::string* name = names ? at(*names, d.underling) : nullptr) p.name = *name;
  const std::vector<std::uint8_t>* bytes = at(s.familyBytes, d.family);
  p.style = cell(bytes, 2, -1);
  readColors(p, bytes, 4);
  // Family bytes 0 and 1 are the base and family inputs; byte 2 is the style and bytes 4 to 7 the
  // colours.
  growBase(s, p, cell(bytes, 0, 0), d.underling, cell(bytes, 1, 0));
}

}  // namespace

DuelProfile ReadDuelProfile(CScreenStage& s, int entrant) {
  DuelProfile p;
  const DuelEntrant d = s.ResolveDuelEntrant(entrant);
  p.source = d.source;
  switch (d.source) {
    case DuelEntrantImported: readImported(s, d, p); break;
    case DuelEntrantVersus: readVersus(s, d, p); break;
    case DuelEntrantVersus2: readVersus2(s, d, p); break;
    default: readUnderling(s, d, p); break;
  }
  // Strength sums the undoubled base stats; for an imported character the gear estimate is already
  // in it.
  for (int k = 0; k < StatCount; ++k) p.strength += p.base[k];
  return p;
}

void DuelCardValues(CScreenStage& s, const DuelProfile& p, int values[StatCount]) {
  // The last two stats are the spirit and stamina maxima, shown at twice their base: 40 becomes
  // 80.
  for (int k = 0; k < StatCount; ++k) values[k] = k >= StatCount - 2 ? 2 * p.base[k] : p.base[k];
  // Only readImported sets the save slot, so the other sources stop here with their plain values.
  if (p.importSlot < 0) return;
  if (!s.importGearStatus) s.importGearStatus = new Status();
  Status& gear = *s.importGearStatus;
  // The order must match the stat numbers of p.base, since both are added up by the same index.
  short* fields[StatCount] = {&gear.punch,  &gear.kick,    &gear.weapon,    &gear.weaponThrow, &gear.speed,
                              &gear.spring, &gear.defense, &gear.toughness, &gear.spiritMax,   &gear.lifeMax};
  // The scratch record is reused from call to call; without this reset the gear of the character
  // shown before would be counted again.
  for (short* f : fields) *f = 0;
  gear.itemMarkA = false;
  if (p.importSide >= 1) ApplyImportGear(s, gear, p.importSlot, p.importSide);
  for (int k = 0; k < StatCount; ++k) values[k] += *fields[k];
}

int DuelStyleValue(const CScreenStage& s, int style, int column) {
  return cell(at(s.comStyles, style), ComMoodNormal + column, 0);
}

int DuelDrawnWeapon(const CScreenStage& s, int style) {
  const int rate = DuelStyleValue(s, style, ComStyleWeaponRate);
  const int mask = DuelStyleValue(s, style, ComStyleWeaponMask);
  // The draw is 0 to 6, so a rate of 0 never arms the entrant and 7 or more passes each time. A
  // mask below 1 must leave here too, or the candidate list would be empty at the final draw.
  if (plat::RandBelow(7) >= rate || mask < 1) return 0;
  // Read from the highest weapon down: any mask of 32 or more holds weapon 6, the rest
  // holds one weapon per bit below it.
  std::vector<int> candidates;
  int rest = mask;
  for (int w = 6; w >= 1; --w) {
    const int bit = 1 << (w - 1);
    if (rest < bit) continue;
    candidates.push_back(w);
    // The remainder drops everything from this bit up: mask 68 gives weapon 6, leaves 68 % 32 = 4,
    // and that gives weapon 3.
    rest %= bit;
  }
  return candidates[static_cast<std::size_t>(plat::RandBelow(static_cast<int>(candidates.size())))];
}

const char* DuelPersonalityWord(int personality) {
  return personality >= 0 && personality < 8 ? kPersonalityWords[personality] : "";
}

const char* DuelTrustWord(int obey) { return obey >= 0 && obey < 3 ? kTrustWords[obey] : ""; }
