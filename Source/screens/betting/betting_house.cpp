// The betting house of the arena: one frame in its fixed order, the first frame of a visit,
// the member whose turn it is, the entry work of a step and the pad values of the frame.
#include "screens/betting/betting_house.h"

#include <cstddef>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/betting_steps.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"

namespace {

constexpr int kFarewellLine = 7;

int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A flag of the story; a number past the end grows the flags first and reads clear.
bool storyFlag(CScreenStage& s, int flag) {
  if (flag < 0) return false;
  const std::size_t f = static_cast<std::size_t>(flag);
  if (f >= s.eventFlags.size()) s.eventFlags.resize(f + 1, false);
  return s.eventFlags[f];
}

bool allSet(CScreenStage& s, const std::vector<std::int16_t>& flags) {
  for (std::int16_t f : flags)
    if (!storyFlag(s, f)) return false;
  return true;
}

// The family types of the done family processes that hold and are marked for the arena.
void listArenaFamilyTypes(CScreenStage& s) {
  const std::size_t n = s.processKinds.size();
  for (std::size_t p = 0; p < n; ++p) {
    if (p >= s.processDone.size() || !s.processDone[p]) continue;
    bool holds = p >= s.processSetFlags.size() || allSet(s, s.processSetFlags[p]);
    if (!holds && p < s.processSecondFlags.size() && !s.processSecondFlags[p].empty())
      holds = allSet(s, s.processSecondFlags[p]);
    if (!holds || s.processKinds[p] != ProcessKindFamilies || p >= s.processParams.size()) continue;
    const int type = s.processParams[p];
    if (type < 0 || static_cast<std::size_t>(type) >= s.familyTypeNumbers.size()) continue;
    const std::vector<int>& numbers = s.familyTypeNumbers[static_cast<std::size_t>(type)];
    if (numbers.size() > 2 && numbers[2] == 1) s.listedFamilyTypes.push_back(type);
  }
}

}  // namespace

void BettingMoveStagePictures(CScreenStage& s, bool aside) {
  struct Handles {
    HDC *back, *object, *objectMask;
    HBITMAP *backBitmap, *objectBitmap, *objectMaskBitmap;
    BITMAP *backInfo, *objectInfo;
  };
  Handles story{&s.savedStageBackDC,     &s.savedStageObjectDC,     &s.savedStageObjectMaskDC,
                &s.savedStageBackBitmap, &s.savedStageObjectBitmap, &s.savedStageObjectMaskBitmap,
                &s.savedStageBackInfo,   &s.savedStageObjectInfo};
  Handles shown{&s.stageBackDC,       &s.stageObjectDC,         &s.stageObjectMaskDC, &s.stageBackBitmap,
                &s.stageObjectBitmap, &s.stageObjectMaskBitmap, &s.stageBackInfo,     &s.stageObjectInfo};
  const Handles& from = aside ? shown : story;
  const Handles& to = aside ? story : shown;
  *to.back = *from.back;
  *to.object = *from.object;
  *to.objectMask = *from.objectMask;
  *to.backBitmap = *from.backBitmap;
  *to.objectBitmap = *from.objectBitmap;
  *to.objectMaskBitmap = *from.objectMaskBitmap;
  *to.backInfo = *from.backInfo;
  *to.objectInfo = *from.objectInfo;
  *from.back = *from.object = *from.objectMask = nullptr;
  *from.backBitmap = *from.objectBitmap = *from.objectMaskBitmap = nullptr;
}

void CScreenStage::RunBetting() {
  if (firstFrame) OpenBettingHouse();
  FindCurrentMember();
  if (justOpened) EnterBettingStep();
  RunBettingStep(GatherBettingButtons());
  DrawBettingBackground();

  // First layer, by the step the handler left.
  if ((step == BetStateGreeting && !justOpened) || (step >= BetStateWinPick && step <= BetStateWinFull) ||
      step == BetStateTipster) {
    DrawMatchCard();
    if (step >= BetStateWinPick && step <= BetStateWinFull) DrawTickets();
    if (step == BetStateTipster) DrawTipsterPanel(backBufferDC);
  } else if (step == BetStateMenu || (step >= BetStateTicketList && step <= BetStateFarewell)) {
    DrawBettingMenu();
    if (step == BetStateTicketList) DrawTickets();
    if (step == BetStateSettle && !justOpened) DrawSettlement();
  } else if (step >= BetStatePairPick && step <= BetStatePairFull) {
    DrawTickets();
  }

  // Second layer: the house and its people, or the tipster being heard.
  if (step == BetStateMenu || (step >= BetStateTicketList && step <= BetStateFarewell && step != BetStateSettle))
    DrawBettingScene();
  else if (step == BetStateTipster)
    DrawTipsterPicture(backBufferDC);
  FinishBettingFrame();
}

