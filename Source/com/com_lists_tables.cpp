// The rows of the action lists: which techniques a fighter offers itself by what it holds,
// its skills and the distance bands. Within a table the rows go in technique order.
#include <algorithm>
#include <vector>

#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_lists.h"
#include "stage/stage.h"

namespace {

// Builds the weighted lists from which a fighter's next action is drawn. Weight is repetition: an
// action id appended four times fills four positions in the list. The literal tables group
// techniques by condition, and each is flattened and sorted once, on first use. FillMain picks the
// tables by what the fighter holds, and every row must then pass both the usability test and its
// condition. The distance bands on COMAction are only read here, so they must already be set for
// the frame.
enum class Cond {
  LiftOrObject,    // a lifted person or any object
  Straddle,        // takeType 12
  LegGrab,         // takeType 6
  Object,          // an object of kind 2-17
  ObjectFar,       // an object, the target outside the near band
  Person,          // a lifted person
  PersonSpin,      // a lifted person, techniques 13 and 14 both usable
  LongSword,       //
  BambooSpear,     //
  ChainWeight,     //
  ChainFar,        // a chain weight, the target outside the near band
  StraddleOrHeld,  // takeType 12 or 142
  PersonOrHeld,    // a person, takeType 2 or 142
  Always,          //
  HandsFree,       //
  Special,         // the transformation's cooldown has run out
  SelfStunned,     //
  NotStraddle,     // takeType not 12
  NoneOrHeld,      // takeType 0 or 142
};

// Techniques sharing a condition and weights, as the tables are written; sortRows turns each into
// one Row per technique.
struct Group {
  Cond cond;
  std::vector<int> techniques;
  int mid;   // more copies within the middle band
  int near;  // more copies within the near band
};

struct Row {
  int order;  // technique * 2, one more for the row that follows its technique
  int technique;
  // The value that goes into the list and ends up as the action id; it need not match the
  // technique.
  int entry;
  Cond cond;
  int mid;
  int near;
};

// Technique 13 appears twice among the held-person rows: the plain row gets order 26 and the spin
// row 27 with entry -114, so the spin follows directly. Order matters because the draw picks by
// position, so moving rows changes which action a given draw yields.
std::vector<Row> sortRows(const std::vector<Group>& groups) {
  std::vector<Row> rows;
  for (const Group& g : groups)
    for (int t : g.techniques) {
      const bool spin = g.cond == Cond::PersonSpin;
      rows.push_back({t * 2 + (spin ? 1 : 0), t, spin ? -114 : ComActionTechniqueBase + t, g.cond, g.mid, g.near});
    }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
  return rows;
}

const std::vector<Row>& holdingTable() {
  static const std::vector<Row> rows = sortRows({
      {Cond::LiftOrObject, {2, 42, 155}, 2, 1},
      {Cond::Straddle, {3}, 0, 0},
      {Cond::LegGrab, {4, 21, 33, 53, 94}, 0, 0},
      {Cond::Object,
       {10,  37,  61,  62,  63,  64,  83,  88,  89,  90,  91,  92,  96,  97, 99,
        102, 103, 104, 105, 107, 144, 145, 146, 147, 148, 149, 150, 153, 154},
       0,
       0},
      {Cond::Object, {58, 106}, 2, 1},
      {Cond::Object, {101}, 3, 0},
      {Cond::ObjectFar, {66}, 0, 0},
      {Cond::Person, {12, 13, 43, 45, 69, 93}, 0, 0},
      {Cond::PersonSpin, {13}, 0, 0},
      {Cond::LongSword, {19, 65}, 2, 1},
      {Cond::LongSword, {31, 67}, 0, 0},
      {Cond::LongSword, {41}, 1, 2},
      {Cond::BambooSpear, {87}, 2, 1},
      {Cond::ChainWeight, {72}, 2, 1},
      {Cond::ChainWeight, {80}, 0, 0},
      {Cond::ChainFar, {35}, 0, 0},
      {Cond::StraddleOrHeld, {151}, 0, 0},
      {Cond::PersonOrHeld, {152}, 0, 0},
  });
  return rows;
}

const std::vector<Row>& emptyHandedTable() {
  static const std::vector<Row> rows = sortRows({
      {Cond::Always, {1, 11, 16, 18, 20, 34, 40, 68, 78, 79, 81, 85, 95, 98, 100}, 0, 3},
      {Cond::Always, {82, 86}, 0, 2},
      {Cond::Always, {77}, 0, 1},
      {Cond::Always,
       {6, 7, 9, 14, 17, 24, 25, 26, 28, 29, 32, 38, 46, 47, 48, 49, 50, 52, 56, 57, 59, 70, 73, 74, 75, 84, 109, 156},
       0,
       0},
  });
  return rows;
}

const std::vector<Row>& everyoneTable() {
  static const std::vector<Row> rows = sortRows({
      {Cond::HandsFree, {0, 15}, 0, 3},
      {Cond::HandsFree, {27, 30, 36, 39, 54, 60, 71}, 0, 0},
      {Cond::Special, {22}, 0, 0},
      {Cond::SelfStunned, {23}, 0, 0},
      {Cond::NotStraddle, {55}, 0, 0},
      {Cond::Always, {76}, 0, 0},
      {Cond::NoneOrHeld, {157}, 0, 3},
  });
  return rows;
}

bool isObject(int carryType) { return carryType >= 2 && carryType <= 17; }

// Tests state only; whether the technique itself is usable is checked by appendTable. A person
// counts as lifted only with both the human carry type and TakeCarry.
bool holds(const COMAction& com, const Status& s, Cond c) {
  const int tt = s.takeType;
  const int ct = s.carryType;
  const bool person = ct == CharaTypeHuman && tt == TakeCarry;
  switch (c) {
    case Cond::LiftOrObject: return person || isObject(ct);
    case Cond::Straddle: return tt == TakeStraddle;
    case Cond::LegGrab: return tt == TakeLegGrab;
    case Cond::Object: return isObject(ct);
    case Cond::ObjectFar: return isObject(ct) && !com.bandNear;
    case Cond::Person: return person;
    // Technique 13 is the row's own technique and is tested in appendTable, so only 14 is left to
    // check here.
    case Cond::PersonSpin: return person && ComLists::Usable(s, 14);
    case Cond::LongSword: return ct == WeaponLongSword;
    case Cond::BambooSpear: return ct == WeaponBambooSpear;
    case Cond::ChainWeight: return ct == WeaponChainWeight;
    case Cond::ChainFar: return ct == WeaponChainWeight && !com.bandNear;
    case Cond::StraddleOrHeld: return tt == TakeStraddle || tt == TakeYawaraHold;
    case Cond::PersonOrHeld: return ct == CharaTypeHuman && (tt == TakeCarry || tt == TakeYawaraHold);
    case Cond::Always: return true;
    case Cond::HandsFree: return ComLists::HandsFree(s);
    case Cond::Special: return com.specialCooldown < 1;
    case Cond::SelfStunned: return s.hitType == HitStun;
    case Cond::NotStraddle: return tt != TakeStraddle;
    case Cond::NoneOrHeld: return tt == TakeNone || tt == TakeYawaraHold;
  }
  // Reached only by a value outside the enum, since each case returns.
  return false;
}

// The count must not be negative, as insert would convert it to a huge unsigned size.
void appendCopies(std::vector<int>& list, int entry, int copies) { list.insert(list.end(), copies, entry); }

void appendTable(const COMAction& com, const Status& self, const std::vector<Row>& rows, std::vector<int>& list) {
  for (const Row& r : rows) {
    // Mimicking stands in for the usable mark of technique 22, but its row must still pass the
    // cooldown condition.
    const bool usable = ComLists::Usable(self, r.technique) || (r.technique == 22 && self.mimicking);
    if (!usable || !holds(com, self, r.cond)) continue;
    const int base = r.cond == Cond::PersonSpin ? 2 : 1;  // the spin's second phase weighs double
    // The band bonuses add up: technique 41 has mid 1 and near 2, giving 1 copy outside both
    // bands, 2 with only the middle band set and 4 with both.
    int copies = base + (com.bandMid ? r.mid : 0) + (com.bandNear ? r.near : 0);
    if (r.technique == 157 && self.takeType != TakeNone) copies = 1;  // its near copies are for empty hands
    appendCopies(list, r.entry, copies);
  }
}

// The skill rows of the empty-handed table come before its techniques.
void appendSkillRows(const Status& self, const Status& target, std::vector<int>& list) {
  const int slope = self.groundSlope;
  // Tested before the elbow skill check, because that check returns early and would otherwise drop
  // this row.
  if (self.skillVuv && (target.attackType == AttackTechniqueBase + 24 || target.mimicking || target.chargeStored))
    appendCopies(list, ComActionPressUp, 1);
  if (!self.skillElbow) return;
  // Slopes 1-5 count only when facing is 0 and 6-10 only when it is 1; the depth slopes below
  // ignore facing.
  if ((self.facing == 0 && slope >= 1 && slope <= 5) || (self.facing == 1 && slope >= 6 && slope <= 10))
    appendCopies(list, ComActionSlopeX, 3);
  if (slope >= 11 && slope <= 14) appendCopies(list, ComActionSlopeDepthA, 3);
  if (slope >= 15 && slope <= 18) appendCopies(list, ComActionSlopeDepthB, 3);
}

struct DownRow {
  int technique;
  int entry;
};

// Each usable technique votes for the grab that stands in for it; only technique 5 is entered as
// itself. Votes for the same grab add up: with 12 and 13 both usable, ComActionGrabPunch gets 3 +
// 3 = 6 copies.
constexpr DownRow kDownRows[] = {
    {3, ComActionAlignDepth}, {4, ComActionGrabKick},     {5, ComActionTechniqueBase + 5}, {12, ComActionGrabPunch},
    {13, ComActionGrabPunch}, {21, ComActionGrabKick},    {33, ComActionGrabKick},         {43, ComActionGrabPunch},
    {45, ComActionGrabPunch}, {53, ComActionGrabKick},    {69, ComActionGrabPunch},        {93, ComActionGrabPunch},
    {94, ComActionGrabKick},  {151, ComActionAlignDepth}, {152, ComActionGrabPunch},
};

}  // namespace

namespace ComLists {

bool Usable(const Status& s, int technique) {
  // The negative test must come before the cast, which would turn -1 into a huge index; numbers
  // past the end count as not usable.
  return technique >= 0 && static_cast<std::size_t>(technique) < s.techniques.size() &&
         s.techniques[static_cast<std::size_t>(technique)] == 2;
}

bool HandsFree(const Status& s) { return s.takeType == TakeNone || (s.skillKnuckle && s.carryType == WeaponIronDart); }

void AddDownTechniques(const Status& self, std::vector<int>& list) {
  for (const DownRow& r : kDownRows)
    if (Usable(self, r.technique)) appendCopies(list, r.entry, 3);
}

// Appends without clearing, so the caller empties the list first. It may stay empty, in which case
// ChooseAction falls back to the basic choice.
void FillMain(const COMAction& com, const Status& self, const Status& target, std::vector<int>& list) {
  if (self.takeType != TakeNone) {
    appendTable(com, self, holdingTable(), list);
  } else {
    appendSkillRows(self, target, list);
    appendTable(com, self, emptyHandedTable(), list);
  }
  appendTable(com, self, everyoneTable(), list);
}

}  // namespace ComLists
