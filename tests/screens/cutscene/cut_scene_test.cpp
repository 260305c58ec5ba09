// The pieces of the cut-scenes: the frame's input, the storyteller's card, scene lines with
// their windows and voices, the scene area and the party figures.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/effect_sound.h"
#include "platform/gdi_objects.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/cut_scene_fixture.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"
#include "text/chara_graphic.h"
#include "text/speech.h"

namespace {

using cuttest::CutSceneTest;
using cuttest::Posted;

// The reference leads into the loaded table itself, so a test can overwrite a row and the screen
// reads the new text. The table must already be in speeches.
std::vector<std::string>& Texts(CScreenStage& s, int table) {
  return s.speeches[static_cast<std::size_t>(table)]->texts;
}

// One pad decides the whole frame and pads are not merged. Once the first pad has a press, a later
// pad's punch or Start is dropped, as in the last case, where pad 1's punch does not arrive.
// Directions come out as a sign: -3 gives -1 and 2 gives 1.
TEST_F(CutSceneTest, InputTakesTheFirstPadWithAPress) {
  struct Case {
    const char* what;
    int pad0x, pad0holdX, pad0start, pad1punch, pad1start;
    int x, punch, start;
  } cases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0, 0, 0},
      {"holds count for nothing", 0, 1, 0, 0, 0, 0, 0, 0},
      {"a later pad when the first is idle", 0, 1, 0, 1, 1, 0, 1, 1},
      {"the first pad's direction hides a later Start", -3, 0, 0, 0, 1, -1, 0, 0},
      {"the first pad's own Start", 2, 0, 1, 1, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    // The pad fields used by the table are written anew for each case, so no press is carried over
    // from the one before.
    Pad(0).xPush = static_cast<short>(c.pad0x);
    Pad(0).xHold = static_cast<short>(c.pad0holdX);
    Pad(0).startPush = static_cast<short>(c.pad0start);
    Pad(1).punchPush = static_cast<short>(c.pad1punch);
    Pad(1).startPush = static_cast<short>(c.pad1start);
    const SceneInput in = ReadSceneInput(*screen);
    EXPECT_EQ(in.x, c.x) << c.what;
    EXPECT_EQ(in.punch, c.punch) << c.what;
    EXPECT_EQ(in.start, c.start) << c.what;
    EXPECT_EQ(in.y + in.kick + in.select, 0) << c.what;
  }
}

// Calls ShowNarratorCard directly, without the sequence around it. The loop therefore has to raise
// sequenceCount and move the audio clock itself.
class CutSceneCard : public CutSceneTest {
 protected:
  // The card alone, frame by frame as a sequence runs it: its postings, and the frame in
  // which it has sunk (-1: never).
  int RunCard(int lastCount, bool keys, const std::function<bool(int)>& held) {
    // The voices loaded are numbers 2 to 9, the same numbers as the eight text rows the longest
    // card here goes through.
    LoadSceneVoices(g_qelvornteiVoices, 14, "Sounds/qelvtei%d.wav", 2, 9);
    // The limit lies far above the longest card, 2276 frames, so a card that does not sink ends in
    // -1 instead of an endless loop.
    for (int f = 0; f < 4000; ++f) {
      Pad(0).punchHold = held(f) ? 1 : 0;
      // The flag is read before the call, so a change from 0 to 1 marks the one frame in which a
      // line was put up.
      const unsigned char before = screen->introLineShown;
      const int starts = plat::headless::VirtualSoundStarts();
      screen->ShowNarratorCard(2, lastCount, keys);
      if (!before && screen->introLineShown && !screen->messageWindows.empty())
        posted.push_back({f, screen->messageWindows[0]->line1, screen->messageWindows[0]->line2,
                          plat::headless::VirtualSoundStarts() - starts});
      plat::headless::AdvanceAudioClock(5000);
      ++screen->sequenceCount;
      // The card counts as sunk once the exit count has passed 22. The frame returned is the one
      // in which that first happens.
      if (screen->introExitCount > 22) return f;
    }
    return -1;
  }
};

