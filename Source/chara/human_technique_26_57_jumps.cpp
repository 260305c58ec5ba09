// Techniques 26 to 57: the jump attacks that strike once in the air and end on landing,
// the bouncing elbow and guillotine, and the kicks that run their count out.
#include "chara/human.h"
#include "chara/human_technique_26_57.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace {
using namespace Technique26to57;

enum class FollowUp { None, Punch, Kick };

// One guard row, one "hit if airborne" row (at the count or, with `hitBelow`, at every count
// up to it) and the follow-up the landing sets.
struct JumpAttack {
  short attackType;
  short guardCount;
  short guardType;
  short hitCount;
  bool hitBelow;
  FollowUp followUp;
};
constexpr JumpAttack kJumpAttacks[] = {
    {126, 4, 4, 0, true, FollowUp::Kick},   {127, 8, 4, 4, true, FollowUp::Punch},
    {128, 8, 8, 0, true, FollowUp::Punch},  {129, 4, 4, 0, true, FollowUp::Kick},
    {130, 8, 4, 4, true, FollowUp::Punch},  {146, 8, 8, 0, true, FollowUp::Punch},
    {150, 16, 8, 8, false, FollowUp::None},
};

void setFollowUp(Status& s, FollowUp f) {
  if (f == FollowUp::Punch) s.punchFollowUp = true;
  if (f == FollowUp::Kick) s.kickFollowUp = true;
}

void endOnLanding(Human& h, FollowUp f) {
  Status& s = *h.status;
  if (!Landed(s)) return;
  End(s);
  setFollowUp(s, f);
  ClearAll(h);
}

void jumpAttack(Human& h, const JumpAttack& a) {
  Status& s = *h.status;
  if (s.count == a.guardCount) {
    TimelineGuard(h, a.guardType);
  } else if (s.count == a.hitCount || (a.hitBelow && s.count < a.hitCount)) {
    HitIfAirborne(h);
  }
  endOnLanding(h, a.followUp);
}

// The iron-knuckle forms show the knuckle through their hold states and put it back on landing.
void knuckleJumpAttack(Human& h) {
  Status& s = *h.status;
  bool cross = s.attackType == -(AttackTechniqueBase + 30);
  if (s.count == 8) {
    TimelineGuard(h, 4);
    if (cross) s.takeType = 43;
  } else if (s.count == 6 && !cross) {
    s.takeType = 122;
  } else if (s.count == 4) {
    if (cross) {
      s.takeType = 120;
      if (Airborne(s)) TimelineHit(h);
    } else {
      HitIfAirborne(h);
    }
  } else if (s.count <= 0) {
    s.takeType = cross ? 121 : 123;
  }
  if (!Landed(s)) return;
  End(s);
  s.punchFollowUp = true;
  s.takeType = TakeCarry;
  ClearAll(h);
}

// かぜのとびげり: runs its full count, in the air or not.
void windKick(Human& h) {
  Status& s = *h.status;
  if (s.count == 24) TimelineGuard(h, 4);
  if (s.count == 20) HitIfAirborne(h);
  if (s.count == 4) TimelineSound(h, SoundKick);
  if (s.count > 0) return;
  End(s);
  s.kickFollowUp = true;
  ClearAll(h);
}

// どりるあたっく: ends on landing or when its count is out, except in the frames of its rows.
void drillAttack(Human& h) {
  Status& s = *h.status;
  if (s.count == 36) {
    TimelineGuard(h, 9);
  } else if (s.count == 27) {
    HitIfAirborne(h);
  } else if (s.count == 1) {
    s.kickFollowUp = true;
  } else if (s.count <= 0 || Landed(s)) {
    End(s);
    ClearAll(h);
  }
}

// じゃんぷえるぼー and じゃんぷぎろちん bounce once off the ground while their threat zone stands.
void bouncingDrop(Human& h) {
  Status& s = *h.status;
  if (s.count == 8) {
    TimelineGuard(h, 8);
  } else if (s.count <= 0 && Airborne(s) && h.hitSpheres.empty() && !h.guardSpheres.empty()) {
    TimelineHit(h);
  }
  if (!Landed(s)) return;
  if (h.guardSpheres.empty()) {
    setFollowUp(s, s.attackType == AttackTechniqueBase + 47 ? FollowUp::Punch : FollowUp::Kick);
    End(s);
    s.movestate = MoveStand;
    return;
  }
  s.actionStart = true;
  TimelineSound(h, SoundDown1);
  ClearAll(h);
}
}  // namespace

namespace Technique26to57 {
bool JumpFrame(Human& h) {
  short type = h.status->attackType;
  for (const JumpAttack& a : kJumpAttacks) {
    if (a.attackType != type) continue;
    jumpAttack(h, a);
    return true;
  }
  switch (type) {
    case -127:
    case -130: knuckleJumpAttack(h); return true;
    case 140: windKick(h); return true;
    case 157: drillAttack(h); return true;
    case 147:
    case 148: bouncingDrop(h); return true;
    default: return false;
  }
}
}  // namespace Technique26to57
