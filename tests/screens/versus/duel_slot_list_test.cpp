// The slot list and the character card as drawn: slot places, team markers, the bobbing of
// chosen slots, weapons, the card's headings by page and its lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "screens/versus/duel_chara_select_fixture.h"
#include "screens/versus/duel_gear.h"
#include "screens/versus/duel_profile.h"
#include "story/item_list.h"

namespace {

class DuelDrawTest : public selecttest::DuelSelectTest {
 protected:
  void Draw(int blink) {
    screen->blinkCount = blink;
    // The background is painted anew for each picture, so nothing of an earlier one is left and
    // two pictures can be compared pixel by pixel.
    MenuBackground(*screen, 401);
    screen->DrawDuelCharaSelect();
  }
  // The pixels of a rectangle of the back buffer, row by row.
  std::vector<std::uint32_t> Area(int x, int y, int w, int h) const {
    std::vector<std::uint32_t> out;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) out.push_back(Pixel(i, j));
    return out;
  }
  // A single versus character of the second table with these techniques and gear numbers.
  void OpenSecondTable(std::vector<std::uint8_t> techniques, std::vector<std::uint8_t> gear) {
    Open(0, {1});
    std::vector<std::int16_t> row(17, 0);
    // Columns 1 to 10 get 10 to 19, all different, so a number on the card tells its column: punch
    // 10 is column 1, stamina 19 is column 10.
    for (int k = 0; k < 10; ++k) row[static_cast<std::size_t>(1 + k)] = static_cast<std::int16_t>(10 + k);
    screen->duelCharaData2 = {row};
    screen->duelCharaNames2 = {"てすと"};
    screen->duelCharaListA2 = {std::move(techniques)};
    screen->duelCharaListB2 = {std::move(gear)};
    screen->duelMainCharas = {0};
    screen->duelMainCharaOn = {true};
    screen->duelCharaChoice = {0};
  }
  // The first two bytes are taken as one full-width glyph, so the text has to start with one.
  int FirstCell(const std::string& text) const { return CellOf(text.substr(0, 2).c_str()); }
};

using DuelSlotList = DuelDrawTest;
using DuelCard = DuelDrawTest;

TEST_F(DuelSlotList, TheFifthSlotStandsAtTheTopOfTheRightColumn) {
  Open(8, {0, 0, 0, 0, 0});
  UseProbeFont();
  screen->operatingPlayer = 4;
  Draw(16);
  EXPECT_EQ(CellAt(416, 48), CellOf("＞"));
  EXPECT_EQ(CellAt(480, 48), CellOf("Ｃ"));
  EXPECT_EQ(CellAt(480, 80), CellOf("つ"));
  // A point clear of the figure gives the plain background colour; a pixel of the slot's rectangle
  // that differs from it counts as figure.
  const std::uint32_t band = Pixel(470, 140);
  int body = 0;
  for (std::uint32_t c : Area(432, 48, 34, 48)) body += c != band;
  EXPECT_GT(body, 0);
  Draw(0);
  EXPECT_NE(CellAt(416, 48), CellOf("＞"));  // the cursor blinks
}

TEST_F(DuelSlotList, OwnersAndTeamsShowInLabelsAndMarkers) {
  Open(8, {1, 2, 0}, {1, 1, 1});
  screen->duelSameChara = 1;
  screen->duelCharaChoice = {3, 3, 3};
  Draw(0);
  // The same entrant in three teams: the same picture but for the marker pixels.
  const auto first = Area(32, 48, 34, 48), second = Area(32, 144, 34, 48), third = Area(32, 240, 34, 48);
  int markers = 0;
  // Slots stand 96 pixels apart, so equal indexes are the same place in each figure. Where the
  // second and third differ there must be a marker, with its team's colour in all three; the count
  // afterwards makes sure that some were found.
  for (std::size_t i = 0; i < second.size(); ++i) {
    if (second[i] == third[i]) continue;
    EXPECT_EQ(first[i], 0xFFFFFFu) << i;
    EXPECT_EQ(second[i], 0x233BEFu) << i;
    EXPECT_EQ(third[i], 0xDB2B00u) << i;
    ++markers;
  }
  EXPECT_GT(markers, 0);
  UseProbeFont();
  Draw(0);
  EXPECT_EQ(CellAt(80, 48), CellOf("１"));
  EXPECT_EQ(CellAt(80, 144), CellOf("２"));
  EXPECT_EQ(CellAt(80, 240), CellOf("Ｃ"));
}

TEST_F(DuelSlotList, TheChosenSlotsBobWhileTheLaterOnesStand) {
  Open(8, {0, 0, 0});
  // Slot 1 is being chosen, so slot 0 is settled and bobs while slot 2 still waits. The rectangles
  // start 18 pixels above the figures' corners at y 48 and 240, which leaves room for the
  // movement.
  screen->operatingPlayer = 1;
  Draw(0);
  const auto slot0 = Area(32, 30, 34, 66), slot2 = Area(32, 222, 34, 66);
  for (int blink : {8, 24}) {
    Draw(blink);
    EXPECT_NE(Area(32, 30, 34, 66), slot0) << blink;
    EXPECT_EQ(Area(32, 222, 34, 66), slot2) << blink;
  }
}

