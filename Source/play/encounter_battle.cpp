// The start of a family battle: the talk positions of every member, the members at the
// stage's boss point, the battle music and the talk state of the battle.
#include <cstddef>
#include <cstdlib>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/sound.h"
#include "play/encounter_skills.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "story/family.h"

namespace {

constexpr int kRoleLeader = 1;
constexpr std::size_t kBossSlots = 4;

// Entry j of `pos` becomes the index of the first code of `lines` said by slot j.
void firstLines(std::vector<int>& pos, const std::vector<int>& lines, std::size_t n, int fill) {
  pos.assign(n, fill);
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] >= 0 && static_cast<std::size_t>(TalkCode{lines[i]}.slot()) == j) {
        pos[j] = static_cast<int>(i);
        break;
      }
}

template <class T>
const T* rowOf(const std::vector<T>& table, int r) {
  return r >= 0 && static_cast<std::size_t>(r) < table.size() ? &table[static_cast<std::size_t>(r)] : nullptr;
}

// Story character `o` as a member of the battling family on side `side`: looks, style
// and techniques of its stand-in `c`, the status base of `o` itself.
Human* makeMember(CScreenStage& s, int o, int c, short side) {
  short stats[10];
  const auto* row = rowOf(s.charaData, c);
  if (!StoryCharaStats(s, o, c, stats) || !row || !rowOf(s.charaNames, c)) return nullptr;
  StoryHumanSetup u;
  u.name = s.charaNames[static_cast<std::size_t>(c)];
  u.side = side;
  u.comStyle = (*row)[StoryCharaComStyle];
  u.faceRow = (*row)[StoryCharaFace];
  u.storyCharaId = c;
  u.money = (*row)[StoryCharaMoney];
  for (int k = 0; k < 8; ++k) u.stats[k] = stats[k];
  u.spirit = stats[StatSpirit];
  u.life = stats[StatStamina];
  if (const auto* t = rowOf(s.charaTechniques, c)) u.techniques = *t;
  u.clothesRow = (*row)[StoryCharaClothesColor];
  u.skinRow = (*row)[StoryCharaSkinColor];
  u.lineRow = (*row)[StoryCharaLineColor];
  u.eyeRow = (*row)[StoryCharaEyeColor];
  u.panelIndex = static_cast<short>(3 - side);
  return MakeStoryHuman(s, u);
}

// The BOSSPOINT row farthest from the middle of the screen; ties keep the lower row.
int farthestBossRow(const CScreenStage& s) {
  const double sceneryX = s.scenery ? s.scenery->status->screenX : 0.0;
  const int q = static_cast<int>((304 - sceneryX) / 16);
  int best = 0;
  int bestDistance = -1;
  for (std::size_t i = 0; i < s.stage->bossPointCol.size(); ++i) {
    if (s.stage->bossPointCol[i].empty()) continue;
    const int d = std::abs(s.stage->bossPointCol[i][0] - s.stage->outsideLeft - q);
    if (d > bestDistance) best = static_cast<int>(i), bestDistance = d;
  }
  return best;
}

}  // namespace

void CScreenStage::EncounterBattleStart(Family& f) {
  if (!stage) return;
  const std::size_t n = f.memberCharas.size();
  // 1-3. Where each member's lines start, and the talk state of each.
  firstLines(firstLinePos, f.typeColumn8, n, 0);
  firstLines(secondLinePos, f.typeColumn10, n, -1);
  firstLines(yesLinePos, f.typeColumn13, n, 0);
  firstLines(noLinePos, f.typeColumn14, n, 0);
  firstLines(victoryLinePos, f.typeColumn7, n, 0);
  firstLines(choiceLinePos, f.typeColumn9, n, -1);
  talkStates.assign(n, 0);
  choiceAnswer = 1;
  // 4. The members in order on sides -1, -2, ...: slot m stands on side -(m + 1). A member
  // whose rows are missing stays away and counts as gone.
  for (std::size_t m = 0; m < n; ++m) {
    const auto side = static_cast<short>(-static_cast<int>(m) - 1);
    const int o = f.memberCharas[m];
    const int c = SubstituteMainChara(o, mainCharas);
    Human* h = makeMember(*this, o, c, side);
    membersPresent.push_back(h != nullptr);
    if (!h) continue;
    charas.push_back(h);
    Status& st = *h->status;
    if (const auto* skills = rowOf(charaListB, c))
      for (std::uint8_t v : *skills) GiveHandicapSkill(st, v);
    if (const auto* skills = rowOf(charaListC, c); skills && g_difficulty > 3)
      for (std::uint8_t v : *skills) GiveHandicapSkill(st, v);
    h->EnterStage(stage->mapWidth, stage->mapDepth);
    if (m < f.typeColumn1.size() && f.typeColumn1[m] == kRoleLeader) st.invulnerable = true;
    // A fifth member and later take the boss slots again from the first.
    st.side = static_cast<short>(-static_cast<int>(m % kBossSlots) - 1);
    stage->PlaceAtBossPoint(&st, farthestBossRow(*this));
    st.side = side;
    COMAction* com = MakeController(*this, h);
    comActions.push_back(com);
    com->ChooseWeapon();
    st.neutral = true;
  }
  // 5. The battle runs to its own music from the start of the piece.
  familyBattle = 1;
  if (music) music->Stop();
  if (battleMusic) battleMusic->Play(true);
  familyProgress = 0;
  battleStarted = 1;
  f.encounter = f.talked ? 2 : 1;
}
