// The technique actions of the computer fighters: one row of numbers per action id, read
// by one mechanism (com_technique.cpp), and the rows that need more than numbers as
// functions of their own, in three tables by technique number.
#pragma once

#include <cstddef>
#include <limits>

class COMAction;
class Chara;
class Inputconvert;
class Status;

namespace ComTechnique {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The fighter's own lead (Lx, Ly) by its movement state.
enum Lead : unsigned char {
  LeadStandard,  // run: x; jumps: x and y
  LeadNone,      // never
  LeadX24,       // x in run and jumps, never y
  LeadX02,       // x from standing to the running jump, y in jumps
  LeadXY24,      // x and y in run and jumps
  LeadX10Still,  // standing or walking: 10 frames of x; otherwise standard
};

// What a limit grows with: limit = value + scale * variable.
enum LimitVar : unsigned char {
  VarNone,
  VarReach,        // R of the carried kind
  VarJumpReach,    // jumpReach[1] while running, jumpReach[0] otherwise
  VarSpeedAhead,   // v: velocity toward the facing
  VarWalk,         // w: walk speed
  VarThrowStats,   // weaponThrow / 30 + spiritMax / 60
  VarTargetRise,   // T.z + 6 T.moveZ
  VarSlide,        // |moveX| while running or jumping, else 1
  VarGlide,        // F.z - T.topographyZ
  VarHolderPunch,  // punch of the last holder
  VarFacingLeft,   // 1 facing left, 0 facing right
};

struct Limit {
  constexpr Limit(double v = 0) : value(v) {}
  constexpr Limit(double v, double s, LimitVar x) : value(v), scale(s), var(x) {}
  double value = 0;
  double scale = 0;
  LimitVar var = VarNone;
};

enum XKind : unsigned char {
  XOff,     // not tested
  XFacing,  // lo..hi of the distance ahead in the facing direction
  XAlike,   // lo..hi of dx, whatever the facing
};

struct Window {
  bool on = false;
  Limit lo = {};
  Limit hi = {};
  bool strict = false;
};

// Conditions on the fighter, all of which must hold.
enum Cond : unsigned {
  CondFree = 1u << 0,
  CondBare = 1u << 1,
  CondEmpty = 1u << 2,
  CondGround = 1u << 3,
  CondAir = 1u << 4,
  CondRun = 1u << 5,
  CondRunOrRunJump = 1u << 6,
  CondStandOrWalk = 1u << 7,
  CondLongSword = 1u << 8,   // carryType 12
  CondCarrying = 1u << 9,    // carryType above 1
  CondRising2 = 1u << 10,    // moveZ at most 2
  CondAirFrames = 1u << 11,  // 4..8 frames in the air
  CondAirTechniqueFree = 1u << 12,
  CondHandStrike = 1u << 13,  // takeType at least 1, neither 6 nor 12
};

// What a press writes besides its technique entry.
enum Press : unsigned {
  PressClear = 1u << 0,
  PressDone = 1u << 1,
  PressJumpFull = 1u << 2,
  PressIntent3 = 1u << 3,
  PressIntent2 = 1u << 4,
  PressSpeech = 1u << 5,
};

// What the fighter must hold to go on with the action.
enum GiveUp : unsigned char {
  GiveUpNever,
  GiveUpThrower,    // an object in the idle carry state
  GiveUpPerson,     // a person in the idle carry state
  GiveUpLegGrab,    // a person held by the legs
  GiveUpLegGround,  // a person held by the legs, on the ground
  GiveUpEmpty,      // anything held
  GiveUpSpear,      // the bamboo spear in the idle carry state
};

enum JumpInTest : unsigned char {
  JumpInOff,
  JumpInFull,   // x with the own lead and depth
  JumpInNoLx,   // x without the own lead and depth
  JumpInDepth,  // depth alone
  JumpInWide,   // x within 320 and depth
};

struct JumpIn {
  JumpInTest test = JumpInOff;
  int plan = 0;
  double still = 0;    // depth limit standing or walking
  double running = 0;  // depth limit running
};

struct Row {
  int id = 0;
  int technique = 0;
  bool predict = true;
  double kx = 0;   // target lead frames along x
  double ky = 0;   // and in depth
  double own = 0;  // own lead frames
  Lead lead = LeadStandard;
  XKind xKind = XOff;
  Limit xLo = {};
  Limit xHi = {};
  Window depth = {};
  Window height = {};
  bool depthOnlyMid = false;    // depth tested only inside the middle band
  bool heightByGround = false;  // ground heights in place of dz
  unsigned cond = 0;
  unsigned press = 0;
  bool keepDone = false;
  GiveUp giveUp = GiveUpNever;
  JumpIn jumpIn = {};
  unsigned char runIn = 0;     // 1 run at the target; 2 also no run mode in a running jump
  bool stopRun = false;        // free: run mode off
  bool noJump = false;         // jumpPlan none in every frame
  bool jumpFirst = false;      // free on the ground: a full jump before the give-up test
  bool jumpAfter = false;      // free standing, walking or running: a full jump after it
  bool doneWhenEmpty = false;  // after the windows, done whenever nothing is held