TEST_F(DuelSlotList, AWeaponShowsBesideTheBodyOnlyWhenChosen) {
  Open(8, {1, 0});
  Draw(0);
  // The rectangles start 16 pixels above the figure's corner, 48 - 16 = 32, where the long sword
  // reaches. The second slot gets no weapon, so its picture has to stay the same.
  const auto bare = Area(50, 32, 18, 32), computer = Area(50, 128, 18, 32);
  screen->duelWeaponChoice = {1, 0};
  Draw(0);
  EXPECT_NE(Area(50, 32, 18, 32), bare);
  EXPECT_EQ(Area(50, 128, 18, 32), computer);
}

TEST_F(DuelCard, HeadingsFollowTheCardPage) {
  Open(8, {1});
  UseProbeFont();
  struct Place {
    int page, x, y;
    const char* glyph;
  } places[] = {{0, 240, 32, "心"}, {0, 240, 96, "ぱ"}, {0, 240, 384, "た"}, {1, 240, 32, "心"}, {2, 256, 32, "心"},
                {3, 256, 32, "心"}, {3, 336, 64, "り"}, {3, 256, 96, "心"},  {3, 256, 160, "心"}};
  for (const Place& p : places) {
    screen->pageCursor = p.page;
    Draw(0);
    EXPECT_EQ(CellAt(p.x, p.y), CellOf(p.glyph)) << p.page << " " << p.x << "," << p.y;
  }
}

TEST_F(DuelCard, TheStatusPageShowsTheSourceAndFourCellValues) {
  OpenSecondTable({}, {});
  UseProbeFont();
  Draw(0);
  EXPECT_EQ(CellAt(240, 64), CellOf("め"));
  // Each digit fills one 16-pixel cell and is written as that digit and a 0, right-aligned over
  // the cells from 320 to 368. So 10 is "10" then "00", and 19 doubled, 38, is "30" then "80".
  EXPECT_EQ(CellAt(320 + 48, 96), CellOf("00"));  // punch 10
  EXPECT_EQ(CellAt(320 + 32, 96), CellOf("10"));
  EXPECT_EQ(CellAt(320 + 48, 96 + 32 * 9), CellOf("80"));  // stamina 19 doubled
  EXPECT_EQ(CellAt(320 + 32, 96 + 32 * 9), CellOf("30"));
}

TEST_F(DuelCard, TechniquesFillElevenRowsAndAnUnknownOneLeavesItsRowEmpty) {
  // Entry k belongs at y 64 + 32 * k. The eleventh stands at 384; the twelfth would be at 416 and
  // is dropped. Entry 1 leaves y 96 empty without moving entry 2 up from 128.
  std::vector<std::uint8_t> techniques(12, 3);
  techniques[1] = 200;
  OpenSecondTable(techniques, {});
  UseProbeFont();
  screen->pageCursor = DuelCardPageTechniques;
  Draw(0);
  const int name = FirstCell(screen->textConvert->GetTechniqueName(3));
  EXPECT_EQ(CellAt(256, 64), name);
  EXPECT_EQ(CellAt(256, 96), -1);
  EXPECT_EQ(CellAt(256, 128), name);
  EXPECT_EQ(CellAt(256, 384), name);
  EXPECT_EQ(CellAt(256, 416), -1);
}

TEST_F(DuelCard, TheSecondTablesGearComesFromTheGearTable) {
  OpenSecondTable({}, {0, 40, 19});
  UseProbeFont();
  screen->pageCursor = DuelCardPageGear;
  Draw(0);
  // The character holds gear numbers, which duelGearItems turns into item numbers before itemList
  // gives the names: the first two rows show items 70 and 152.
  EXPECT_EQ(CellAt(256, 64), FirstCell(screen->itemList->names[70]));
  EXPECT_EQ(CellAt(256, 96), FirstCell(screen->itemList->names[152]));
  EXPECT_EQ(CellAt(256, 128), -1);
  // The size is asserted first so that index 23 is not read from a shorter table.
  ASSERT_EQ(screen->duelGearItems.size(), static_cast<std::size_t>(DuelGearCount));
  EXPECT_EQ(screen->duelGearItems[23], 76);
}

TEST_F(DuelCard, TheStylePageShowsNameRyuPersonalityAndTrust) {
  OpenSecondTable({}, {});
  // A reference into the screen, so the values written further down reach the second picture
  // without opening the page again.
  auto& style = screen->comStyles[0];
  style[ComStylePersonality] = 6;
  style[ComStyleDuelObey] = 2;
  screen->comStyleNames.resize(std::max<std::size_t>(screen->comStyleNames.size(), 1));
  screen->comStyleNames[0] = "かた";
  UseProbeFont();
  screen->pageCursor = DuelCardPageStyle;
  Draw(0);
  EXPECT_EQ(CellAt(256, 64), CellOf("か"));
  EXPECT_EQ(CellAt(336, 64), CellOf("り"));
  EXPECT_EQ(CellAt(256, 128), CellOf("お"));
  EXPECT_EQ(CellAt(256, 196), CellOf("べ"));
  // Values outside the word tables show nothing.
  style[ComStylePersonality] = 8;
  style[ComStyleDuelObey] = 3;
  Draw(0);
  EXPECT_EQ(CellAt(256, 128), -1);
  EXPECT_EQ(CellAt(256, 196), -1);
}

}  // namespace