// A line comes at frame 23 and then at steps of 279, so the eighth stands from 23 + 7 * 279 =
// 1976. Its time ends at 2255, and 21 frames later, at 2276, the card is down.
TEST_F(CutSceneCard, EachLineIn279FramesThenTheCardSinks) {
  // The count passed is that of the last line, counted from 0, so 7 means eight lines.
  const int sunk = RunCard(7, true, [](int) { return false; });
  ASSERT_EQ(posted.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(posted[static_cast<std::size_t>(k)].frame, 23 + 279 * k) << k;
    EXPECT_EQ(posted[static_cast<std::size_t>(k)].line1,
              Texts(*screen, SpeechNarrator)[2 + static_cast<std::size_t>(k)]);
    EXPECT_EQ(posted[static_cast<std::size_t>(k)].voices, 1) << k;
  }
  EXPECT_EQ(sunk, 2276);
  EXPECT_TRUE(screen->messageWindows.empty());
}

// Frame 23 is the turning point, since the first line is due there. A key still down in it sends
// the card away with no line, and one let go at 22 has no effect. From the frame the key counts
// in, the card needs 22 more: 23 gives 45 and 100 gives 122. A line that runs its time ends at 23
// + 279 + 21 = 323.
TEST_F(CutSceneCard, AHeldKeyEndsTheCardOnlyPastItsRise) {
  struct Case {
    const char* what;
    bool keys;
    int from, to;  // frames the key is held
    std::size_t lines;
    int sunk;
  } cases[] = {
      {"held through frame 23: no line at all", true, 0, 23, 0, 45},
      {"released at 23: the line runs its time", true, 0, 22, 1, 323},
      {"held later: the line goes, the card leaves", true, 100, 100, 1, 122},
      {"the ending's card ignores keys", false, 0, 400, 1, 323},
  };
  for (const Case& c : cases) {
    posted.clear();
    // The card keeps its place in these fields of the screen, so they must be cleared or the next
    // case would go on from a card already sunk.
    screen->sequenceCount = screen->familyProgress = screen->introExitCount = 0;
    screen->introLeaving = screen->introLineShown = 0;
    MenuDeleteWindows(screen->messageWindows);
    const int from = c.from, to = c.to;
    const int sunk = RunCard(0, c.keys, [&](int f) { return f >= from && f <= to; });
    EXPECT_EQ(posted.size(), c.lines) << c.what;
    if (!posted.empty()) {
      EXPECT_EQ(posted[0].frame, 23) << c.what;
    }
    EXPECT_EQ(sunk, c.sunk) << c.what;
    EXPECT_TRUE(screen->messageWindows.empty()) << c.what;
  }
}

TEST_F(CutSceneCard, ALineSplitsAtItsFirstDash) {
  Texts(*screen, SpeechNarrator)[2] = "まえ-";
  Texts(*screen, SpeechNarrator)[3] = "あ-い-う";
  // The second line comes at 23 + 279 = 302, so a key at frame 400 finds both lines recorded and
  // just shortens the run.
  RunCard(1, true, [](int f) { return f == 400; });
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].line1, "まえ");
  EXPECT_EQ(posted[0].line2, "");
  EXPECT_EQ(posted[1].line1, "あ");
  // The split is made once, so a later dash stays in the second row as text.
  EXPECT_EQ(posted[1].line2, "い-う");
}

