// Starting story play: the players' fighters and the hand-over to the stage start.
#include "play/play_start.h"

#include <algorithm>
#include <cstddef>

#include "chara/human.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/party.h"

namespace {

// The fighter from here on reads player `player`'s pad instead of its own.
void GivePlayerPad(CScreenStage& s, Human& h, int player) {
  const auto slot = static_cast<std::size_t>(player - 1);
  // Without a pad in that slot the fighter keeps its own converter, and its playerNumber is left
  // as it was made.
  if (slot >= s.inputs.size() || !s.inputs[slot]) return;
  // The fighter's own converter is freed before the pointer is replaced, since nothing else here
  // would release it. From then on the fighter shares the object held in inputs.
  delete h.inputconvert;
  h.inputconvert = s.inputs[slot];
  h.status->playerNumber = static_cast<short>(player);
}

// The fighter a player plays in the story: the character itself, never a stand-in.
Human* MakeStoryPlayer(CScreenStage& s, int chara, int player) {
  short stats[10];
  // A negative number becomes a huge size_t in the cast, so it fails the name check as well.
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
  // Only the first eight stats are copied as a block; spirit and life are read from the same array
  // by their own indices.
  std::copy(stats, stats + 8, u.stats);
  u.spirit = stats[StatSpirit];
  u.life = stats[StatStamina];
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

}  // namespace

bool StartStoryPlay(CScreenStage& s, const std::vector<int>& mainCharas) {
  // At most four players: a list of six yields fighters for its first four entries.
  const int n = static_cast<int>(std::min<std::size_t>(mainCharas.size(), 4));
  if (n == 0) return false;
  while (s.parties.size() < static_cast<std::size_t>(n)) s.parties.push_back(new Party());
  std::vector<Human*> made;
  for (int k = 0; k < n; ++k) {
    Human* h = MakeStoryPlayer(s, mainCharas[static_cast<std::size_t>(k)], k + 1);
    // All or none: the fighters stay in the local list until each one is made, so a failure on the
    // third frees the first two and leaves charas and the screen mode untouched.
    if (!h) {
      DeleteAll(made);
      return false;
    }
    Status& st = *h->status;
    // The purse points into the party's own money, so party k must outlive the fighter of side k +
    // 1.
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
  // Only the first n slots are overwritten; with two players, slots 2 and 3 keep their values.
  for (int k = 0; k < n; ++k) s.mainCharas[static_cast<std::size_t>(k)] = mainCharas[static_cast<std::size_t>(k)];
  // Flags whose count already matches are kept as they are; otherwise all are cleared.
  if (s.processDone.size() != s.processKinds.size()) s.processDone.assign(s.processKinds.size(), false);
  // The players go in front of whatever the list holds, in player order.
  s.charas.insert(s.charas.begin(), made.begin(), made.end());
  // No stage yet: the first area counts as another stage and brings its card.
  delete s.stage;
  s.stage = nullptr;
  s.exitRequesters.clear();
  // With this at 0, DecideFightEnd can start the losing sequence anew instead of sending the
  // players home at once.
  s.loseState = 0;
  s.screenMode = ScreenModeStageStart;
  s.stageStartStep = 0;
  return true;
}
