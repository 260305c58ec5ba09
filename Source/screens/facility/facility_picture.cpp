// The picture window of a building: the room, the host with its animation, the home talk's
// speaker, the members' figures, then the bubbles; the animation counters run down after it.
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "platform/mask_blit.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/facility/facility_picture.h"
#include "story/shop_list.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"

namespace {

// A frame of a doubled sheet at its place in the window, mask first.
void drawFrame(CScreenStage& s, HDC sheet, HDC mask, const FacilityFrame& f, int dx = 0, int dy = 0) {
  if (!s.backBufferDC || !sheet || !mask) return;
  // Frames are measured in pixels of the sheet file and the sheets are loaded at double size, so
  // everything but the window's corner (96, 144) is doubled. Card 0, at offset 22, 33 and 3 by 5
  // in size, lands at 140, 210 as 6 by 10.
  plat::MaskedBlt(s.backBufferDC, 96 + 2 * (f.ox + dx), 144 + 2 * (f.oy + dy), 2 * f.w, 2 * f.h, mask, sheet, 2 * f.sx,
                  2 * f.sy);
}

void drawBackdrop(CScreenStage& s) {
  const int id = s.facilityId;
  // The indoor sheet holds three rooms side by side, 128 pixels wide; column 2 starts at x 256.
  const int column = id == FacilityHome || id == FacilityInn || id == FacilityMysteryShop ? 0
                     : id == FacilityGamblingHouse || id == FacilityArena                 ? 2
                                                                                          : 1;
  if (s.backBufferDC && s.indoorDC)
    BitBlt(s.backBufferDC, 96, 144, 128, s.indoorInfo.bmHeight, s.indoorDC, 128 * column, 0, SRCCOPY);
}

// The story character of a due home talk, after the players' own heroes are swapped in; -1 for none.
int homeTalkSpeaker(const CScreenStage& s) {
  const auto p = static_cast<std::size_t>(s.eventProcess);
  // The tests run in this order so that p is used as an index only once it is known to be in
  // range. A process with no entry in processDone counts as not done yet.
  if (s.facilityId != FacilityHome || s.eventProcess < 0 || p >= s.processKinds.size() ||
      s.processKinds[p] != ProcessKindHomeTalk || (p < s.processDone.size() && s.processDone[p]))
    return -1;
  if (s.eventTalkNo < 0 || static_cast<std::size_t>(s.eventTalkNo) >= s.homeTalkData.size()) return -1;
  const int speaker = s.homeTalkData[static_cast<std::size_t>(s.eventTalkNo)];
  if (speaker < 0) return -1;
  // The range is checked after the swap, because drawSpeaker indexes charaData with this result
  // and checks nothing itself.
  const int shown = SubstituteMainChara(speaker, s.mainCharas);
  return shown >= 0 && static_cast<std::size_t>(shown) < s.charaData.size() ? shown : -1;
}

void setColour(RGBQUAD* table, unsigned char index, const std::vector<std::uint8_t>& rgb) {
  // With fewer than three components the sheet keeps the colour it has.
  if (rgb.size() < 3) return;
  table[index].rgbRed = rgb[0];
  table[index].rgbGreen = rgb[1];
  table[index].rgbBlue = rgb[2];
}

// The home talk's speaker stands behind the counter in its own colours.
void drawSpeaker(CScreenStage& s, int speaker) {
  HDC face = !s.faceGraphics.empty() && s.faceGraphics[0] ? s.faceGraphics[0]->sheetDC : nullptr;
  // The body and face sheets get the same four colours, written into their own colour tables,
  // where they stay after the call. A sheet without a full table of 256 entries is left as it is.
  // s.colorTable is just working space here.
  for (HDC sheet : {s.charaActionDC, face}) {
    if (!sheet || GetDIBColorTable(sheet, 0, 256, s.colorTable) != 256) continue;
    setColour(s.colorTable, g_clothesColorIndex, s.hostClothesColor);
    setColour(s.colorTable, g_skinColorIndex, s.hostSkinColor);
    setColour(s.colorTable, g_lineColorIndex, s.hostLineColor);
    setColour(s.colorTable, g_eyeColorIndex, s.hostEyeColor);
    SetDIBColorTable(sheet, 0, 256, s.colorTable);
  }
  const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(speaker)];
  // Faces are stacked 16 pixels apart, so row 3 is read from y 48.
  const int faceRow = row.empty() ? 0 : row[0];
  if (s.backBufferDC && face && s.faceMaskDC)
    plat::MaskedBlt(s.backBufferDC, 144, 146, 32, 16, s.faceMaskDC, face, 0, 16 * faceRow);
  // The body's top, 144 + 2 * 9 = 162, meets the lower edge of the face, 146 + 16. Move one and
  // the other has to follow.
  drawFrame(s, s.charaActionDC, s.charaActionMaskDC, {0, 0, 17, 24, 24, 9});
}

