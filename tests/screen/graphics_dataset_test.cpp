// The whole screen object built from the game's own data set (the game folder), as
// the program builds it at start-up, and released again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "WinMain.h"
#include "engine/effect_sound.h"
#include "engine/settings.h"
#include "engine/sound_globals.h"
#include "platform/gdi_objects.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "story/item_list.h"
#include "text/chara_graphic.h"
#include "text/pixel_of.h"
#include "text/speech.h"
#include "text/string_chara.h"

namespace {

// Width and height of a picture file of the data set.
BITMAP PictureSize(const char* file) {
  // Zeroed first, so a picture that can't be loaded reports a width of 0, which callers can test
  // for.
  BITMAP info = {};
  auto* bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  if (bitmap) {
    GetObjectA(reinterpret_cast<HGDIOBJ>(bitmap), sizeof info, &info);
    DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
  }
  return info;
}

// Lines of a text file.
std::size_t LineCount(const char* file) {
  // A last line without a line end still counts, and a line end at the very end adds no empty
  // line: "a", line end, "b" gives 2 with or without a closing line end.
  std::ifstream in(file, std::ios::binary);
  std::size_t n = 0;
  std::string line;
  while (std::getline(in, line)) ++n;
  return n;
}

// Asks about the handle without drawing on it: GetObject returns 0 when the handle no longer names
// a bitmap.
bool Alive(HBITMAP bitmap) {
  BITMAP info;
  return GetObjectA(reinterpret_cast<HGDIOBJ>(bitmap), sizeof info, &info) != 0;
}

// One screen is built for the whole suite and shared by its tests, which therefore must read it
// and leave it unchanged. Tests that need to delete a screen build their own outside this fixture.
class DataSetScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g_drawMode = 1;
    screen_ = new CScreenStage();
  }
  static void TearDownTestSuite() {
    delete screen_;
    screen_ = nullptr;
    // The palette is a global that outlives the screen, so it is emptied by hand before another
    // screen is built.
    g_palette.clear();
  }
  static CScreenStage* screen_;
};
CScreenStage* DataSetScreen::screen_ = nullptr;

}  // namespace