// The circles take the speaker's own name, and just the first group of them is filled. Triangles
// are filled wherever they stand, and squares stay as they are when there is no second name. Names
// that look like marks themselves check that filled text is not searched again. A line without a
// speaker begins with the bare bracket, and its second row is indented by one wide space.
TEST_F(CutSceneTest, SceneLinesFillTheirNamesAndIndentTheSecondRow) {
  screen->SetUpNewStoryParty();
  Chara* speaker = screen->partyCharas[0];
  const std::string none = "\x01";  // stands for "no second name"
  struct Case {
    const char* name;
    const char* text;
    const char* nameA;
    std::string nameB;
    int indent;
    bool nameless;
    const char* row1;
    const char* row2;
  } cases[] = {
      {"とら", "○○○○○と○○○○○", "", none, 0, false, "とら「とらと○○○○○", ""},
      {"とら", "△△△△△と△△△△△と□□□□□", "きち", "ぽち", 0, false, "とら「きちときちとぽち", ""},
      {"とら", "□□□□□だ", "きち", none, 0, false, "とら「□□□□□だ", ""},
      {"ABC", "まえ-うしろ", "", none, 0, false, "ABC「まえ", "　　　うしろ"},
      {"とらきちろう", "まえ-うしろ", "", "ぽち", 5, false, "とらきちろう「まえ", "　　　　　うしろ"},
      {"とら", "△△△△△だ□□□□□", "△△△△△", "□□□□□", 0, false, "とら「△△△△△だ□□□□□", ""},
      {"とら", "なに-", "", none, 0, true, "「なに", "　"},
  };
  for (const Case& c : cases) {
    MenuDeleteWindows(screen->messageWindows);
    Texts(*screen, SpeechEvent)[0] = c.text;
    speaker->status->name = c.name;
    // The none mark becomes a null pointer for PostSceneLineAs and an empty string for
    // PostSceneLine, the two ways of saying that there is no second name.
    const std::string* b = c.nameB == none ? nullptr : &c.nameB;
    // A case with an indent gives name and indent itself: five wide spaces come out although the
    // name has six kana. The other cases let PostSceneLine work out the indent from the speaker.
    if (c.indent)
      PostSceneLineAs(*screen, c.name, 0, c.nameA, b, c.indent);
    else
      screen->PostSceneLine(c.nameless ? nullptr : speaker, 0, c.nameA, b ? *b : std::string());
    ASSERT_EQ(screen->messageWindows.size(), 1u) << c.text;
    EXPECT_EQ(screen->messageWindows[0]->line1, c.row1) << c.text;
    EXPECT_EQ(screen->messageWindows[0]->line2, c.row2) << c.text;
  }
  // A line the table lacks is empty.
  MenuDeleteWindows(screen->messageWindows);
  speaker->status->name = "とら";
  screen->PostSceneLine(speaker, 999, "", "");
  EXPECT_EQ(screen->messageWindows[0]->line1, "とら「");
}

// The time is 560 divided by the speed plus one, rounded down: speed 2 gives 560 / 3 = 186 and
// speed 4 gives 112.
TEST_F(CutSceneTest, AWindowStaysItsTimePlusOneFrameAndSpeaksItsVoice) {
  screen->SetUpNewStoryParty();
  LoadSceneVoices(g_eventVoices, 35, "Sounds/event%d.wav", 0, 3);
  const int times[5] = {560, 280, 186, 140, 112};
  for (int speed = 0; speed <= 4; ++speed) {
    screen->messageSpeed = speed;
    MenuDeleteWindows(screen->messageWindows);
    const int starts = plat::headless::VirtualSoundStarts();
    screen->PostSceneLine(screen->partyCharas[1], 2, "", "");
    EXPECT_EQ(plat::headless::VirtualSoundStarts() - starts, 1);
    EXPECT_EQ(screen->countdowns[0], times[speed]);
    int shown = 0;
    while (!screen->messageWindows.empty() && shown < 1000) {
      // The first draw comes before any lowering. With a count of 112, the window is therefore
      // drawn once at 112 and once at each value down to 0, which makes 113 draws.
      if (shown > 0 && screen->countdowns[0] > 0) --screen->countdowns[0];  // the dispatcher
      MenuDrawMessageWindows(*screen, 0);
      ++shown;
    }
    EXPECT_EQ(shown, times[speed] + 1) << speed;
    plat::headless::AdvanceAudioClock(5000);
  }
  // A voice not loaded, or beyond the table, stays silent.
  const int starts = plat::headless::VirtualSoundStarts();
  // Number 20 is inside the table of 35 but was not loaded, as just 0 to 3 were. Number 5000 is
  // past its end. Neither starts a sound.
  screen->PostSceneLine(screen->partyCharas[0], 20, "", "");
  screen->PostSceneLine(screen->partyCharas[0], 5000, "", "");
  EXPECT_EQ(plat::headless::VirtualSoundStarts(), starts);
}

