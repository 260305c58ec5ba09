// The timelines of the basic strikes: bare blows, finishing blows, sitting blows, the
// iron knuckle, the demon punch, the strike with what is carried and the flying kick.
#include "chara/human.h"
#include "chara/human_basic.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {
enum class FollowUp { kNone, kPunch, kKick, kWeapon };

struct Phase {
  int count;  // 0: unused
  short takeType;
};

struct Strike {
  short move;
  int guardType;  // made at the start count; 0: none
  int startCount;
  int hitCount;
  int runTimeCount;
  int hitSound;  // played just before the hit; -1: none
  Phase phases[3];
  FollowUp followUp;
  bool endsHolding;  // takeType 2 at the end
};

constexpr Strike kStrikes[] = {
    {1, 8, 16, 8, 8, -1, {}, FollowUp::kPunch, false},
    {2, 8, 16, 8, 8, -1, {}, FollowUp::kKick, false},
    {3, 12, 28, 16, 16, -1, {}, FollowUp::kPunch, false},
    {4, 12, 24, 12, 12, -1, {}, FollowUp::kKick, false},
    {14, 0, 16, 16, 8, -1, {}, FollowUp::kNone, false},
    {15, 0, 8, 8, 8, -1, {}, FollowUp::kNone, false},
    {16, 0, 28, 28, 8, -1, {}, FollowUp::kNone, false},
    {18, 12, 28, 12, 12, -1, {{28, 21}, {16, 22}, {12, 23}}, FollowUp::kWeapon, true},
    {24, 8, 16, 8, 8, -1, {{16, 39}, {12, 40}, {8, 41}}, FollowUp::kWeapon, true},
    {25, 12, 28, 16, 16, -1, {{28, 42}, {16, 43}, {12, 44}}, FollowUp::kWeapon, true},
    {31, 0, 16, 8, 8, SoundSpecial23, {}, FollowUp::kPunch, false},
    {-31, 0, 16, 8, 8, SoundSpecial23, {{16, 39}, {12, 40}, {8, 41}}, FollowUp::kPunch, true},
};

void setFollowUp(Status& s, FollowUp f) {
  if (f == FollowUp::kPunch) s.punchFollowUp = true;
  if (f == FollowUp::kKick) s.kickFollowUp = true;
  if (f == FollowUp::kWeapon) s.weaponFollowUp = true;
}

void runStrike(Human& h, const Strike& k) {
  Status& s = *h.status;
  int c = s.count;
  if (k.guardType > 0 && c == k.startCount) {
    TimelineGuard(h, k.guardType);
    // The small-weapon finisher swings with the sound of the weapon strike.
    if (k.move == 18) TimelineSound(h, BasicMove::WeaponSwingSound(s));
  }
  for (const Phase& p : k.phases) {
    if (p.count > 0 && c == p.count) s.takeType = p.takeType;
  }
  if (c == k.hitCount) {
    if (k.hitSound >= 0) TimelineSound(h, k.hitSound);
    TimelineHit(h);
  }
  if (c == k.runTimeCount) s.runTime = 4;
  if (c == 3) s.followUpReady = true;
  if (c == 1) setFollowUp(s, k.followUp);
  if (c <= 0) {
    s.attackType = AttackNone;
    if (k.endsHolding) s.takeType = TakeCarry;
    if (k.guardType > 0) TimelineClearGuards(h);
    TimelineClearHits(h);
  }
}

// The strike with what is carried; a small weapon swings faster, a long sword with the
// iron-cutter skill has a late phase, and a fireman's firework is put out at the end.
void weaponStrike(Human& h) {
  Status& s = *h.status;
  int c = s.count;
  bool small = s.carryType > 10;
  int start = small ? 16 : 24;
  int hit = small ? 8 : 16;
  if (c == start) {
    TimelineGuard(h, 8);
    s.takeType = 3;
  }
  if (small && c == 12) s.takeType = 20;
  if (c == hit) {
    TimelineHit(h);
    s.runTime = 4;
    s.takeType = 4;
  }
  if (small && c == 6 && s.skillIronCutter && s.carryType == WeaponLongSword) s.takeType = 50;
  if (c == 3) s.followUpReady = true;
  if (c == 1) s.weaponFollowUp = true;
  if (c <= 0) {
    s.attackType = AttackNone;
    s.takeType = TakeCarry;
    if (small && s.skillFireFighter && s.carryType == WeaponFirework && s.takeStatus) {
      s.takeStatus->regenTimer = 0;     // the fuse count
      s.takeStatus->fuseLit() = false;  // a firework's lit flag
    }
    TimelineClearGuards(h);
    TimelineClearHits(h);
  }
  // The thing broke or was taken away: the strike stops at once.
  if (!s.takeStatus) {
    s.attackType = AttackNone;
    s.takeType = TakeNone;
  }
}

// The flying kick lasts its 14 frames, then as long as kick is held, until landing.
void flyingKick(Human& h) {
  Status& s = *h.status;
  int c = s.count;
  if (c == 14) TimelineGuard(h, 6);
  if (c == 8) {
    TimelineHit(h);
    s.runTime = 4;
  }
  if (c == 3) s.followUpReady = true;
  if (c == 1) s.kickFollowUp = true;
  bool held = h.inputconvert && h.inputconvert->kickHold > 0;
  if (s.z - s.topographyZ == 0 || (c <= 0 && !held)) {
    s.attackType = AttackNone;
    TimelineClearGuards(h);
    TimelineClearHits(h);
  }
}
}  // namespace

bool BasicMove::StrikeFrame(Human& h) {
  short a = h.status->attackType;
  if (a == 5) {
    weaponStrike(h);
    return true;
  }
  if (a == 27) {
    flyingKick(h);
    return true;
  }
  for (const Strike& k : kStrikes) {
    if (k.move != a) continue;
    runStrike(h, k);
    return true;
  }
  return false;
}