// Expected sizes are worked out from the picture files themselves, so replacing a picture by one
// of another size needs no change here.
TEST_F(DataSetScreen, SheetsHaveTheirPreparedSizes) {
  const CScreenStage& s = *screen_;
  const BITMAP face = PictureSize("Graphics/face.bmp");
  // Without this a missing file would give 0, and a sheet that failed to load would match it.
  ASSERT_GT(face.bmWidth, 0);
  EXPECT_EQ(s.faceInfo.bmWidth, face.bmWidth);
  EXPECT_EQ(s.faceInfo.bmHeight, face.bmHeight);
  // A quarter turn swaps width and height; a half turn keeps them.
  EXPECT_EQ(s.faceTurn90Info.bmWidth, face.bmHeight);
  EXPECT_EQ(s.faceTurn90Info.bmHeight, face.bmWidth);
  EXPECT_EQ(s.faceTurn180Info.bmWidth, face.bmWidth);
  EXPECT_EQ(s.faceTurn270Info.bmWidth, face.bmHeight);
  ASSERT_EQ(s.faceGraphics.size(), 10u);
  // Sheets are four faces wide and two high, and sheet 1 is measured on the turned face. A face of
  // 96 by 64 gives 384 by 128 for sheet 0 and 256 by 192 for sheet 1.
  EXPECT_EQ(s.faceGraphics[0]->sheetInfo.bmWidth, 4 * face.bmWidth);
  EXPECT_EQ(s.faceGraphics[0]->sheetInfo.bmHeight, 2 * face.bmHeight);
  EXPECT_EQ(s.faceGraphics[1]->sheetInfo.bmWidth, 4 * face.bmHeight);
  EXPECT_EQ(s.faceGraphics[1]->sheetInfo.bmHeight, 2 * face.bmWidth);
  EXPECT_EQ(s.faceMaskBitmap->width, 4 * face.bmWidth);
  EXPECT_EQ(s.faceMaskBitmap->height, 2 * face.bmHeight);
  EXPECT_EQ(s.faceTurn90MaskBitmap->width, 4 * face.bmHeight);

  const BITMAP action = PictureSize("Graphics/charaaction.bmp");
  // The width is doubled twice, once for the scale and once for the mirrored right half; the
  // height is doubled once.
  EXPECT_EQ(s.charaActionInfo.bmWidth, 4 * action.bmWidth);
  EXPECT_EQ(s.charaActionInfo.bmHeight, 2 * action.bmHeight);
  EXPECT_EQ(s.charaActionInfo.bmBitsPixel, 8);
  EXPECT_EQ(s.charaActionMaskBitmap->width, 4 * action.bmWidth);

  const BITMAP weapon = PictureSize("Graphics/weapon.bmp");
  // Three sizes are kept apart here: the loaded sheet has the file's own size, the prepared sheet
  // and its mask are 4 by 8 times that, and the size record holds the doubled size.
  EXPECT_EQ(s.weaponSheetInfo.bmWidth, weapon.bmWidth);
  EXPECT_EQ(s.weaponGraphic->sheetBitmap->width, 4 * weapon.bmWidth);
  EXPECT_EQ(s.weaponGraphic->sheetBitmap->height, 8 * weapon.bmHeight);
  EXPECT_EQ(s.weaponMaskBitmap->width, 4 * weapon.bmWidth);
  EXPECT_EQ(s.weaponMaskBitmap->height, 8 * weapon.bmHeight);
  EXPECT_EQ(s.weaponSizeRecord.bmWidth, 2 * weapon.bmWidth);
  EXPECT_EQ(s.weaponSizeRecord.bmHeight, 2 * weapon.bmHeight);

  struct Doubled {
    const char* file;
    // Refers to the screen's own record, so the table is valid while the screen lives.
    const BITMAP& info;
    int bits;
  };
  const Doubled doubled[] = {
      {"Graphics/map.bmp", s.mapInfo, 32},
      {"Graphics/qelvorntei.bmp", s.qelvornteiInfo, 8},
      {"Graphics/indoor.bmp", s.indoorInfo, 32},
      {"Graphics/subcharacter.bmp", s.subCharacterInfo, 8},
      {"Graphics/naming.bmp", s.namingInfo, 8},
      {"Graphics/title.bmp", s.titleInfo, 8},
      {"Graphics/specialspecial.bmp", s.specialSheetInfo, 8},
      {"Graphics/string.bmp", s.glyphSheetInfo, 8},
  };
  for (const Doubled& d : doubled) {
    const BITMAP file = PictureSize(d.file);
    ASSERT_GT(file.bmWidth, 0) << d.file;
    EXPECT_EQ(d.info.bmWidth, 2 * file.bmWidth) << d.file;
    EXPECT_EQ(d.info.bmHeight, 2 * file.bmHeight) << d.file;
    EXPECT_EQ(d.info.bmBitsPixel, d.bits) << d.file;
  }
  EXPECT_EQ(s.workBitmap->width, s.specialSheetInfo.bmWidth);
  EXPECT_EQ(s.workBitmap->height, s.specialSheetInfo.bmHeight);
  EXPECT_EQ(s.glyphMaskBitmap->width, s.glyphSheetInfo.bmWidth);
  // Loading goes through a temporary context and bitmap; both must be cleared once the constructor
  // is done.
  EXPECT_EQ(s.loadDC, nullptr);
  EXPECT_EQ(s.loadBitmap, nullptr);
}

// The right half must be a mirror image and not a plain copy of the left, so the test also proves
// that the two would differ.
TEST_F(DataSetScreen, ActionSheetRightHalfIsTheMirrorOfTheLeft) {
  const CScreenStage& s = *screen_;
  const int half = s.charaActionInfo.bmWidth / 2;
  ASSERT_GT(half, 0);
  int differing = 0;
  for (int y = 0; y < s.charaActionInfo.bmHeight; y += 7) {
    for (int i = 0; i < half; ++i) {
      // Columns are compared outward from the middle: with a half of 8, column 8 matches 7 and
      // column 15 matches 0.
      ASSERT_EQ(PixelOf(s.charaActionDC, half + i, y), PixelOf(s.charaActionDC, half - 1 - i, y)) << i << "," << y;
      // Counts where the left half differs from its own mirror image. If it nowhere did, a copied
      // half would pass the comparison above too.
      if (PixelOf(s.charaActionDC, i, y) != PixelOf(s.charaActionDC, half - 1 - i, y)) ++differing;
    }
  }
  EXPECT_GT(differing, 0);  // the sheet is not symmetric by itself
  // Key pixels show white on the sheet and are black in its mask.
  RGBQUAD table[256];
  // A colour table can be read because the sheet is an 8-bit DIB section; the call returns the
  // number of entries it copied.
  ASSERT_EQ(GetDIBColorTable(s.charaActionDC, 0, 256, table), 256u);
  EXPECT_EQ(RGB(table[253].rgbRed, table[253].rgbGreen, table[253].rgbBlue), RGB(255, 255, 255));
}

