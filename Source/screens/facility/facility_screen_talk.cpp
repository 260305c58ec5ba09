// The facility screen's shared pieces: the pad values of a frame, the host's lines, the
// talk-step test and the way back to the stage.
#include <cstddef>
#include <string>

#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {

short Sign(short v) { return static_cast<short>(v > 0 ? 1 : v < 0 ? -1 : 0); }
short Pressed(short v) { return static_cast<short>(v >= 1 ? 1 : 0); }

bool AnyInput(const Inputconvert& in) {
  return in.xPush || in.yPush || in.xHold || in.yHold || in.punchPush >= 1 || in.kickPush >= 1 || in.selectPush >= 1 ||
         in.startPush >= 1;
}

}  // namespace

FacilityPad CScreenStage::ReadFacilityPad(bool ownPad) {
  FacilityPad pad;
  // A companion has no pad of its own: whoever of the players touches theirs first serves it.
  if (operatingPlayer >= playerNum) ownPad = false;
  if (ownPad) {
    const auto i = static_cast<std::size_t>(operatingPlayer);
    if (operatingPlayer >= 0 && i < inputs.size() && inputs[i]) {
      const Inputconvert& in = *inputs[i];
      pad = {in.xPush, in.yPush, in.xHold, in.yHold, in.punchPush, in.kickPush, in.selectPush, in.startPush};
    }
  } else {
    for (int p = 0; p < playerNum && static_cast<std::size_t>(p) < inputs.size(); ++p) {
      const Inputconvert* in = inputs[static_cast<std::size_t>(p)];
      if (!in || !AnyInput(*in)) continue;
      pad = {Sign(in->xPush),        Sign(in->yPush),       Sign(in->xHold),         Sign(in->yHold),
             Pressed(in->punchPush), Pressed(in->kickPush), Pressed(in->selectPush), Pressed(in->startPush)};
      break;
    }
  }
  facilitySelect = pad.select;
  return pad;
}

bool CScreenStage::TalkStepDone(const FacilityPad& pad) {
  // Held directions do not count: a key kept down from the step before moves nothing on.
  if (pad.pushX || pad.pushY || pad.buttonA || pad.buttonB || pad.select || pad.start) return true;
  return countdowns.empty() || countdowns[0] == 0;
}

void CScreenStage::MakeHostLine(const std::string& host, int line) {
  std::string text = host + "「" + ShopLineText(line);
  std::string second;
  FormatSpeechLine(text, second, host, token);
  messageWindows.push_back(new SpeakChara(MenuWhiteFont(*this), text, second));
}

std::string CScreenStage::ShopLineText(int line) const {
  // A line the table does not have reads as empty.
  const Speech* shop = speeches.size() > SpeechShop ? speeches[SpeechShop] : nullptr;
  if (!shop || line < 0 || static_cast<std::size_t>(line) >= shop->texts.size()) return std::string();
  return shop->texts[static_cast<std::size_t>(line)];
}

void CScreenStage::LeaveFacility() {
  screenMode = ScreenModePlay;
  hudPage = 0;
  hudPageX = 0;
  memberGestures.clear();
  memberGestureTimers.clear();
  MenuDeleteWindows(messageWindows);
  ReplaceStageMusic(*this, music, "Stage", stageNo);
  // A family fight goes on to its own music; without one loaded the stage's plays.
  if (familyBattle && battleMusic)
    battleMusic->Play(true);
  else if (music)
    music->Play(true);
}
