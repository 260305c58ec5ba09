// The throws of techniques 88 to 157: the held person is placed through the grip values
// and let go by a release value, which the hold code turns into the thrown one's flight.
#include "chara/human.h"
#include "chara/human_technique_88_157.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

using namespace Technique88to157;

namespace {
constexpr int kLandingHitWait = 32;  // frames a drop's landing blow may stand without striking

// The drops end with the hands empty and the blow gone.
void endDrop(Human& h, Status& s) {
  s.attackType = AttackNone;
  s.takeType = TakeNone;
  TimelineClearHits(h);
}

// 193: a hop with the held person, who is dropped; in the air it waits for the ground.
void atomicDrop(Human& h, Status& s) {
  s.takeType = 91;
  if (Landed(s) && h.hitSpheres.empty() && s.count <= 0) {
    s.count = 8;
    TimelineHit(h);
  }
  if (s.count == 7) {
    s.takeType = 92;
    s.actionStart = true;
  } else if (s.count == 1) {
    endDrop(h, s);
  }
}

// 194: treading on the person held by the legs, then a leap backward.
void humanStamp(Human& h, Status& s) {
  s.takeType = 136;
  if (Landed(s)) {
    s.takeType = 137;
    if (h.hitSpheres.empty() && s.count <= 0) {
      s.count = 32;
      TimelineHit(h);
    }
  }
  if (s.count == 10) {
    s.takeType = 138;
    s.actionStart = true;
  } else if (s.count == 9) {
    endDrop(h, s);
    TimelineSound(h, SoundHit3);
  }
}

// 208: the caught dash attacker is turned round and thrown; -208 is the wait for one.
void sonicThrow(Human& h, Status& s) {
  if (s.attackType == -(AttackTechniqueBase + 108)) {
    if (s.count <= 0) s.attackType = AttackNone;
    return;
  }
  if (s.count == 12)
    s.runTime = 4;
  else if (s.count == 8) {
    TimelineClearHits(h);
    s.takeType = 185;
    Turn(s);
    TimelineHit(h);
  } else if (s.count == 6)
    s.takeType = TakeSonicRelease;
  else if (s.count <= 0) {
    s.attackType = AttackNone;
    TimelineClearHits(h);
  }
}

// 251: a slow back flip that throws the person sat upon.
void backFlipThrow(Human& h, Status& s) {
  if (s.count == 47)
    s.takeType = 167;
  else if (s.count == 41) {
    TimelineGuard(h, 10);
    s.takeType = 168;
  } else if (s.count == 31)
    s.takeType = TakeBackFlipRelease;
  else if (s.count == 21) {
  } else if (s.count == 10)
    TimelineClearGuards(h);
  else if (s.count <= 0)
    s.attackType = AttackNone;
}

// 252: charge and jump with the person held by the neck; the landing blow starts the drop.
void neckDrop(Human& h, Status& s) {
  if (!s.attackConnected) {
    if (s.count == 17)
      s.takeType = 170;
    else if (s.count == 9)
      s.takeType = 171;
    else if (s.count == 1) {
      s.takeType = 172;
      s.actionStart = true;
      TimelineSound(h, SoundPunch);
    }
    if (Landed(s) && h.hitSpheres.empty() && s.count <= 0) TimelineHit(h);
    // A landing blow nothing meets would hold the fighter for ever: let go as for a lost hold.
    if (h.hitSpheres.empty()) return;
    if (++s.techniqueCount < kLandingHitWait) return;
    endDrop(h, s);
    s.carryType = 0;
    return;
  }
  if (s.count == 0) s.count = 7;
  if (s.count == 7) {
    s.takeType = TakeNeckDropRelease;
    s.actionStart = true;
  } else if (s.count == 1) {
    endDrop(h, s);
  }
}

// 257: a grab; once it takes hold the move becomes the double spinning throw -257.
void shoulderGrab(Human& h, Status& s) {
  if (s.attackLanded) {
    s.attackType = -(AttackTechniqueBase + 157);
    s.count = 97;
    s.followUpReady = false;
    Turn(s);
    TimelineClearGuards(h);
    TimelineClearHits(h);
    return;
  }
  if (s.count == 16) {
    TimelineClearGuards(h);
    TimelineClearHits(h);
    TimelineGuard(h, 8);
  } else if (s.count == 8) {
    TimelineHit(h);
    s.runTime = 4;
  } else if (s.count == 3)
    s.followUpReady = true;
  else if (s.count <= 0) {
    s.attackType = AttackNone;
    s.punchFollowUp = true;
    TimelineClearGuards(h);
    TimelineClearHits(h);
  }
}

// -257: two turns swinging the held one through the grips 143-148, thrown at count 24.
void shoulderSwing(Human& h, Status& s) {
  struct Step {
    int count;
    short take;
  };
  static constexpr Step kGrips[] = {{96, 143}, {88, 144}, {84, 145}, {80, 146}, {76, 147}, {72, 148}, {64, 143},
                                    {56, 144}, {52, 145}, {48, 146}, {44, 147}, {40, 148}, {32, 143}};
  for (const Step& step : kGrips) {
    if (step.count != s.count) continue;
    if (s.count == 64 || s.count == 32) {
      TimelineClearHits(h);
      Turn(s);
    }
    if (s.count == 32) TimelineGuard(h, 8);
    s.takeType = step.take;
    if (s.count == 96) s.runTime = 4;
    if (step.take == 147) HitIfNone(h);
    return;
  }
  if (s.count == 24)
    s.takeType = TakeShoulderRelease;
  else if (s.count == 0) {
    s.attackType = AttackNone;
    TimelineClearGuards(h);
  }
}
}  // namespace

bool Technique88to157::ThrowFrame(Human& h) {
  Status& s = *h.status;
  switch (s.attackType) {
    case AttackTechniqueBase + 93: atomicDrop(h, s); return true;
    case AttackTechniqueBase + 94: humanStamp(h, s); return true;
    case AttackTechniqueBase + 108:
    case -(AttackTechniqueBase + 108): sonicThrow(h, s); return true;
    case AttackTechniqueBase + 151: backFlipThrow(h, s); return true;
    case AttackTechniqueBase + 152: neckDrop(h, s); return true;
    case AttackTechniqueBase + 157: shoulderGrab(h, s); return true;
    case -(AttackTechniqueBase + 157): shoulderSwing(h, s); return true;
    default: return false;
  }
}