TEST_F(DataSetScreen, FontsTakeTheirColoursAndShareTheWhiteOne) {
  const CScreenStage& s = *screen_;
  ASSERT_EQ(s.fonts.size(), 4u);
  const COLORREF colors[4] = {RGB(255, 255, 255), RGB(117, 117, 117), RGB(255, 191, 179), RGB(227, 255, 163)};
  for (int i = 0; i < 4; ++i) {
    const StringChara& f = *s.fonts[static_cast<std::size_t>(i)];
    EXPECT_EQ(RGB(f.red, f.green, f.blue), colors[i]) << i;
    // Entry 252 carries the font's colour and entry 253 the key. In the white font both are white,
    // so there text and key differ by index alone.
    const RGBQUAD& text = f.colorTable[252];
    EXPECT_EQ(RGB(text.rgbRed, text.rgbGreen, text.rgbBlue), colors[i]) << i;
    const RGBQUAD& key = f.colorTable[253];
    EXPECT_EQ(RGB(key.rgbRed, key.rgbGreen, key.rgbBlue), RGB(255, 255, 255)) << i;
    EXPECT_EQ(f.sheetInfo.bmWidth, s.glyphSheetInfo.bmWidth);
  }
  ASSERT_EQ(s.fieldFonts.size(), 10u);
  // These are the same object, not equal copies, so an owner freeing both lists has to free it
  // once.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.fieldFonts[static_cast<std::size_t>(i)], s.fonts[FontWhite]);
  const COLORREF field[5] = {RGB(255, 191, 179), RGB(63, 191, 255), RGB(171, 231, 255), RGB(188, 188, 188),
                             RGB(227, 255, 163)};
  for (int i = 5; i < 10; ++i) {
    const StringChara& f = *s.fieldFonts[static_cast<std::size_t>(i)];
    EXPECT_EQ(RGB(f.red, f.green, f.blue), field[i - 5]) << i;
    // Fields 5 and 9 repeat the colours of fonts 2 and 3, yet they must be fonts of their own.
    for (const StringChara* other : s.fonts) EXPECT_NE(&f, other);
  }
}

TEST_F(DataSetScreen, DialogueTablesVoicesAndLists) {
  const CScreenStage& s = *screen_;
  ASSERT_EQ(s.speeches.size(), 4u);
  const char* files[4] = {"Speech/qelvorntei.txt", "Speech/serifu.txt", "Speech/eventserifu.txt",
                          "Speech/shopserifu.txt"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(s.speeches[static_cast<std::size_t>(i)]->texts.size(), 0u) << files[i];
    // One text per line of the file, so a text's index is its line number counted from 0.
    EXPECT_EQ(s.speeches[static_cast<std::size_t>(i)]->texts.size(), LineCount(files[i])) << files[i];
  }
  // The voice tables run parallel to the texts: the same index finds a line and its sound.
  ASSERT_EQ(g_qelvornteiVoices.size(), s.speeches[SpeechNarrator]->texts.size());
  ASSERT_EQ(g_talkVoices.size(), s.speeches[SpeechTalk]->texts.size());
  ASSERT_EQ(g_eventVoices.size(), s.speeches[SpeechEvent]->texts.size());
  // Only the first 2 narrator lines and the first 36 talk lines have a sound. The other slots are
  // null, so code that plays a voice has to check for that.
  for (std::size_t i = 0; i < g_qelvornteiVoices.size(); ++i) EXPECT_EQ(g_qelvornteiVoices[i] != nullptr, i < 2) << i;
  for (std::size_t i = 0; i < g_talkVoices.size(); ++i) EXPECT_EQ(g_talkVoices[i] != nullptr, i < 36) << i;
  for (EffectSound* voice : g_eventVoices) EXPECT_EQ(voice, nullptr);
  ASSERT_GT(g_talkVoices.size(), 35u);
  EXPECT_EQ(g_talkVoices[35]->path, "Sounds/serifu35.wav");

  EXPECT_NE(s.itemList, nullptr);
  EXPECT_NE(s.shopList, nullptr);
  EXPECT_NE(s.calculateStatus, nullptr);
  EXPECT_NE(s.damageGraphic, nullptr);
  EXPECT_EQ(s.consumptionGraphics.size(), 11u);
  EXPECT_EQ(s.speechSlots, (std::vector<SpeakChara*>{nullptr, nullptr}));
  EXPECT_EQ(s.countdowns, (std::vector<int>{0, 0}));
  EXPECT_EQ(s.mapPointX.size(), 10u);
  EXPECT_EQ(s.mapPointX[3], 464);
  EXPECT_EQ(s.mapLabelX[6], 222);
  EXPECT_EQ(s.mapPointY[9], 224);
  ASSERT_NE(s.brush, nullptr);
  EXPECT_EQ(s.backBufferDC->brush->color, RGB(255, 255, 0));
  // With a null pen, shapes filled on the back buffer get no outline.
  EXPECT_TRUE(s.backBufferDC->pen->null);
}

