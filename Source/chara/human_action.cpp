// The least of a fighter's actions that its body needs: starting a technique, a reaction
// or a movement state. The action itself is written with the techniques.
#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "platform/random.h"

namespace {
constexpr int kLandingFrames = 10;
constexpr unsigned char kEffectFrames = 30;
constexpr int kVanishFrames = 270;

struct TechniqueLength {
  short attackType;
  int frames;
};
// The lengths the bodies rely on; a mirrored technique (negative) lasts as long.
constexpr TechniqueLength kLengths[] = {{26, 8}, {123, 62}, {136, 56}, {139, 98}, {142, 40}, {165, 16}};

int lengthOf(short attackType) {
  int a = attackType < 0 ? -attackType : attackType;
  for (const TechniqueLength& t : kLengths) {
    if (t.attackType == a) return t.frames;
  }
  return 0;
}

template <typename... T>
bool oneOf(int v, T... values) {
  return ((v == values) || ...);
}

// A landing from a run skids longer on a slowing floor the fighter has no skill for.
int runLandingFrames(const Status& s) {
  int frames = 12;
  if (s.resistType >= 1 && s.resistType <= 20 && !s.skillKappa) frames = 18;
  else if (s.resistType == ResistIce && !s.skillSpike) frames = 10;
  else if (s.resistType == ResistSnow && !s.skillSnow) frames = 24;
  else if (s.resistType == ResistSand && !s.skillCamel) frames = 18;
  return s.skillSlimy ? 2 * frames : frames;
}

bool charges(short attackType) { return oneOf(attackType, 136, -136, 139, -139); }
}  // namespace

void Human::Action() {}

void Human::StartTechnique(short attackType) {
  Status& s = *status;
  if (attackType == AttackClear) {
    s.attackType = AttackNone;
    s.count = 0;
    return;
  }
  s.attackType = attackType;
  s.count = lengthOf(attackType);
  s.actionStart = true;
  s.attackConnected = false;
  if (charges(attackType)) s.chargeReleased = false;
  // A critical start shows its sparks for half a second.
  if ((attackType == 142 || attackType == 165) && s.skillCritical) {
    bool boosted = s.boostActive.size() > 8 && s.boostActive[8];
    if (plat::RandBelow(5) == 0 || boosted) s.effectCount = kEffectFrames;
  }
}

void Human::StartReaction(short hitType) {
  Status& s = *status;
  s.hitType = hitType;
  s.actionStart = true;
  for (int& v : s.throwerStats) v = 0;
  s.heavyHit = false;
  if (hitType != HitVanish) return;
  // The coins fly: one bouncing value always, two more for a named enemy.
  s.count = kVanishFrames;
  coinSpeed1 = -2.0;
  coinHeight1 = 0;
  if (!s.named) return;
  coinSpeed2 = -0.4;
  coinHeight2 = -19.0;
  coinSpeed3 = 0.6;
  coinHeight3 = -18.5;
}

void Human::SetMoveState(short movestate) {
  Status& s = *status;
  s.movestate = movestate;
  if (movestate == MoveJump || movestate == MoveRunJump) {
    if (s.hitType == 0 && !oneOf(s.attackType, 106, 117, 133, 159, 251, 252)) CharaPlaySound(s, SoundJump);
    s.jumpFacing = s.facing > 0 ? 1 : 0;
  }
  if (movestate == MoveLand) s.count = kLandingFrames;
  if (movestate == MoveRunLand) s.count = runLandingFrames(s);
}
