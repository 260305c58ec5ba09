// Techniques 58 to 87 done in the air: the spins that last until the landing, the
// gliding wheel, the bouncing skim and the rising kicks.
#include "chara/human.h"
#include "chara/human_technique_58_87.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "sphere/attack_records.h"
#include "sphere/hit_sphere.h"

namespace Technique58to87 {
namespace {
constexpr int kSpinLoop = 16;   // とりぷるあくせる spins on from here until it lands
constexpr int kKickLoop = 18;   // ＮＹきっく likewise
constexpr int kSpinCycle = 16;  // frames of one turn of かいてんあたっく

void endOnLanding(Human& h) {
  h.status->attackType = AttackNone;
  ClearAll(h);
}

// とりぷるあくせる: the grip is let go every frame, whatever was held.
void tripleAxelFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 20) {
    s.followUpReady = true;
    TimelineGuard(h, 4);
  } else if (s.count == 16) {
    if (Airborne(s)) HitIfNone(h);
  } else if (s.count <= 0) {
    s.count = kSpinLoop;
  }
  if (Landed(s)) {
    s.count = 0;
    endOnLanding(h);
  }
  s.takeType = TakeNone;
}

// かいてんあたっく: hops back, hangs spinning with two boxes on opposite sides, dives.
void spinAttackFrame(Human& h) {
  Status& s = *h.status;
  if (s.count < 48 && --s.preserveCount < 1) s.preserveCount = kSpinCycle;
  if (s.count == 56) {
    GuardIfNone(h, 8);
  } else if (s.count == 48) {
    TimelineClearGuards(h);
    GuardIfNone(h, 4);
    if (h.hitSpheres.empty()) {
      TimelineHit(h);
      TimelineHit(h);
      if (AttackStatus* second = h.hitSpheres.back()->attackStatus) second->variant = 1;
    }
    TimelineSound(h, SoundSpecial03);
  }
  // The take-off frame is not waited for: started on the ground, it ends at once.
  if (OnGround(s)) endOnLanding(h);
}

// だいしゃりん: a whirring sound every 4 frames, each cutting the last, a fresh box every 12.
void wheelFrame(Human& h) {
  Status& s = *h.status;
  if (s.count % 4 == 0) {
    if (EffectSound* whirr = g_effectSounds[SoundSpecial15]) whirr->Stop();
    TimelineSound(h, SoundSpecial15);
  }
  if (s.count % 12 == 8) {
    TimelineClearHits(h);
    TimelineHit(h);
  }
  if (s.count == 60) {
    TimelineGuard(h, 4);
  } else if (s.count == 56) {
    s.runTime = 4;
  } else if (s.count == 3) {
    s.followUpReady = true;
  } else if (s.count == 1) {
    s.punchFollowUp = true;
  } else if (s.count <= 0 || Landed(s)) {
    endOnLanding(h);
  }
}

// ＮＹきっく: turns back and forth until it lands.
void newYorkKickFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 18) {
    TimelineGuard(h, 4);
    Turn(s);
  } else if (s.count == 14) {
    if (Airborne(s)) HitIfNone(h);
  } else if (s.count == 12) {
    Turn(s);
  } else if (s.count <= 0) {
    s.count = kKickLoop;
    Turn(s);
  }
  if (!Landed(s)) return;
  s.punchFollowUp = true;
  endOnLanding(h);
}

// とびうおＳＰ: skims forward; the first two landings bounce it up with a fresh box.
void flyingFishFrame(Human& h) {
  Status& s = *h.status;
  GuardIfNone(h, 4);
  if (s.count <= 0) HitIfNone(h);
  if (s.actionStart || !OnGround(s)) return;
  --s.techniqueCount;
  TimelineClearHits(h);
  if (s.techniqueCount != 0) {
    s.actionStart = true;
    TimelineHit(h);
    return;
  }
  s.attackType = AttackNone;
  s.punchFollowUp = true;
  s.movestate = MoveStand;
  TimelineClearGuards(h);
}

// めておあっぱー (84) and はわいＳＰ (86): rising kicks that may end still in the air.
void risingKickFrame(Human& h) {
  Status& s = *h.status;
  bool meteor = s.attackType == AttackTechniqueBase + 84;
  int guardAt = meteor ? 24 : 34;
  int hitAt = meteor ? 20 : 30;
  if (s.count == guardAt) {
    TimelineGuard(h, 4);
  } else if (s.count == hitAt) {
    if (Airborne(s)) HitIfNone(h);
  } else if (s.count == 18 && !meteor) {
    ClearAll(h);
  } else if (s.count == 1) {
    s.kickFollowUp = true;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    if (meteor) ClearAll(h);
  }
}
}  // namespace

bool AirFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 59: tripleAxelFrame(h); return true;
    case AttackTechniqueBase + 70: spinAttackFrame(h); return true;
    case AttackTechniqueBase + 73: wheelFrame(h); return true;
    case AttackTechniqueBase + 74: newYorkKickFrame(h); return true;
    case AttackTechniqueBase + 75: flyingFishFrame(h); return true;
    case AttackTechniqueBase + 84:
    case AttackTechniqueBase + 86: risingKickFrame(h); return true;
    default: return false;
  }
}
}  // namespace Technique58to87