// Built and deleted again: every sheet bitmap is freed with the screen.
TEST(DataSetScreenLifetime, DeletingTheScreenFreesTheSheets) {
  g_drawMode = 1;
  auto* screen = new CScreenStage();
  // The handles are copied out first, because the screen's members can't be read once it is
  // deleted. The last face sheet and the last gauge sheet are among them, so a release loop that
  // stops short shows up.
  std::vector<HBITMAP> bitmaps = {screen->charaActionBitmap,
                                  screen->charaActionMaskBitmap,
                                  screen->faceBitmap,
                                  screen->faceTurn270Bitmap,
                                  screen->faceTurn270MaskBitmap,
                                  screen->glyphMaskBitmap,
                                  screen->weaponMaskBitmap,
                                  screen->workBitmap,
                                  screen->mapBitmap,
                                  screen->faceGraphics[9]->sheetBitmap,
                                  screen->weaponGraphic->sheetBitmap,
                                  screen->consumptionGraphics[10]->sheetBitmap};
  for (HBITMAP b : bitmaps) ASSERT_TRUE(Alive(b));
  delete screen;
  for (HBITMAP b : bitmaps) EXPECT_FALSE(Alive(b));
  // The voice tables are globals, yet deleting the screen has to empty them.
  EXPECT_TRUE(g_talkVoices.empty());
  EXPECT_TRUE(g_qelvornteiVoices.empty());
  g_palette.clear();
}

// Built twice in one run: the first voices are loaded each time and every sound,
// including one still held in a slot from before, is freed exactly once (the leak check
// of the test run sees any that is lost).
TEST(DataSetScreenLifetime, BuildingTheScreenTwiceLosesNoVoice) {
  g_drawMode = 1;
  // Stands for sounds left in the tables from before; the screen's constructor has to free them
  // when it fills the tables anew.
  g_talkVoices.assign(1, new EffectSound("Sounds/serifu0.wav"));
  g_qelvornteiVoices.assign(1, g_talkVoices[0]);  // one sound held by two slots
  for (int build = 0; build < 2; ++build) {
    auto* screen = new CScreenStage();
    ASSERT_GT(g_talkVoices.size(), 35u) << build;
    ASSERT_GT(g_qelvornteiVoices.size(), 1u) << build;
    EXPECT_EQ(g_talkVoices[0]->path, "Sounds/serifu0.wav") << build;
    EXPECT_EQ(g_qelvornteiVoices[0]->path, "Sounds/qelvtei0.wav") << build;
    // The old tables shared one sound. Talk slot 0 has the same path before and after, so
    // different pointers are what shows that the sharing is gone.
    EXPECT_NE(g_talkVoices[0], g_qelvornteiVoices[0]) << build;
    delete screen;
    // Emptied tables let the second round start without pointers to sounds that were already
    // freed.
    EXPECT_TRUE(g_talkVoices.empty()) << build;
    EXPECT_TRUE(g_qelvornteiVoices.empty()) << build;
    g_palette.clear();
  }
}

TEST_F(DataSetScreen, TurnedFacesKeepTheFacePixels) {
  const CScreenStage& s = *screen_;
  const int W = s.faceInfo.bmWidth;
  const int H = s.faceInfo.bmHeight;
  ASSERT_GT(W, 0);
  for (int y = 0; y < H; y += 3) {
    for (int x = 0; x < W; x += 3) {
      // For a face 4 wide and 3 high, the pixel at 0,0 lands at 0,3 in the 90 sheet, at 3,2 in the
      // 180 sheet and at 2,0 in the 270 sheet.
      const COLORREF c = PixelOf(s.faceDC, x, y);
      ASSERT_EQ(PixelOf(s.faceTurn90DC, y, W - 1 - x), c) << x << "," << y;  // top edge up the left side
      ASSERT_EQ(PixelOf(s.faceTurn180DC, W - 1 - x, H - 1 - y), c) << x << "," << y;
      ASSERT_EQ(PixelOf(s.faceTurn270DC, H - 1 - y, x), c) << x << "," << y;  // top edge down the right side
    }
  }
}