  // Builders for the tables, each returning the row with one more part set.
  constexpr Row X(Limit lo, Limit hi) const {
    return with([&](Row& r) { r.xKind = XFacing, r.xLo = lo, r.xHi = hi; });
  }
  constexpr Row Alike(double a) const {
    return with([&](Row& r) { r.xKind = XAlike, r.xLo = {-a}, r.xHi = {a}; });
  }
  constexpr Row Depth(Limit lo, Limit hi) const {
    return with([&](Row& r) { r.depth = {true, lo, hi}; });
  }
  constexpr Row DepthStrict(double lo, double hi) const {
    return with([&](Row& r) { r.depth = {true, {lo}, {hi}, true}; });
  }
  constexpr Row Height(double lo, double hi) const {
    return with([&](Row& r) { r.height = {true, {lo}, {hi}}; });
  }
  constexpr Row If(unsigned c) const {
    return with([&](Row& r) { r.cond = c; });
  }
  constexpr Row Press(unsigned p) const {
    return with([&](Row& r) { r.press = p; });
  }
  constexpr Row Keep() const {
    return with([](Row& r) { r.keepDone = true; });
  }
  constexpr Row Unless(GiveUp g) const {
    return with([&](Row& r) { r.giveUp = g; });
  }
  constexpr Row Jump(JumpInTest t, int plan, double still, double running) const {
    return with([&](Row& r) { r.jumpIn = {t, plan, still, running}; });
  }
  constexpr Row RunIn(unsigned char mode = 1) const {
    return with([&](Row& r) { r.runIn = mode; });
  }
  constexpr Row StopRun() const {
    return with([](Row& r) { r.stopRun = true; });
  }
  constexpr Row NoJump() const {
    return with([](Row& r) { r.noJump = true; });
  }
  constexpr Row JumpFirst() const {
    return with([](Row& r) { r.jumpFirst = true; });
  }
  constexpr Row JumpAfter() const {
    return with([](Row& r) { r.jumpAfter = true; });
  }
  constexpr Row DoneWhenEmpty() const {
    return with([](Row& r) { r.doneWhenEmpty = true; });
  }
  constexpr Row OnlyMid() const {
    return with([](Row& r) { r.depthOnlyMid = true; });
  }
  constexpr Row ByGround() const {
    return with([](Row& r) { r.heightByGround = true; });
  }

 private:
  template <class F>
  constexpr Row with(F f) const {
    Row r = *this;
    f(r);
    return r;
  }
};

// A row predicting the target kx / ky frames ahead with `own` frames of own lead.
constexpr Row Aim(int id, int technique, double kx, double ky, double own, Lead lead = LeadStandard) {
  Row r;
  r.id = id, r.technique = technique, r.kx = kx, r.ky = ky, r.own = own, r.lead = lead;
  return r;
}
// A row without a prediction.
constexpr Row At(int id, int technique) {
  Row r;
  r.id = id, r.technique = technique, r.predict = false;
  return r;
}
// A limit of base + scale * var.
constexpr Limit Grow(double base, double scale, LimitVar var) { return {base, scale, var}; }

// One frame of one row: the fighter F, its target T, its pad and the offsets.
struct Step {
  COMAction& com;
  Chara& fighter;
  Status& f;
  Status& t;
  Inputconvert& pad;
  double lx = 0, ly = 0, lz = 0;
  double dx = 0, dy = 0, dz = 0;
};

// The mechanism shared by every table.
void RunRow(Step& s, const Row& row);
void OwnLead(Step& s, Lead lead, double frames);
void Predict(Step& s, double kx, double ky);
bool InFacingWindow(const Status& f, double dx, double lo, double hi);
bool Within(double v, double lo, double hi);  // inclusive
bool IsFree(const Status& f);
bool IsEmpty(const Status& f);
bool IsBare(const Status& f);
bool IsAir(const Status& f);
bool HoldsObject(const Status& f);  // carryType above 1 in the idle carry state
bool HoldsPerson(const Status& f);  // carryType 1 in the idle carry state
double CarryReach(short carryType);
double SpeedAhead(const Status& f);
void PushEntry(Step& s, int technique);
void HoldEntry(Step& s, int technique);
void ReleaseEntry(Step& s, int technique);  // neither pressed nor held this frame
void ClearButtons(Step& s);
void PunchOnly(Step& s);
void KickOnly(Step& s);
void PressAll(Step& s);
void JumpInTest(Step& s, const JumpIn& j, bool withLx);
int TimerDraw(COMAction& com, int n);  // a draw for a timer, not kept in `draw`
void SpeakThrow(Step& s);              // one of the lines for throwing a person

// The three tables; each returns false for an id it has no row for.
bool RunTechniques0To39(Step& s, int id);
bool RunTechniques40To99(Step& s, int id);
bool RunTechniques100To157(Step& s, int id);
// Rows told as functions; each returns false for an id it has no row for.
bool RunDetailed0To39(Step& s, int id);
bool RunCharged0To39(Step& s, int id);  // 36, 39 and the chase after a thrown person
bool RunDetailed40To99(Step& s, int id);
bool RunDetailed100To157(Step& s, int id);
constexpr unsigned kPress = PressClear | PressDone;
// Finds the row of `id` in a table.
template <std::size_t N>
const Row* FindRow(const Row (&table)[N], int id) {
  for (const Row& r : table)
    if (r.id == id) return &r;
  return nullptr;
}
// Runs the row of `id` when the table has one.
template <std::size_t N>
bool RunFromTable(Step& s, const Row (&table)[N], int id) {
  const Row* row = FindRow(table, id);
  if (row != nullptr) RunRow(s, *row);
  return row != nullptr;
}

}  // namespace ComTechnique
