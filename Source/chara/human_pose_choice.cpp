// A fighter's pose choice each frame: the picked poses applied in order, then the
// flying coins of the vanish reaction that ride on the chosen pose.
#include <cmath>
#include <cstdint>

#include "chara/human.h"
#include "chara/human_pose_rules.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"

namespace {

constexpr double kBounceSpeed = -2.0;
constexpr double kCoinGravity = 0.1;

// The coin heights stay within a few units; a value that does not fit stands at 0.
int truncated(double v) {
  if (!std::isfinite(v) || v <= INT32_MIN || v >= INT32_MAX) return 0;
  return static_cast<int>(v);
}

}  // namespace

void Human::ChoosePose() {
  Status& s = *status;
  PosePicks picks = PosePickFor(s, hitSpheres.empty());
  for (int i = 0; i < picks.count; ++i) SetPose(picks.poses[i]);
  if (s.hitType != HitVanish) return;

  // The vanish: three coin heights bounce on their speeds; the first one clinks.
  coinHeight1 += coinSpeed1;
  coinHeight2 += coinSpeed2;
  coinHeight3 += coinSpeed3;
  if (coinHeight1 >= 0) {
    coinSpeed1 = kBounceSpeed;
    EffectSound* clink = g_effectSounds[SoundCoin0];
    if (clink) clink->PlayAt(s.screenX + s.boxWidth, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
  }
  if (coinHeight2 >= 0) coinSpeed2 = kBounceSpeed;
  if (coinHeight3 >= 0) coinSpeed3 = kBounceSpeed;
  bodyOffsetY = truncated(coinHeight1);
  body2OffsetY = truncated(coinHeight2);
  s.poseBodyOffsetY = static_cast<std::int16_t>(bodyOffsetY);
  if (s.named) bodyOffsetX -= 8;
  coinSpeed1 += kCoinGravity;
  coinSpeed2 += kCoinGravity;
  coinSpeed3 += kCoinGravity;
}
