// Techniques 26 to 57: the spinning head dive that rebounds, the flying shuriken, the
// tornado attack and the tornado kick.
#include "chara/human.h"
#include "chara/human_technique_26_57.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace {
using namespace Technique26to57;

// へっどぼむ, the dive: the count is held up while the fighter rises fast, then it turns every
// 8 frames on the way down; landing starts the rebound phase.
void headDive(Human& h) {
  Status& s = *h.status;
  if (s.moveZ > 4) {
    if (s.count > 24) {
      if (s.count == 36 || s.count == 30) Flip(s);
    } else {
      s.count = 42;
    }
  } else if (!s.actionStart) {
    if (s.count >= 24) {
      if (s.count >= 30 && s.count <= 35) Flip(s);
      s.count = 24;
    } else if (s.count == 16) {
      if (h.guardSpheres.empty()) TimelineGuard(h, 8);
      HitIfNone(h);
    } else if (s.count == 8) {
      Flip(s);
    } else if (s.count <= 0) {
      s.count = 16;
      Flip(s);
    }
  }
  if (Landed(s)) s.attackConnected = true;
}

// The rebound: off the first one the head hits, or off the ground with the box still there.
void headRebound(Human& h) {
  Status& s = *h.status;
  if (s.moveZ <= 0 && !h.hitSpheres.empty()) {
    s.actionStart = true;
    if (s.count >= 8 && s.count <= 15) Flip(s);
    s.count = 16;
    ClearAll(h);
  }
  if (s.count <= 0) {
    End(s);
    s.kickFollowUp = true;
  }
}

// じぶんしゅりけん: one box, and the whirr every 12 frames until it lands.
void selfShuriken(Human& h) {
  Status& s = *h.status;
  if (s.count == 16) {
    TimelineGuard(h, 4);
  } else if (s.count == 12) {
    TimelineSound(h, SoundKick);
    HitIfAirborne(h);
  } else if (s.count <= 0) {
    TimelineSound(h, SoundKick);
    s.count = 12;
  }
  if (!Landed(s)) return;
  End(s);
  s.count = 0;
  ClearAll(h);
}

// とるねどあたっく: a fresh box every 32 frames until the feet touch the ground.
void tornadoAttack(Human& h) {
  Status& s = *h.status;
  if (h.guardSpheres.empty()) TimelineGuard(h, 1);
  if (s.count <= 0) s.count = 32;
  if (s.count == 30) {
    TimelineClearHits(h);
    TimelineHit(h);
  }
  if (!OnGround(s)) return;
  End(s);
  s.kickFollowUp = true;
  ClearAll(h);
}

constexpr Row kTornadoKick[] = {
    {.count = 32, .events = EventGuard, .guard = 8},
    {.count = 24, .events = EventHit, .runTime = 4},
    {.count = 3, .events = EventChainOpen},
    {.count = 1, .events = EventKickFollowUp},
};

// とるねーどきっく: between its rows it ends on landing or when the count is out.
void tornadoKick(Human& h) {
  Status& s = *h.status;
  if (RunTimeline(h, kTornadoKick)) return;
  if (s.count > 0 && !Landed(s)) return;
  End(s);
  ClearAll(h);
}
}  // namespace

namespace Technique26to57 {
bool DiveFrame(Human& h) {
  Status& s = *h.status;
  switch (s.attackType) {
    case AttackTechniqueBase + 32:
      if (s.attackConnected) {
        headRebound(h);
      } else {
        headDive(h);
      }
      return true;
    case AttackTechniqueBase + 38: selfShuriken(h); return true;
    case AttackTechniqueBase + 49: tornadoAttack(h); return true;
    case AttackTechniqueBase + 56: tornadoKick(h); return true;
    default: return false;
  }
}
}  // namespace Technique26to57
