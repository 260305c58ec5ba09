// Starting story play and versus duels: the fighters, the stage and the hand-over to the
// dispatcher.
#include "play/play_start.h"

#include <algorithm>
#include <cstddef>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "play/stage_start_shared.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/party.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"

namespace {

constexpr int kDuelFighterMax = 8;

// The fighter from here on reads player `player`'s pad instead of its own.
void GivePlayerPad(CScreenStage& s, Human& h, int player) {
  const auto slot = static_cast<std::size_t>(player - 1);
  if (slot >= s.inputs.size() || !s.inputs[slot]) return;
  delete h.inputconvert;
  h.inputconvert = s.inputs[slot];
  h.status->playerNumber = static_cast<short>(player);
}

// The fighter a player plays in the story: the character itself, never a stand-in.
Human* MakeStoryPlayer(CScreenStage& s, int chara, int player) {
  short stats[10];
  if (!StoryCharaStats(s, chara, chara, stats) || static_cast<std::size_t>(chara) >= s.charaNames.size())
    return nullptr;
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(chara)];
  StoryHumanSetup u;
  u.name = s.charaNames[static_cast<std::size_t>(chara)];
  u.side = static_cast<short>(player);
  u.comStyle = row[StoryCharaComStyle];
  u.faceRow = row[StoryCharaFace];
  u.storyCharaId = chara;
  u.money = row[StoryCharaMoney];
  std::copy(stats, stats + 8, u.stats);
  u.spirit = stats[8];
  u.life = stats[9];
  if (static_cast<std::size_t>(chara) < s.charaTechniques.size())
    u.techniques = s.charaTechniques[static_cast<std::size_t>(chara)];
  u.clothesRow = row[StoryCharaClothesColor];
  u.skinRow = row[StoryCharaSkinColor];
  u.lineRow = row[StoryCharaLineColor];
  u.eyeRow = row[StoryCharaEyeColor];
  u.panelIndex = static_cast<short>(player - 1);
  Human* h = MakeStoryHuman(s, u);
  if (h) GivePlayerPad(s, *h, player);
  return h;
}

void DeleteAll(std::vector<Human*>& list) {
  for (Human* h : list) delete h;
  list.clear();
}

// The match music: the duel stage's own, else the boss music of a fighter drawn at
// random. It starts with the countdown.
void StartDuelMusic(CScreenStage& s, const std::vector<int>& fighters) {
  if (s.music) s.music->Pause();
  ReplaceStageMusic(s, s.music, "Duel", s.stageNo);
  if (s.music->buffer || fighters.empty()) return;
  s.randomIndex = plat::RandBelow(static_cast<int>(fighters.size()));
  const int chara = fighters[static_cast<std::size_t>(s.randomIndex)];
  if (chara < 0 || static_cast<std::size_t>(chara) >= s.charaData.size()) return;
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(chara)];
  if (row.size() > StoryCharaBossMusic) ReplaceStageMusic(s, s.music, "Boss", row[StoryCharaBossMusic]);
}

// The fighters' mean x at the screen's x 304, unless that shows space beyond the picture.
void CentreDuelCamera(CScreenStage& s) {
  double sum = 0;
  for (Chara* c : s.charas) sum += c->status->x;
  const double m = s.charas.empty() ? 0 : sum / static_cast<double>(s.charas.size());
  const double lowest = 640.0 - std::max(640, s.stageBackInfo.bmWidth);
  s.cameraX = std::clamp(304.0 - m, lowest, 0.0);
}

}  // namespace

