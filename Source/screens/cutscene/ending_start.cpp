// The ending's first frame: the clear recorded, the 640 x 480 scene surface, the cleared
// game reset, the voices of the ending's lines, the cast with three bystanders, and the
// totals file written.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/cutscene/ending_steps.h"
#include "screens/total_save.h"
#include "story/special_effects.h"

namespace {

constexpr int kFixedCompanions[3] = {3, 1, 44};
constexpr int kRandomCompanions = 3;
constexpr int kFirstFigureTurned = 4;
constexpr int kSceneWidth = 640, kSceneHeight = 480;

// The cleared party's companions: neither a main character nor a fixed companion, nor 59.
std::vector<int> castCandidates(const CScreenStage& s) {
  std::vector<int> left = {1, 3, 44, 59};
  for (std::size_t j = 0; j < 4 && j < s.mainCharas.size(); ++j) left.push_back(s.mainCharas[j]);
  std::vector<int> out;
  for (Chara* c : s.partyCharas) {
    if (!c || !c->status) continue;
    const int id = c->status->storyCharaId;
    bool drop = false;
    for (int l : left) drop = drop || id == l;
    if (!drop) out.push_back(id);
  }
  return out;
}

void makeSceneSurface(CScreenStage& s) {
  if (s.endingSceneDC) DeleteDC(s.endingSceneDC);
  if (s.endingSceneBitmap) DeleteObject(reinterpret_cast<HGDIOBJ>(s.endingSceneBitmap));
  s.endingSceneDC = nullptr;
  s.dibBits = nullptr;
  g_bitmapHeader32.biWidth = kSceneWidth;
  g_bitmapHeader32.biHeight = kSceneHeight;
  s.endingSceneBitmap = CreateDIBSection(g_hDC, reinterpret_cast<const BITMAPINFO*>(&g_bitmapHeader32), DIB_RGB_COLORS,
                                         &s.dibBits, nullptr, 0);
  // A failed surface draws nothing; a new one starts black.
  if (!s.endingSceneBitmap) return;
  s.endingSceneDC = CreateCompatibleDC(nullptr);
  SelectObject(s.endingSceneDC, reinterpret_cast<HGDIOBJ>(s.endingSceneBitmap));
  if (s.dibBits) std::memset(s.dibBits, 0, static_cast<std::size_t>(kSceneWidth) * kSceneHeight * 4);
  s.endingSceneInfo.bmWidth = kSceneWidth;
  s.endingSceneInfo.bmHeight = kSceneHeight;
}

// Voices n of the two tables, each slot's old sound freed; the tables grow to hold them.
void loadVoices(CScreenStage& s, std::vector<EffectSound*>& table, const char* pattern, int first, int last) {
  if (table.size() < static_cast<std::size_t>(last) + 1) table.resize(static_cast<std::size_t>(last) + 1, nullptr);
  for (int n = first; n <= last; ++n) {
    char path[100];
    std::snprintf(path, sizeof path, pattern, n);
    s.pathBuffer = path;
    ReplaceVoiceSound(table[static_cast<std::size_t>(n)], new EffectSound(path));
  }
}

// Cast member c from its own row, at rest, techniques whole; null (logged) when its row
// is missing.
Human* makeCastMember(CScreenStage& s, int c) {
  StoryHumanSetup u;
  Human* h = StoryCharaSetup(s, c, c, u) ? MakeStoryHuman(s, u) : nullptr;
  if (!h) plat::LogOnce("ending: cast member " + std::to_string(c) + " is no story character");
  return h;
}

}  // namespace

std::vector<int> CScreenStage::ChooseEndingCast(const std::vector<int>& candidates) {
  // 1. and 2. The four main characters, then the fixed companions through the slot chain.
  std::vector<int> cast;
  for (std::size_t j = 0; j < 4; ++j) cast.push_back(j < mainCharas.size() ? mainCharas[j] : MainCharaStandIns[j]);
  for (int fixed : kFixedCompanions) cast.push_back(SubstituteMainChara(fixed, mainCharas));

  // 3. Up to three companions of the cleared party, drawn without repeats. The draw runs
  // on the distinct values only, so a damaged party holding one twice cannot hang it.
  std::vector<int> pool;
  for (int c : candidates) {
    bool seen = false;
    for (int p : pool) seen = seen || p == c;
    if (!seen) pool.push_back(c);
  }
  const std::size_t wanted = pool.size() < kRandomCompanions ? pool.size() : kRandomCompanions;
  std::vector<int> picked;
  while (picked.size() < wanted) {
    randomIndex = plat::RandBelow(static_cast<int>(pool.size()));
    const int c = pool[static_cast<std::size_t>(randomIndex)];
    bool seen = false;
    for (int p : picked) seen = seen || p == c;
    if (!seen) picked.push_back(c);
  }
  cast.insert(cast.end(), picked.begin(), picked.end());
  return cast;
}

void CScreenStage::StartEnding() {
  // 1. The clear, recorded.
  g_gameCleared = true;
  endingPrevBest = g_bestClearDifficulty;
  if (g_lowestDifficulty > g_bestClearDifficulty) g_bestClearDifficulty = g_lowestDifficulty;
  if (g_lowestDifficulty > g_bestSoloClearDifficulty && g_soloPlay) g_bestSoloClearDifficulty = g_lowestDifficulty;

  // 2. The challenge of the closing line, by the party's size.
  unsigned char size = static_cast<unsigned char>(partyCharas.size());
  while (size >= 14) size = static_cast<unsigned char>(size - 14);
  endingChallengeTip = size;

  // 3. to 5. The surface, the candidates and the cleared game's flags taken before the
  // reset, which empties them.
  makeSceneSurface(*this);
  const std::vector<int> candidates = castCandidates(*this);
  MergeEventFlags(totalSwitches, eventFlags);
  ResetStoryForEnding();
  // The card starts afresh, whatever the stage's intro card left.
  step = EndingStepNarrator;
  introLeaving = introLineShown = 0;
  introExitCount = 0;

  // 6. and 7. The voices of the ending's lines, then the four naming entries.
  loadVoices(*this, g_qelvornteiVoices, "Sounds/qelvtei%d.wav", EndingFirstNarratorLine, 13);
  loadVoices(*this, g_eventVoices, "Sounds/event%d.wav", 17, EndingLastEventLine);
  for (int k = 0; k < 4; ++k) namingList.push_back(k);

  // 8. to 10. The cast, each member with its figure entries and its idle controller.
  for (int c : ChooseEndingCast(candidates)) {
    Human* h = makeCastMember(*this, c);
    if (!h) continue;
    const bool turned = static_cast<int>(partyCharas.size()) >= kFirstFigureTurned;
    memberGestures.push_back(0);
    memberGestureTimers.push_back(0);
    slotFigureX.push_back(0);
    figureTurned.push_back(turned ? 1 : 0);
    partyCharas.push_back(h);
    partyComActions.push_back(MakeController(*this, h));
  }

  // 11. and 12. Effects off; bystanders 0 to 2.
  effects.assign(EffectSlotCount, 0);
  for (int i = 0; i < 3; ++i) {
    if (NeutralHuman* n = MakeNeutralChara(*this, i, 0, 0.0, 0.0, 0.0, 0.0, 1)) {
      sceneCharas.push_back(n);
    } else {
      plat::LogOnce("ending: bystander row " + std::to_string(i) + " is missing");
    }
  }

  // 13. to 15.
  familyProgress = 0;
  firstFrame = 0;
  animStep = 0;
  if (g_lowestDifficulty >= 3) endingHard = 1;
  WriteTotalSave();
}