void drawHost(CScreenStage& s) {
  const HostPose pose = FacilityHostPose(s.facilityId, s.animStep, s.animTimer, s.homeSwitch != 0);
  if (s.facilityId == FacilityGamblingHouse)
    for (int k = 0; k < pose.cards; ++k) drawFrame(s, s.subCharacterDC, s.subCharacterMaskDC, FacilityCardFrame(k));
  if (pose.betSound && g_effectSounds[SoundBet]) g_effectSounds[SoundBet]->Play(false);
  // A due home talk puts its speaker in the host's place, even when the pose leaves the counter
  // empty.
  const int speaker = homeTalkSpeaker(s);
  if (speaker >= 0)
    drawSpeaker(s, speaker);
  else if (pose.drawn)
    drawFrame(s, s.subCharacterDC, s.subCharacterMaskDC, pose.frame);
  // The animation moves on whoever was drawn. DrawFacilityPicture counts the timer down after
  // this, so a restart at 116 is first seen as 115.
  if (pose.nextStep >= 0) s.animStep = pose.nextStep;
  if (pose.nextTimer >= 0) s.animTimer = pose.nextTimer;
}

// Members 2 and 4 stand to the right, 3 and 4 in front; the rest where member 1 stands.
void drawFigures(CScreenStage& s) {
  // No gesture list means no figures at all, not standing ones.
  if (s.memberGestures.empty()) return;
  const bool standing = s.facilityId == FacilityHome || s.facilityId == FacilityInn;
  // Sides count from 1 and the gesture lists from 0. Going upwards draws members 3 and 4 last, so
  // they cover those behind them.
  for (int m = 1; m <= s.playerNum + s.comNum; ++m) {
    const auto k = static_cast<std::size_t>(m - 1);
    const int g = k < s.memberGestures.size() ? s.memberGestures[k] : 0;
    const int t = k < s.memberGestureTimers.size() ? s.memberGestureTimers[k] : 0;
    // Gesture 0 gives the standing frame, so gestures do not show at home or in the inn.
    const FacilityFrame f = FacilityGestureFrame(standing ? 0 : g, t);
    const int dx = m == 2 || m == 4 ? 32 : 0, dy = m == 3 || m == 4 ? 20 : 0;
    for (Chara* c : s.charas) {
      if (c->status->side != m) continue;
      c->Recolor();
      drawFrame(s, c->actionDC, c->actionMaskDC, f, dx, dy);
    }
  }
}

void drawBubbles(CScreenStage& s) {
  for (std::size_t j = 0; j < s.speechSlots.size(); ++j) {
    SpeakChara*& slot = s.speechSlots[j];
    if (!slot) continue;
    slot->RevealLine(s.backBufferDC, s.messageSpeed, j != 0, s.panelX);
    // The bubble is drawn once more at 0 before it goes; the emptied slot is then skipped in later
    // frames.
    if (j < s.countdowns.size() && s.countdowns[j] == 0) {
      delete slot;
      slot = nullptr;
    }
  }
  // All host windows share countdown 0. They are deleted one by one and the list is cleared after
  // the loop, so no dead pointer is left for the next frame.
  const bool expired = !s.countdowns.empty() && s.countdowns[0] == 0;
  for (SpeakChara* w : s.messageWindows) {
    w->RevealTwoLines(s.backBufferDC, s.messageSpeed, 0);
    if (expired) delete w;
  }
  if (expired) s.messageWindows.clear();
  s.talkShown = 0;
  // The last talk line decides talkShown, and with no lines it stays 0. The answer marks wait for
  // it.
  for (SpeakChara* w : s.talkLines) s.talkShown = w->RevealTwoLines(s.backBufferDC, s.messageSpeed, 0) ? 1 : 0;
}

}  // namespace

void CScreenStage::DrawFacilityPicture() {
  drawBackdrop(*this);
  drawHost(*this);
  drawFigures(*this);
  drawBubbles(*this);
  // Counting down after drawing lets a timer of 40 show its frames for 40 to 1; at 0 it rests.
  if (animTimer > 0) --animTimer;
  for (int& t : memberGestureTimers)
    if (t > 0) --t;
}