bool StartStoryPlay(CScreenStage& s, const std::vector<int>& mainCharas) {
  const int n = static_cast<int>(std::min<std::size_t>(mainCharas.size(), 4));
  if (n == 0) return false;
  while (s.parties.size() < static_cast<std::size_t>(n)) s.parties.push_back(new Party());
  std::vector<Human*> made;
  for (int k = 0; k < n; ++k) {
    Human* h = MakeStoryPlayer(s, mainCharas[static_cast<std::size_t>(k)], k + 1);
    if (!h) {
      DeleteAll(made);
      return false;
    }
    Status& st = *h->status;
    st.purse = &s.parties[static_cast<std::size_t>(k)]->money;
    st.exitStage = st.exitArea = st.exitPoint = 0;
    st.exitFacility = st.exitFacilityParam = -1;
    made.push_back(h);
  }
  g_duelActive = 0;
  g_arenaMatch = 0;
  s.playerNum = n;
  s.comNum = 0;
  if (s.mainCharas.size() < 4) s.mainCharas.resize(4, 0);
  for (int k = 0; k < n; ++k) s.mainCharas[static_cast<std::size_t>(k)] = mainCharas[static_cast<std::size_t>(k)];
  if (s.processDone.size() != s.processKinds.size()) s.processDone.assign(s.processKinds.size(), false);
  s.charas.insert(s.charas.begin(), made.begin(), made.end());
  // No stage yet: the first area counts as another stage and brings its card.
  delete s.stage;
  s.stage = nullptr;
  s.exitRequesters.clear();
  s.loseState = 0;
  s.screenMode = ScreenModeStageStart;
  s.stageStartStep = 0;
  return true;
}

bool StartDuelMatch(CScreenStage& s, int duelStage, const std::vector<int>& fighters, int players) {
  const int n = static_cast<int>(fighters.size());
  if (n == 0 || n > kDuelFighterMax) return false;
  std::vector<Human*> made;
  for (int k = 0; k < n; ++k) {
    Human* h =
        BuildStoryHuman(s, fighters[static_cast<std::size_t>(k)], static_cast<short>(k + 1), static_cast<short>(k));
    if (!h) {
      DeleteAll(made);
      return false;
    }
    if (k < players) GivePlayerPad(s, *h, k + 1);
    made.push_back(h);
  }
  g_duelActive = 1;
  g_duelKind = DuelKindBattle;
  g_arenaMatch = 0;
  s.playerNum = std::clamp(players, 0, n);
  s.duelFighterNum = n;
  s.duelStageIsDuel = 1;
  s.stageNo = duelStage;
  delete s.stage;
  s.stage = new Stage(duelStage, s.areaNo, true, false);
  Stage& st = *s.stage;
  for (Human* h : made) {
    s.charas.push_back(h);
    if (h->status->playerNumber > 0) continue;
    COMAction* a = MakeController(s, h);
    s.comActions.push_back(a);
    a->ChooseWeapon();
  }
  s.LoadStagePictures();
  std::size_t field = st.fieldType < s.consumptionGraphics.size() ? st.fieldType : 0;
  for (Chara* c : s.charas) {
    c->SetGaugeGraphics(&s.consumptionGraphics[field]->sheetDC, &s.consumptionGraphics.back()->sheetDC, &s.systemInfo,
                        &s.damageGraphic->sheetDC, &s.damageGraphic->maskDC, &s.damageGraphic->sheetInfo);
    if (c->status->charaType != CharaTypeHuman) continue;
    c->EnterStage(st.mapWidth, st.mapDepth);
    c->status->outsideLeft = st.outsideLeft;
    st.PlaceAtDuelStandPoint(c->status);
  }
  CentreDuelCamera(s);
  s.BuildStageWeapons();
  s.BuildStageScenery();
  for (Chara* c : s.charas)
    if (c->status->charaType == CharaTypeHuman) c->status->screenX = 304.0;
  s.screenMode = ScreenModePlay;
  s.namingList.clear();
  s.blinkCount = 0;
  s.warpLock = 1;
  s.duelNextPlace = static_cast<unsigned char>(n);
  s.duelCountdown = 64;
  for (SpeakChara* w : s.messageWindows) delete w;
  s.messageWindows.clear();
  StartDuelMusic(s, fighters);
  PlaceStageListener(s);
  return true;
}
