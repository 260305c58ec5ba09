// Techniques 0 to 25: what starting each one sets, the events their timelines share and
// the choice of the family that runs the current frame.
#include "chara/human_technique_0_25.h"

#include "chara/chara_sound.h"
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"

namespace {
constexpr int kGlideTechnique = 156;  // taught by twenty hyper guards in the air
constexpr int kGlidePoint = 12;       // the specialPoint entry that counts them
constexpr int kGlideGuards = 20;

// The かいしんすきる roll: one start in five, or every start under the boost, hits half again as hard.
bool knows(const std::vector<unsigned char>& list, int n) {
  return n < static_cast<int>(list.size()) && list[static_cast<std::size_t>(n)] != 0;
}

// A side fighter outside duels learns the glide chop from twenty hyper guards in a row, each begun in the air.
void learnFromHyperGuard(Status& s) {
  if (g_duelActive || s.side <= 0 || knows(s.learnedTechniques, kGlideTechnique)) return;
  if (s.specialPoint.size() <= kGlidePoint) return;
  short& point = s.specialPoint[kGlidePoint];
  point = Technique0to25::Airborne(s) ? static_cast<short>(point + 1) : 0;
  if (point != kGlideGuards) return;
  if (s.techniques.size() > kGlideTechnique) s.techniques[kGlideTechnique] = 2;
  if (s.learnedTechniques.size() > kGlideTechnique) s.learnedTechniques[kGlideTechnique] = 2;
  s.newTechnique = kGlideTechnique;
  CharaPlaySound(s, SoundUp);
}

struct StartRow {
  short attackType;
  int count;  // -1 keeps the count
  int sound;  // -1 for none
};
constexpr StartRow kStartRows[] = {
    {100, 18, -1},
    {-100, 18, -1},
    {101, 18, -1},
    {102, 18, -1},
    {103, 18, -1},
    {104, 78, -1},
    {-104, 78, -1},
    {105, 0, -1},
    {106, 20, -1},
    {107, 25, -1},
    {108, 24, -1},
    {109, 32, SoundSpecial03},
    {110, 16, SoundSpecial07},
    {111, 38, SoundSpecial12},
    {112, 48, SoundSpecial24},
    {113, 16, -1},
    {114, 24, SoundJump},
    {115, 26, -1},
    {-115, 26, -1},
    {116, 24, -1},
    {117, 20, -1},
    {118, 26, SoundPunch},
    {119, 30, SoundSpecial02},
    {120, 20, SoundWeapon01},
    {121, 22, -1},
    {122, -1, SoundTransfer},
    {123, 62, SoundSpecial06},
    {124, 20, SoundSpecial20},
    {125, 36, SoundSpecial09},
};
}  // namespace

namespace Technique0to25 {

bool BothPress(const Inputconvert* pad) {
  if (!pad) return false;
  return pad->punchHold == 1 && pad->kickHold == 1 && (pad->punchPush == 1 || pad->kickPush == 1);
}
}  // namespace Technique0to25

bool TechniqueStartRow0to25(Human& h, int attackType) {
  Status& s = *h.status;
  const StartRow* row = nullptr;
  for (const StartRow& r : kStartRows) {
    if (r.attackType == attackType) row = &r;
  }
  if (!row) return false;
  if (attackType == -(AttackTechniqueBase) || attackType == AttackTechniqueBase + 2) TimelineCriticalRoll(s);
  bool guarding = s.attackType == AttackTechniqueBase + 8 || s.attackType == -(AttackTechniqueBase + 8);
  int previousCount = s.count;
  if (row->count >= 0) s.count = row->count;
  int sound = row->sound;
  switch (attackType) {
    case AttackTechniqueBase + 3:
      if (++s.comboStep > 3) s.comboStep = 0;
      break;
    case AttackTechniqueBase + 5: s.techniqueCount = 3; break;
    case AttackTechniqueBase + 8:
      learnFromHyperGuard(s);
      // Started again mid-guard: the count goes back without a second sound.
      if (!(guarding && previousCount > 2)) sound = SoundSpecial11;
      break;
    case AttackTechniqueBase + 23: s.hitType = 0; break;
    case AttackTechniqueBase + 24:
      s.runTime = 8;
      s.preserveCount = 32;
      s.pullStart = true;
      break;
    case AttackTechniqueBase + 25:
      s.actionStart = true;
      s.movestate = s.movestate == MoveRun || s.movestate == MoveRunLand ? MoveRunJump : MoveJump;
      break;
    default: break;
  }
  if (sound >= 0) CharaPlaySound(s, sound);
  return true;
}

bool TechniqueFrame0to25(Human& h) {
  namespace t = Technique0to25;
  return t::StrikeFrame(h) || t::HoldFrame(h) || t::JumpFrame(h) || t::ArtFrame(h);
}
