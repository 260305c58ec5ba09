// The versus set-up screen: one frame, its first entry, the help bubble and the menu input.
#include "screens/versus/duel_setup.h"

#include <cstddef>

#include "chara/status.h"
#include "screen/free_once.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup_frame.h"

namespace {

constexpr int kSaveSlots = 8;

using PageUpdate = void (CScreenStage::*)(const MenuInput&);
using PageDraw = void (CScreenStage::*)();

struct DuelPageFns {
  PageUpdate update;
  PageDraw draw;
};

// Indexed by the page number; the six count pages share one panel.
const DuelPageFns kPages[] = {
    {&CScreenStage::UpdateDuelKind, &CScreenStage::DrawDuelKind},
    {&CScreenStage::UpdateDuelSource, &CScreenStage::DrawDuelSource},
    {&CScreenStage::UpdateDuelMainCharas, &CScreenStage::DrawDuelMainCharas},
    {&CScreenStage::UpdateDuelFamilies, &CScreenStage::DrawDuelFamilies},
    {&CScreenStage::UpdateDuelImportSlot, &CScreenStage::DrawDuelImportSlot},
    {&CScreenStage::UpdateDuelImportCharas, &CScreenStage::DrawDuelImportCharas},
    {&CScreenStage::UpdateDuelFighterNum, &CScreenStage::DrawDuelCounts},
    {&CScreenStage::UpdateDuelPlayerNum, &CScreenStage::DrawDuelCounts},
    {&CScreenStage::UpdateDuelTeamNum, &CScreenStage::DrawDuelCounts},
    {&CScreenStage::UpdateDuelTeamAssign, &CScreenStage::DrawDuelCounts},
    {&CScreenStage::UpdateDuelHub, &CScreenStage::DrawDuelHub},
    {&CScreenStage::UpdateDuelSettings, &CScreenStage::DrawDuelSettings},
    {&CScreenStage::UpdateDuelCharaSelect, &CScreenStage::DrawDuelCharaSelect},
    {&CScreenStage::UpdateDuelStageSelect, &CScreenStage::DrawDuelStageSelect},
    {&CScreenStage::UpdateDuelHandicap, &CScreenStage::DrawDuelHandicap},
    {&CScreenStage::UpdateDuelMatchNum, &CScreenStage::DrawDuelCounts},
    {&CScreenStage::UpdateDuelPlayerAssign, &CScreenStage::DrawDuelCounts},
};

const DuelPageFns* pageOf(int step) {
  if (step < 0 || static_cast<std::size_t>(step) >= sizeof kPages / sizeof kPages[0]) return nullptr;
  return &kPages[step];
}

// Built once per opening from the title: the offered entrants, the save slots' summaries
// and the scratch record of the import.
void firstEntry(CScreenStage& s) {
  g_difficulty = 3;
  s.saveSlot = 0;
  g_duelActive = 1;
  s.importCharaOn.clear();
  s.BuildDuelEntrantLists();
  s.slotNames.resize(kSaveSlots);
  s.slotNumbers.resize(kSaveSlots);
  s.slotNumbers2.resize(kSaveSlots);
  s.importCharaOn.resize(kSaveSlots);
  FreeOne(s.importGearStatus);
  s.importGearStatus = new Status();
  s.ProbeSaveSlots();
  s.ClearMessageWindows();
  s.ClearTalkLines();
  s.firstFrame = 0;
}

}  // namespace

void CScreenStage::RunDuelSetup() {
  // 1. The first pad touched, all eight values from it; the player count does not matter (a
  // set-up of computer fighters only still takes player 1's pad).
  const MenuInput in = MenuReadEveryPad(*this);

  // 2. Opened from the title: the first entry builds what every page reads.
  if (firstFrame) firstEntry(*this);

  // 3. The page's logic; it may change the page or leave the screen, the frame goes on.
  if (const DuelPageFns* page = pageOf(step)) (this->*page->update)(in);

  // 4. to 6. The frame around the page, then the page as it stands now, then the frame end.
  DuelDrawStart(*this);
  if (const DuelPageFns* page = pageOf(step)) (this->*page->draw)();
  DuelDrawEnd(*this);
}

void CScreenStage::ShowDuelHelp(const char* line1, const char* line2) { MenuShowMessage(*this, line1, line2); }
void CScreenStage::ClearMessageWindows() { MenuDeleteWindows(messageWindows); }
void CScreenStage::ClearTalkLines() { MenuDeleteWindows(talkLines); }
