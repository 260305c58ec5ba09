// Techniques 26 to 57: what starting each one sets, the events their timelines share and
// the choice of the family that runs the current frame.
#include "chara/human_technique_26_57.h"

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"

namespace {
// Starts a move by looking up its row in a table and writing its count, launch, movement state and
// charge fields into Status, then runs its later frames through one of five families. The start
// reads the attackType and count of the move being replaced and never writes attackType itself, so
// the new value has to be stored after the call. The count set here is the clock a family then
// works by, as the charge family does when it picks its rows.
enum StartFlag : unsigned {
  StartLaunch = 1u << 0,
  StartCalm = 1u << 1,  // ends the hit reaction
  StartJump = 1u << 2,
  StartJumpFacing = 1u << 3,
  StartChargeReset = 1u << 4,
  StartCritical = 1u << 5,
};

// Keys are matched exactly, so a negative form needs a row of its own: 153 launches with count 16,
// while -153 starts at 8 without a launch.
struct StartRow {
  short attackType;
  int count;
  unsigned flags;
  int sound;  // -1 for none
};
constexpr unsigned kLeap = StartLaunch | StartCalm | StartJump;
// A hop leaves hitType as it was, where a leap sets it to 0.
constexpr unsigned kHop = StartLaunch | StartJump;
constexpr StartRow kStartRows[] = {
    {126, 4, kLeap, SoundSpecial00},
    {127, 8, kHop, SoundSpecial01},
    {-127, 8, kHop, SoundSpecial01},
    {128, 8, 0, SoundSpecial01},
    {129, 4, kLeap, SoundSpecial01},
    {130, 8, kHop, SoundSpecial13},
    {-130, 8, kHop, SoundSpecial13},
    {131, 20, kHop | StartJumpFacing, SoundSpecial02},
    {132, 46, kLeap, SoundSpecial03},
    {133, 16, StartLaunch, -1},
    {134, 14, 0, -1},
    {135, 30, 0, SoundWeapon01},
    {136, 56, StartChargeReset, SoundSpecial04},
    {-136, 56, StartChargeReset, SoundSpecial04},
    {137, 16, 0, SoundSpecial07},
    {138, 16, kHop | StartJumpFacing, -1},
    {139, 98, StartChargeReset, SoundSpecial10},
    {-139, 98, StartChargeReset, SoundSpecial10},
    {140, 24, kLeap, SoundWeapon01},
    {141, 24, 0, SoundSpecial08},
    {142, 40, StartCritical, SoundSpecial04},
    {143, 84, 0, -1},
    {144, 8, 0, SoundGuard},
    {145, 4, StartLaunch, SoundWeapon01},
    {146, 8, 0, SoundSpecial01},
    {147, 8, 0, -1},
    {148, 8, 0, -1},
    {149, 32, StartLaunch, -1},
    {150, 16, StartLaunch, SoundSpecial09},
    {151, 12, 0, SoundGuard},
    {152, 40, 0, SoundSpecial22},
    {153, 16, StartLaunch, SoundSpecial23},
    {-153, 8, 0, -1},
    {154, 21, 0, -1},
    {-154, 21, StartCritical, -1},
    {155, 28, StartLaunch, -1},
    {156, 32, 0, SoundSpecial03},
    {157, 36, kLeap, SoundSpecial03},
};

// The head dive turns toward the pad when it starts: right first, then left.
void turnToPad(const Human& h, Status& s) {
  // Without a pad the facing stays. A press counts as well as a hold, and only the direction
  // opposite to the current facing has an effect.
  const Inputconvert* pad = h.inputconvert;
  if (!pad) return;
  if (s.facing == 0 && (pad->xHold == 1 || pad->xPush == 1)) {
    s.facing = 1;
  } else if (s.facing == 1 && (pad->xHold == -1 || pad->xPush == -1)) {
    s.facing = 0;
  }
}

// A stance started again while it runs sounds only when its old count was nearly out.
bool restartsQuietly(const Status& s, int attackType) {
  // Either sign of the move counts as the same stance. A restart at count 5 is quiet; at count 2
  // it sounds again.
  return (s.attackType == attackType || s.attackType == -attackType) && s.count > 2;
}
}  // namespace

namespace Technique26to57 {
bool LandsFromJump(const Status& s) {
  // The sum is the height above the ground after the next step: height 6 with moveZ -6 gives 0.
  // The movement state is tested too, because a fighter standing still also gives 0.
  return s.z - s.topographyZ + s.moveZ == 0 && (s.movestate == MoveJump || s.movestate == MoveRunJump);
}

// Only attackType changes; the count, zones, boxes and takeType are left for the caller to settle.
void End(Status& s) { s.attackType = AttackNone; }
}  // namespace Technique26to57

bool TechniqueStartRow26to57(Human& h, int attackType) {
  const StartRow* row = nullptr;
  for (const StartRow& r : kStartRows) {
    if (r.attackType == attackType) row = &r;
  }
  // An attackType without a row leaves before anything in the status is touched.
  if (!row) return false;
  Status& s = *h.status;
  unsigned f = row->flags;
  if (f & StartCritical) TimelineCriticalRoll(s);
  int sound = row->sound;
  // The old move is still in place here: a stance restarted mid-count stays quiet.
  if ((attackType == AttackTechniqueBase + 44 || attackType == AttackTechniqueBase + 51) &&
      restartsQuietly(s, attackType))
    sound = -1;
  // Has to follow the sound choice, which reads the old count.
  s.count = row->count;
  if (f & StartLaunch) s.actionStart = true;
  if (f & StartCalm) s.hitType = 0;
  if (f & StartJumpFacing) s.jumpFacing = static_cast<short>(s.facing == 1 ? 1 : 0);
  if (attackType == AttackTechniqueBase + 32) turnToPad(h, s);
  if (f & StartJump) s.movestate = s.movestate == MoveRun || s.movestate == MoveRunLand ? MoveRunJump : MoveJump;
  // The charge family charges only while chargeReleased is false and preserveCount is 0, so a
  // value left from an earlier charge would skip that phase.
  if (f & StartChargeReset) {
    s.chargeReleased = false;
    s.chargePower = 0;
    s.chargeStored = false;
    s.preserveCount = 0;
  }
  if (attackType == AttackTechniqueBase + 49) Technique26to57::ClearAll(h);
  // Set without looking at the old state, so a runner gets MoveJump here and not MoveRunJump.
  if (attackType == AttackTechniqueBase + 53) s.movestate = MoveJump;
  if (attackType == AttackTechniqueBase + 56) s.airTechniqueUsed = true;
  if (sound >= 0) TimelineSound(h, sound);
  return true;
}

bool TechniqueFrame26to57(Human& h) {
  using namespace Technique26to57;
  // The first family to answer true ends the chain, so a move that finishes in its own frame is
  // not offered to the later ones.
  return JumpFrame(h) || DiveFrame(h) || StrikeFrame(h) || ChargeFrame(h) || HoldFrame(h);
}
