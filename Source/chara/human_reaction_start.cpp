// The start of a fighter's hit reaction from within its own action: stumbling, lying down,
// defeat, the get-up rolls and the daze.
#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/human_reaction.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "screen/game_state.h"

namespace {
constexpr int kStumbleFrames = 16;
constexpr int kDownFrames = 15;
constexpr int kDefeatFrames = 32;
constexpr int kShortFrames = 16;  // the waiting body and the rolls
constexpr int kVanishFrames = 270;
constexpr int kDazeFrames = 72;
constexpr int kScoreFrames = 32;
constexpr int kDefeatPoints = 10;
constexpr int kLongestDown = 432;

void score(Status& s, int points) {
  s.duelScore = ReactionShort(static_cast<long long>(s.duelScore) + points);
  s.duelScoreChange = static_cast<short>(points);
  s.duelScoreTimer = kScoreFrames;
}

// In a duel the knock-down is a point for whoever did it (the holder of a thrown object).
void creditKnockDown(Status& s) {
  if (!g_duelActive) return;
  Status* by = s.attacker;
  if (by && by->charaType != CharaTypeHuman) by = by->holdStatus;
  if (s.attacker && by && by->charaType == CharaTypeHuman) score(*by, 1);
  score(s, -1);
}

// Frames to lie: shorter the tougher the fighter; twice as long numbed.
short knockDownFrames(const Status& s) {
  int full = s.spirit + s.life / 4 + s.spiritMax / 4;
  int frames = (kLongestDown - full) / 3;
  if (frames > kLongestDown) frames = 0;
  if (s.numbed) frames *= 2;
  return ReactionShort(frames);
}

void lieDown(Human& h) {
  Status& s = *h.status;
  creditKnockDown(s);
  s.gravity = 0.5;
  s.movestate = MoveStand;
  s.stunRecovery = 0;
  ReactionLetGo(s);
  if (s.downCount == 0) s.downCount = knockDownFrames(s);
  s.thrownNumb = s.thrownBlowAway = s.thrownBomber = s.thrownWrath = s.thrownEndure = s.thrownPoison = false;
  s.heavyHit = false;
  s.count = kDownFrames;
  ReactionEnsureHoldSphere(h);
  CharaPlaySound(s, SoundDown0);
}

// A defeated enemy leaves facing left with its coins flying: three for a named one.
void vanish(Human& h) {
  Status& s = *h.status;
  s.actionStart = true;
  s.count = kVanishFrames;
  s.facing = 0;
  s.suspended = true;
  h.coinSpeed1 = -2.0;
  h.coinHeight1 = 0;
  if (s.named) {
    h.coinSpeed2 = -0.4;
    h.coinHeight2 = -19.0;
    h.coinSpeed3 = 0.6;
    h.coinHeight3 = -18.5;
  }
  CharaPlaySound(s, SoundCoin0);
}
}  // namespace

void Human::StartReaction(short hitType) {
  Status& s = *status;
  s.hitType = hitType;
  switch (hitType) {
    case HitStumble:
      s.movestate = MoveWalk;
      s.count = kStumbleFrames;
      s.takeType = TakeNone;
      s.holdStatus = nullptr;
      s.takeStatus = nullptr;
      break;
    case HitDown: lieDown(*this); break;
    case HitDefeated:
      s.count = kDefeatFrames;
      score(s, -kDefeatPoints);
      break;
    case HitDefeatedWait:
    case HitRollForward:
    case HitRollBack:
    case HitRollNear:
    case HitRollFar: s.count = kShortFrames; break;
    case HitVanish: vanish(*this); break;
    case HitDazed: s.count = kDazeFrames; break;
    default: break;
  }
}