void CScreenStage::OpenBettingHouse() {
  tipsterNum = tipsterExtra ? 5 : 4;
  betTicketCodes.clear();
  betTicketAmounts.clear();
  listArenaFamilyTypes(*this);

  // The fifth tipster stands in the scene; without a row of townsfolk there is none.
  bookmakerFigure = MakeNeutralChara(*this, 0, 0, 0, 0, 0, 0, 1);
  if (bookmakerFigure) sceneCharas.push_back(bookmakerFigure);

  // The story steps aside; whatever an earlier visit left behind goes first.
  delete savedStage;
  savedStage = stage;
  stage = nullptr;
  for (Chara* c : savedCharas) delete c;
  savedCharas = charas;
  charas.clear();
  for (COMAction* a : savedComActions) delete a;
  savedComActions = comActions;
  comActions.clear();
  delete savedBack;
  savedBack = scenery;
  scenery = nullptr;
  BettingMoveStagePictures(*this, true);

  const std::size_t members = static_cast<std::size_t>(BettingPartySize(*this));
  betTicketCodes.resize(members);
  betTicketAmounts.resize(members);
  tipsterKinds.assign(tipsterNum, 0);
  tipsterPicks.assign(tipsterNum, {});
  pageNo = 0;
  firstFrame = 0;
}

// The set-aside character of the member in turn; none matching leaves nobody to buy.
void CScreenStage::FindCurrentMember() {
  Chara* found = nullptr;
  for (Chara* c : savedCharas)
    if (c && c->status && c->status->side == operatingPlayer + 1) found = c;
  currentChara = found;
}

void CScreenStage::EnterBettingStep() {
  MenuDeleteWindows(messageWindows);
  MenuDeleteWindows(talkLines);
  switch (step) {
    case BetStateGreeting: MakeMatchCard(); break;
    case BetStatePairAmount:
    case BetStateTicketList: break;
    case BetStateSettle: SettleTickets(); break;
    case BetStateSettleDone: CloseArenaMatch(); break;
    case BetStateQuitConfirm: AskBettingQuit(); break;
    case BetStateFarewell: BettingHostessLine(*this, kFarewellLine, false); break;
    default:
      if (step >= BetStateMenu && step <= BetStateBuildMatch) SetUpBettingTalk();
      break;
  }
  if (countdowns.empty()) countdowns.resize(1, 0);
  countdowns[0] = MessageFrames(messageSpeed);
  justOpened = 0;
}

// A player's own pad as it stands; for a companion the first player showing anything, by sign.
FacilityPad CScreenStage::GatherBettingButtons() {
  FacilityPad pad;
  const int players = playerNum < static_cast<int>(inputs.size()) ? playerNum : static_cast<int>(inputs.size());
  if (operatingPlayer >= 0 && operatingPlayer < playerNum) {
    if (operatingPlayer >= players || !inputs[static_cast<std::size_t>(operatingPlayer)]) return pad;
    const Inputconvert& in = *inputs[static_cast<std::size_t>(operatingPlayer)];
    return FacilityPad{in.xPush, in.yPush, in.xHold, in.yHold, in.punchPush, in.kickPush, in.selectPush, in.startPush};
  }
  for (int p = 0; p < players; ++p) {
    const Inputconvert* in = inputs[static_cast<std::size_t>(p)];
    if (!in) continue;
    pad = FacilityPad{static_cast<short>(sign(in->xPush)),    static_cast<short>(sign(in->yPush)),
                      static_cast<short>(sign(in->xHold)),    static_cast<short>(sign(in->yHold)),
                      static_cast<short>(in->punchPush > 0),  static_cast<short>(in->kickPush > 0),
                      static_cast<short>(in->selectPush > 0), static_cast<short>(in->startPush > 0)};
    if (pad.pushX || pad.pushY || pad.holdX || pad.holdY || pad.buttonA || pad.buttonB || pad.select || pad.start)
      return pad;
  }
  return FacilityPad{};
}
