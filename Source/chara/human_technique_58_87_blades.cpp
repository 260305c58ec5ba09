// Weapon strikes among techniques 58 to 87: the dash slash and the vacuum blade of the
// long sword, the chain weight's swings and whirl, the bamboo spear's dive.
#include "chara/human.h"
#include "chara/human_technique_58_87.h"
#include "chara/human_timeline.h"
#include "chara/status.h"

namespace Technique58to87 {
namespace {

// ひしょうぎり
void dashSlashFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 16:
      TimelineGuard(h, 4);
      s.takeType = 3;
      break;
    case 12:
      s.runTime = 4;
      s.takeType = 133;
      TimelineHit(h);
      break;
    case 10: s.takeType = 50; break;
    case 8: s.takeType = 133; break;
    case 6: ClearAll(h); break;
    default: Timeline::CloseWeaponStrike(h, false); break;
  }
}

// しんくうぎり: the blade flies on by itself, so neither ending clears the boxes.
void vacuumBladeFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 16:
      TimelineGuard(h, 8);
      s.takeType = 3;
      break;
    case 12: s.takeType = 20; break;
    case 8:
      s.runTime = 4;
      TimelineHit(h);
      s.takeType = 4;
      break;
    default: Timeline::CloseWeaponStrike(h, false); break;
  }
  if (!OnGround(s)) return;
  s.attackType = AttackNone;
  s.takeType = TakeCarry;
}

// ふんどうＳＰ: three swings of the chain weight, a fresh box on each.
void chainSwingFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 40:
      TimelineGuard(h, 4);
      s.takeType = 84;
      break;
    case 36:
      s.takeType = 85;
      TimelineHit(h);
      break;
    case 30:
    case 18:
    case 6: s.takeType = 86; break;
    case 24: s.runTime = 4; [[fallthrough]];
    case 12:
      s.takeType = 85;
      TimelineClearHits(h);
      TimelineHit(h);
      break;
    default: Timeline::CloseWeaponStrike(h, true); break;
  }
}

// くさりすくりゅー: the weight whirls round a 12-frame cycle; one box lasts to the end.
void chainScrewFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count % 12) {
    case 0: s.takeType = 112; break;
    case 9: s.takeType = 113; break;
    case 6: s.takeType = 114; break;
    case 3: s.takeType = 111; break;
    default: break;
  }
  switch (s.count) {
    case 60: TimelineGuard(h, 4); break;
    case 56:
      s.runTime = 4;
      TimelineHit(h);
      break;
    default: Timeline::CloseWeaponStrike(h, true); break;
  }
}

// たけやりつき: the thrust is held until the landing.
void spearDiveFrame(Human& h) {
  Status& s = *h.status;
  if (s.count == 4) {
    s.takeType = 21;
    TimelineGuard(h, 8);
  } else if (s.count <= 0) {
    s.takeType = 115;
    if (Airborne(s)) HitIfNone(h);
  }
  if (!Landed(s)) return;
  s.attackType = AttackNone;
  s.weaponFollowUp = true;
  s.takeType = TakeCarry;
  ClearAll(h);
}
}  // namespace

bool BladeFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 65: dashSlashFrame(h); return true;
    case AttackTechniqueBase + 67: vacuumBladeFrame(h); return true;
    case AttackTechniqueBase + 72: chainSwingFrame(h); return true;
    case AttackTechniqueBase + 80: chainScrewFrame(h); return true;
    case AttackTechniqueBase + 87: spearDiveFrame(h); return true;
    default: return false;
  }
}
}  // namespace Technique58to87
