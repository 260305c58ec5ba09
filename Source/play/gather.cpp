// Gathering every free loose object to one fighter, and firing them all at one opponent.
// Practising the gathering with nothing to gather teaches a second technique.
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "play/requests.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace {
constexpr int kPracticeEntry = 5;
constexpr int kPracticeTechnique = 149;
constexpr int kPracticeUses = 50;
constexpr unsigned char kUsable = 2;
constexpr int kFullCharge = 40;
// The stats a fired object carries, scaled by how long the gathering was held.
constexpr int kFiredStats[] = {2, 3, 4, 5, 6, 8};

bool isObject(const Status& s) { return s.charaType >= 2; }

template <class T>
bool hasEntry(const std::vector<T>& list, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < list.size();
}

// One use with nothing to gather counts towards the technique, while the stage's practice
// time runs, for a player's fighter outside duels.
void practise(Status& s) {
  if (g_duelActive || s.side <= 0 || s.charaType != CharaTypeHuman || g_techniqueLearnTimer <= 0) return;
  if (!hasEntry(s.learnedTechniques, kPracticeTechnique) || !hasEntry(s.techniques, kPracticeTechnique)) return;
  if (s.learnedTechniques[kPracticeTechnique] != 0 || !hasEntry(s.specialPoint, kPracticeEntry)) return;
  short& uses = s.specialPoint[kPracticeEntry];
  uses = static_cast<short>(uses + 1);
  if (uses < kPracticeUses) return;
  s.techniques[kPracticeTechnique] = s.learnedTechniques[kPracticeTechnique] = kUsable;
  s.newTechnique = kPracticeTechnique;
  if (EffectSound* up = g_effectSounds[SoundUp]) up->Play(false);
}
}  // namespace

// Only the first tick of the technique takes objects; later ticks just keep them gathered.
void RequestGather(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  if (!s.pullStart) return;
  bool took = false;
  for (std::size_t j = 0; j < charas.size(); ++j) {
    Status& o = *charas[j]->status;
    if (j == i || !isObject(o) || o.holdType != TakeNone || o.objectMark) continue;
    o.hitType = WeaponShot40;
    o.actionStart = true;
    o.holdStatus = &s;
    took = true;
  }
  if (!took) practise(s);
}

// Objects fly from the firer's ground to where the opponent will be; with no opponent the
// aim stays (0, 0, 0) and they drop where they are.
void RequestFire(CScreenStage& screen, std::size_t i) {
  const std::vector<Chara*>& charas = screen.charas;
  Status& s = *charas[i]->status;
  s.targetX = s.targetY = s.targetZ = 0;
  if (const RequestTarget t = RequestControllerTarget(screen, &s); t.status) {
    RequestAimAt(s, *t.status, 4);
  } else {
    auto passes = [&](std::size_t j) {
      return RequestEligible(charas, i, j) && RequestTeamRule(s.side, charas[j]->status->side);
    };
    RequestNearest(charas, i, false, passes, [&](std::size_t j) { return RequestAimAt(s, *charas[j]->status, 4); });
  }
  for (std::size_t j = 0; j < charas.size(); ++j) {
    Status& o = *charas[j]->status;
    if (j == i || !isObject(o) || o.hitType != WeaponShot40 || o.holdStatus != &s) continue;
    o.targetX = s.targetX;
    o.targetY = s.targetY;
    o.targetZ = s.targetZ;
    o.targetGroundZ = s.topographyZ;
    o.hitType = WeaponShot41;
    o.actionPhase = s.movestate;
    for (int k : kFiredStats) o.throwerStats[k] = RequestStat(s, k) * (kFullCharge - s.preserveCount) / kFullCharge;
    o.actionStart = true;
  }
}
