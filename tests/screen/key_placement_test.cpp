#include "screen/key_placement.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "screen/section_file.h"

using Row = std::vector<std::int16_t>;

namespace {

const Row kArrows = {200, 208, 203, 205, 123, 57, 54, 28, 125};
const Row kShippedArrows = {200, 208, 203, 205, 14, 57, 54, 28, 53};
const Row kLetters = {17, 44, 30, 31, 45, 32, 46, 33, 19};
const Row kKeypad = {72, 80, 75, 77, 79, 82, 83, 156, 78};
const Row kJoystick = {-1, -2, -3, -4, 0, 1, 2, 3, 4};

KeyPlacement ReadText(const std::string& text, int joysticks) {
  return ReadKeyPlacement(SectionFile::SplitTextLines(text), joysticks);
}

}  // namespace

TEST(KeyPlacement, DefaultsWithoutJoysticksRepeatTheFourKeyboardRows) {
  KeyPlacement p = DefaultKeyPlacement(0);
  EXPECT_EQ(p.joystickPlace, Row(8, -1));
  ASSERT_EQ(p.keyPlace.size(), 8u);
  EXPECT_EQ(p.keyPlace[0], kArrows);
  EXPECT_EQ(p.keyPlace[1], kLetters);
  EXPECT_EQ(p.keyPlace[3], kKeypad);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.keyPlace[i], p.keyPlace[i + 4]);
}

TEST(KeyPlacement, DefaultsGiveTheFirstSlotsToTheJoysticks) {
  KeyPlacement p = DefaultKeyPlacement(3);
  EXPECT_EQ(p.joystickPlace, (Row{0, 1, 2, -1, -1, -1, -1, -1}));
  EXPECT_EQ(p.keyPlace[0], kJoystick);
  EXPECT_EQ(p.keyPlace[2], kJoystick);
  EXPECT_EQ(p.keyPlace[3], kKeypad);  // 4P keeps the row of its own slot
  // More joysticks than slots: eight slots all the same.
  EXPECT_EQ(DefaultKeyPlacement(12).joystickPlace.size(), 8u);
}

TEST(KeyPlacement, FileTextIsExact) {
  KeyPlacement p = DefaultKeyPlacement(0);
  std::string text = KeyPlacementText(p.joystickPlace, p.keyPlace);
  std::string expected =
      "#JOYSTICKPLACESTART#\r\n, -1, -1, -1, -1, -1, -1, -1, -1,\r\n#JOYSTICKPLACEEND#\r\n\r\n"
      "/Up/Down/Left/Right/Select/Start/Kick/Punch\r\n\r\n#KEYPLACESTART#\r\n"
      ", 200, 208, 203, 205, 123, 57, 54, 28, 125,\r\n";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  EXPECT_EQ(text.substr(text.size() - 16), ",\r\n#KEYPLACEEND#");
}

TEST(KeyPlacement, WrittenFileReadsBackToTheSameValues) {
  KeyPlacement p = DefaultKeyPlacement(2);
  p.keyPlace[4] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::string text = KeyPlacementText(p.joystickPlace, p.keyPlace);
  KeyPlacement back = ReadText(text, 2);
  EXPECT_EQ(back.joystickPlace, p.joystickPlace);
  EXPECT_EQ(back.keyPlace, p.keyPlace);
  EXPECT_EQ(KeyPlacementText(back.joystickPlace, back.keyPlace), text);
}

TEST(KeyPlacement, AbsentJoystickFallsBackToTheKeyboard) {
  KeyPlacement p = DefaultKeyPlacement(0);
  p.joystickPlace[1] = 1;
  p.keyPlace[1] = kJoystick;
  p.keyPlace[5] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  KeyPlacement back = ReadText(KeyPlacementText(p.joystickPlace, p.keyPlace), 1);
  EXPECT_EQ(back.joystickPlace[1], -1);
  EXPECT_EQ(back.keyPlace[1], kLetters);
  EXPECT_EQ(back.keyPlace[5], (Row{1, 2, 3, 4, 5, 6, 7, 8, 9}));  // other slots as in the file
  // With the joystick attached the slot stays a joystick slot.
  EXPECT_EQ(ReadText(KeyPlacementText(p.joystickPlace, p.keyPlace), 2).joystickPlace[1], 1);
}

TEST(KeyPlacement, DamagedFilesBecomeEightFullSlots) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"short device line and rows",
       "#JOYSTICKPLACESTART#\r\n, -1, -1,\r\n#JOYSTICKPLACEEND#\r\n#KEYPLACESTART#\r\n, 1, 2,\r\n#KEYPLACEEND#"},
      {"rows too long",
       "#JOYSTICKPLACESTART#\r\n, -1,\r\n#JOYSTICKPLACEEND#\r\n#KEYPLACESTART#\r\n"
       ", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,\r\n#KEYPLACEEND#"},
      {"device line without closing comma", "#JOYSTICKPLACESTART#\r\n, -1, -1\r\n#JOYSTICKPLACEEND#"},
  };
  for (const auto& c : cases) {
    KeyPlacement p = ReadText(c.text, 0);
    ASSERT_EQ(p.joystickPlace.size(), 8u) << c.name;
    ASSERT_EQ(p.keyPlace.size(), 8u) << c.name;
    for (const Row& row : p.keyPlace) EXPECT_EQ(row.size(), 9u) << c.name;
  }
  // A short row keeps its codes and takes the rest from its slot's shipped row, so player
  // 1's Select and A+B are keys every keyboard has.
  KeyPlacement p = ReadText(cases[1].text, 0);
  EXPECT_EQ(p.keyPlace[0], (Row{1, 2, 203, 205, 14, 57, 54, 28, 53}));
  EXPECT_EQ(p.keyPlace[1], kLetters);
  EXPECT_EQ(ReadText(cases[2].text, 0).keyPlace[0], (Row{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  KeyPlacement empty = ReadText(cases[0].text, 0);
  EXPECT_EQ(empty.keyPlace[0], kShippedArrows);
  EXPECT_EQ(empty.keyPlace[4], kShippedArrows);
  EXPECT_EQ(empty.keyPlace[3], kKeypad);
}

// The shipped rows are those of the shipped file, so a damaged file loses nothing of it.
TEST(KeyPlacement, ShippedRowsAreTheShippedFile) {
  std::optional<std::string> shipped =
      plat::ReadFileBytes(std::string(VANTORILE_TEST_DATA_DIR) + "/../../data/game/Datas/config.txt");
  ASSERT_TRUE(shipped.has_value());
  KeyPlacement p = ReadText(*shipped, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.keyPlace[static_cast<std::size_t>(i)], ShippedKeyboardRow(i)) << i;
}

TEST(KeyPlacement, CommentsAndRepeatedMarkers) {
  std::string text =
      "#JOYSTICKPLACESTART#\r\n, -1, -1, -1, -1, -1, -1, -1, -1,\r\n#JOYSTICKPLACEEND#\r\n\r\n/comment\r\n\r\n"
      "#KEYPLACESTART#\r\n, 9, 9, 9, 9, 9, 9, 9, 9, 9,\r\n#KEYPLACESTART#\r\n, 1, 1, 1, 1, 1, 1, 1, 1, 1,\r\n"
      "#KEYPLACEEND#";
  KeyPlacement p = ReadText(text, 0);
  EXPECT_EQ(p.keyPlace[0], Row(9, 1));
  EXPECT_EQ(p.keyPlace[1], kLetters);
}