TEST_F(CutSceneTest, TheSceneAreaIsMadeOnceThenGivenNewPictures) {
  screen->SetUpNewStoryParty();
  screen->LoadSceneArea(0, 2, true);
  ASSERT_NE(screen->stage, nullptr);
  ASSERT_NE(screen->scenery, nullptr);
  // The pointer is kept to show that the second load gives the same layer new pictures and does
  // not make another.
  Back* layer = screen->scenery;
  EXPECT_EQ(screen->charas.size(), screen->stage->objectSrcX.size());
  for (const COMAction* a : screen->partyComActions) EXPECT_EQ(a->stage, screen->stage);
  // The picture is doubled.
  HBITMAP file = static_cast<HBITMAP>(LoadImageA(nullptr, "Stages/Stage0-2.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(file, nullptr);
  BITMAP info = {};
  GetObjectA(reinterpret_cast<HGDIOBJ>(file), sizeof info, &info);
  DeleteObject(reinterpret_cast<HGDIOBJ>(file));
  // The bitmap file is loaded separately to get its own size, so the check does not rest on
  // numbers written into the test.
  EXPECT_EQ(screen->stageBackInfo.bmWidth, 2 * info.bmWidth);
  EXPECT_EQ(screen->stageBackInfo.bmHeight, 2 * info.bmHeight);

  screen->LoadSceneArea(0, 0, false);
  EXPECT_EQ(screen->scenery, layer);
  // The layer draws from the device context it was handed, so a new load must hand it the current
  // one.
  EXPECT_EQ(screen->scenery->pictureDC, screen->stageBackDC);
  EXPECT_EQ(screen->scenery->status->backDrawType, screen->stage->aniType);
  EXPECT_EQ(screen->charas.size(), screen->stage->objectSrcX.size());
  // The party's actions hold a pointer to the stage, which has to follow after each load.
  for (const COMAction* a : screen->partyComActions) EXPECT_EQ(a->stage, screen->stage);

  screen->DrawSceneArea(screen->backBufferDC, -37);
  EXPECT_EQ(screen->scenery->status->screenX, -37);
  // The scroll is added to each object's place in the scene: with -37, an object at x 100 is drawn
  // at 63.
  for (const Chara* c : screen->charas) EXPECT_EQ(c->status->screenX, c->status->x - 37);

  // The stage goes: nobody keeps it.
  DropSceneStage(*screen);
  // The pointers must be null once the stage is gone, or the actions would reach into freed
  // memory.
  for (const COMAction* a : screen->partyComActions) EXPECT_EQ(a->stage, nullptr);
}

TEST_F(CutSceneTest, AFigureIsAHeadOverABodyCellMirroredWithItsSheets) {
  screen->SetUpNewStoryParty();
  Chara* c = screen->partyCharas[1];
  HDC dc = screen->backBufferDC;
  // The head sheet has one row of 16 pixels for each accessory, so accessory 2 starts at y 32.
  const int row = 16 * c->status->accessory;
  const int faceW = c->faceInfo.bmWidth, bodyW = c->actionInfo.bmWidth;
  HDC face = screen->faceGraphics[0]->sheetDC;
  // Draws the expected figure by hand, 200 pixels below the one under test. The mask has to come
  // first: it is ORed in to whiten the shape, and the picture is then ANDed into that white. The
  // body starts 16 pixels down, under the head.
  auto expect = [&](int x, int y, int fx, int headX, int bx) {
    BitBlt(dc, headX, y, 32, 16, screen->faceMaskDC, fx, row, SRCPAINT);
    BitBlt(dc, headX, y, 32, 16, face, fx, row, SRCAND);
    BitBlt(dc, x, y + 16, 34, 48, c->actionMaskDC, bx, 0, SRCPAINT);
    BitBlt(dc, x, y + 16, 34, 48, c->actionDC, bx, 0, SRCAND);
  };
  auto same = [&](int x0, int y0, int x1, int y1) {
    auto* bits = screen->backBufferBitmap;
    for (int y = 0; y < 70; ++y)
      if (std::memcmp(bits->row(y0 + y) + 4 * x0, bits->row(y1 + y) + 4 * x1, 4 * 40) != 0) return false;
    return true;
  };
  screen->DrawPartyFigure(dc, c, 100, 20, 68, false);
  expect(100, 220, 0, 100, 68);
  EXPECT_TRUE(same(100, 20, 100, 220));
  screen->DrawPartyFigure(dc, c, 300, 20, 68, true);
  // Mirrored cells are counted from the sheet's right edge: body cell 68 starts at bodyW - 68 -
  // 34. The head moves two pixels right, because it is 32 wide and the body 34, and their right
  // edges are to meet.
  expect(300, 220, faceW - 32, 302, bodyW - 68 - 34);
  EXPECT_TRUE(same(300, 20, 300, 220));
  // Nobody to show draws nothing.
  screen->DrawPartyFigure(dc, nullptr, 500, 20, 0, false);
}

}  // namespace
