// The hit test of an attack box against one character: the ordinary hit, the burst, the
// taken victim and the whirlwind, tried in this order.
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "sphere/attack_records.h"
#include "sphere/hit_sphere.h"

namespace {

// A fighter out of reach of blows: rolling away, defeated, vanishing.
bool fighterUntouchable(const Status& t) {
  // Objects pass here whatever their state, and a charaType of 0 or below is always out of reach;
  // the hitType list matters for type 1 alone.
  if (t.charaType > 1) return false;
  if (t.charaType != 1) return true;
  return t.hitType == HitDefeated || t.hitType == HitDefeatedWait || t.hitType == HitRollForward ||
         t.hitType == HitRollBack || t.hitType == HitRollNear || t.hitType == HitRollFar;
}

bool outOfPlay(const Status& t) { return t.neutral || t.suspended || t.defeated || t.objectMark; }

// Friends do not hurt each other unless the settings say so or the owner is itself in a
// reaction (a body knocked into a friend hurts it).
bool sidesAllow(const Status& o, const Status& t) {
  // A non-zero hitType lets the owner hit friend and foe alike, before the duel or the settings
  // are looked at.
  if (o.hitType != 0) return true;
  if (!g_duelActive) {
    // Outside a duel both sides must have the same sign to be friends, so a side of 0 has none. In
    // a duel equal numbers decide.
    if (!g_versusMode && t.side > 0 && o.side > 0) return false;
    if (!g_enemyHits && t.side < 0 && o.side < 0) return false;
    return true;
  }
  return g_duelPartyHit || t.side != o.side;
}

bool ordinaryTarget(const Status& o, const Status& t) {
  if (&t == &o || t.scenery != 0 || &t == o.takeStatus) return false;
  // The owner's holder can be struck only while the owner is in HitYawaraKicked with a count up to
  // 172; from 173 on it is spared again.
  if (&t == o.holdStatus && !(o.hitType == HitYawaraKicked && o.count <= 172)) return false;
  if (fighterUntouchable(t)) return false;
  if (o.attackType == AttackCarryRush &&
      !((t.hitType == HitDown || t.hitType == HitRunOver) && t.charaType == CharaTypeHuman))
    return false;
  if (outOfPlay(t)) return false;
  if ((o.hitType == 41 && t.hitType == 41) || (o.hitType == 68 && t.hitType == 68)) return false;
  if ((t.attackType == AttackTechniqueBase + 14 && o.hitType == HitRolled) ||
      (o.attackType == AttackTechniqueBase + 14 && t.hitType == HitRolled))
    return false;
  if (t.attackType == AttackTechniqueBase + 55 || t.attackType == AttackTechniqueBase + 76 ||
      t.attackType == AttackTechniqueBase + 101)
    return false;
  if (t.hitType == WeaponCut || t.hitType == WeaponCutAlt) return false;
  if (o.charaType >= 2 && o.charaType <= 11 && t.charaType > 11) return false;
  if (!sidesAllow(o, t)) return false;
  if (t.charaType != CharaTypeHuman && t.hitType == WeaponCarried) return false;
  return t.hitType != WeaponTumble && t.hitType != WeaponTumbleBack;
}

// Unlike ordinaryTarget this has no side test, so the whirlwind sweeps friends too.
bool whirlwindTarget(const Status& o, const Status& t) {
  if (&t == &o || t.scenery != 0 || &t == o.takeStatus || &t == o.holdStatus) return false;
  if (fighterUntouchable(t) || outOfPlay(t)) return false;
  if (o.hitType == 41 && t.hitType == 41) return false;
  if (o.charaType <= 11 && o.charaType != 1 && t.charaType > 11) return false;
  if (t.charaType != CharaTypeHuman && t.hitType == WeaponCarried) return false;
  return t.hitType != WeaponTumble && t.hitType != WeaponTumbleBack;
}

}  // namespace

bool HitSphere::FrontMeets(const Status& t) const { return PartMeets(frontLeft, frontHalfWidth, t); }

bool HitSphere::BackMeets(const Status& t) const { return PartMeets(backLeft, backHalfWidth, t); }

bool HitSphere::PartMeets(double left, double half, const Status& t) {
  // Box sizes count double in world units: x 100, boxX 4 and boxWidth 16 give a body from 92 to
  // 124. A part with no width meets nothing.
  return half > 0 && SpansMeet(left, left + 2 * half, t.x - 2.0 * t.boxX, t.x + 2.0 * (t.boxWidth - t.boxX));
}

bool HitSphere::Touches(const Status& t) const {
  if (!FrontMeets(t) && !BackMeets(t)) return false;
  // Depth is centred on worldY, while height starts at worldZ and rises from there.
  return SpansMeet(worldY - halfY, worldY + halfY, t.y - t.boxDepth, t.y + t.boxDepth) &&
         SpansMeet(worldZ, worldZ + 2 * halfZ, t.z, t.z + 2.0 * t.boxHeight);
}

bool HitSphere::Strike(Status* target) {
  if (!owner || !target) return false;
  Status& o = *owner;
  Status& t = *target;
  bool takenOnly = attackStatus && attackStatus->takenOnly;
  // An objectMark owner bypasses ordinaryTarget, side rules included, but must still touch. A
  // takenOnly record hits the one its owner has taken with no Touches test.
  bool hit = (!takenOnly && ordinaryTarget(o, t) && Touches(t)) ||
             (o.objectMark && &t != &o && t.scenery == 0 && !outOfPlay(t) && Touches(t)) ||
             (takenOnly && &t == o.takeStatus);
  if (hit) return HitTarget(t);
  // Only x is compared, so the sweep reaches targets at any depth or height that the ordinary hit
  // has missed.
  if ((o.attackType == AttackTechniqueBase + 98 || o.hitType == WeaponShot58) && whirlwindTarget(o, t) &&
      (FrontMeets(t) || BackMeets(t))) {
    if (InHitList(t)) return false;
    // The side must be set before SweepAside, which takes the sign of moveX from hitDirection. The
    // hit list is shared with blows, so a target already struck by this box is not swept as well.
    SetAttackerSide(t, o.facing);
    hitList.push_back(&t);
    SweepAside(&t);
    return true;
  }
  return false;
}

void HitSphere::Collide(Status* other) { Strike(other); }

bool HitSphere::InHitList(const Status& t) const {
  for (const Status* s : hitList)
    if (s == &t) return true;
  return false;
}

void HitSphere::SetAttackerSide(Status& t, int facing) const {
  // A target under both parts counts as touched by the front. With facing 0 that gives
  // hitDirection 1, which SweepAside turns into a push toward lower x, away from the owner.
  if (FrontMeets(t)) {
    t.hitDirection = facing == 0 ? 1 : 0;
  } else if (BackMeets(t)) {
    t.hitDirection = facing == 0 ? 0 : 1;
  }
}
