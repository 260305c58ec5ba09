// The home base's carried-object selection: what each player carries out.
#include "screens/party/weapon_select.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "screens/party/carry_kinds.h"
#include "screens/party/selection_frame.h"

namespace {

constexpr int kGoneX = -44;
constexpr int kEntryX = 640;

int placeOf(int p) { return 176 + 80 * p; }

void openScreen(CScreenStage& s) {
  SelectionOpenLine(s, "もっていく　ぶきを　えらんでください心");
  s.justOpened = 0;
  s.subCursor = 0;
  s.cursor = 0;
  const auto players = static_cast<std::size_t>(s.playerNum > 0 ? s.playerNum : 0);
  s.slotChoices.assign(players, 0);
  s.slotFigureX.clear();
  s.memberGestures.clear();
  s.carryChoices.assign(players, 0);
  s.entryCarryTypes.assign(players, 0);
  for (std::size_t i = 0; i < s.charas.size(); ++i) {
    const Status& st = *s.charas[i]->status;
    if (st.playerNumber < 1 || static_cast<std::size_t>(st.playerNumber) > players) continue;
    s.slotChoices[static_cast<std::size_t>(st.playerNumber - 1)] = static_cast<int>(i);
    s.entryCarryTypes[static_cast<std::size_t>(st.playerNumber - 1)] = st.carryType;
  }
  for (std::size_t p = 0; p < players; ++p) {
    s.slotFigureX.push_back(placeOf(static_cast<int>(p)));
    s.memberGestures.push_back(FigureChoosing);
  }
  s.step = 0;
  s.operatingPlayer = 0;
}

void startSound() {
  if (g_effectSounds[SoundStart]) g_effectSounds[SoundStart]->Play(false);
}

// One player's own pad: a choice wraps round the seven, punch confirms, kick takes the
// confirmation back.
void choose(CScreenStage& s, int p, const Inputconvert& pad) {
  const auto u = static_cast<std::size_t>(p);
  int& state = s.memberGestures[u];
  int& choice = s.carryChoices[u];
  if (state == FigureChoosing) {
    if (pad.xPush > 0 || pad.xPush < 0) {
      choice = (choice + (pad.xPush > 0 ? 1 : CarryChoiceCount - 1)) % CarryChoiceCount;
      MenuSelectSound();
    }
    if (pad.punchPush > 0) {
      state = FigureConfirmed;
      startSound();
    }
  } else if (state == FigureConfirmed && pad.kickPush > 0) {
    state = FigureCancelled;
    s.step = 0;
    MenuSelectSound();
  }
}

// A choosing figure walks back to its place; a confirmed one walks off, a cancelled one
// walks off and comes back in from the right.
void moveFigure(CScreenStage& s, int p) {
  const auto u = static_cast<std::size_t>(p);
  int& x = s.slotFigureX[u];
  int& state = s.memberGestures[u];
  if (state == FigureChoosing) {
    if (x > placeOf(p)) x = x - 2 > placeOf(p) ? x - 2 : placeOf(p);
    if (x <= kGoneX) x = kEntryX;
    return;
  }
  if (state == FigureCancelled) s.step = 0;
  if (x > kGoneX) {
    x -= 4;
  } else if (state == FigureCancelled) {
    state = FigureChoosing;
    x = kEntryX;
  }
}

bool listsFit(const CScreenStage& s) {
  const auto players = static_cast<std::size_t>(s.playerNum > 0 ? s.playerNum : 0);
  return s.slotChoices.size() == players && s.slotFigureX.size() == players && s.memberGestures.size() == players &&
         s.carryChoices.size() == players && s.entryCarryTypes.size() == players && players <= s.inputs.size();
}

void finish(CScreenStage& s) {
  WeaponHandOut(s);
  SelectionReturnHome(s);
  s.memberGestureTimers.assign(static_cast<std::size_t>(SelectionSlotCount(s)), 0);
  SelectionResetHome(s);
}

}  // namespace

void CScreenStage::RunWeaponSelect() {
  // 1. First frame: the opening line, the figures in their places and every choice on 0.
  if (justOpened) openScreen(*this);
  // 2. Start of the first player with a press ends the selection for everyone.
  const bool start = MenuReadInput(*this, false).start != 0;
  currentChara = SelectionPageChara(*this);
  // 3. It ends once all have confirmed and walked off, unless a player still chooses.
  step = 1;
  for (int x : slotFigureX)
    if (x > -40) step = 0;
  if (listsFit(*this)) {
    for (int p = 0; p < playerNum; ++p) {
      if (inputs[static_cast<std::size_t>(p)]) choose(*this, p, *inputs[static_cast<std::size_t>(p)]);
      if (start) step = 1;
    }
    for (int p = 0; p < playerNum; ++p) moveFigure(*this, p);
  }
  if (step == 1) finish(*this);
  // 4. The frame: title, lines, and the players' figures until the way out.
  MenuSlidePage(*this);
  MenuFrameBegin(*this);
  MenuTitle(*this, "心　ぶき　せんたく　心", 224);
  MenuMessageLine(*this);
  MenuDrawMessageWindows(*this);
  if (screenMode == ScreenModeWeaponSelect) WeaponDrawPlayers(*this);
  MenuFrameEnd(*this, false);
}
