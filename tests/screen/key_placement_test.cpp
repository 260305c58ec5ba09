#include "screen/key_placement.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "screen/section_file.h"

using Row = std::vector<std::int16_t>;

namespace {

// Player 1's row: Select on Backspace, A+B on '/', as in the shipped file.
const Row kArrows = {200, 208, 203, 205, 14, 57, 54, 28, 53};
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
      ", 200, 208, 203, 205, 14, 57, 54, 28, 53,\r\n";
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
  EXPECT_EQ(empty.keyPlace[0], kArrows);
  EXPECT_EQ(empty.keyPlace[4], kArrows);
  EXPECT_EQ(empty.keyPlace[3], kKeypad);
}

// The default rows are those of the shipped file, so a missing or damaged file loses
// nothing of it.
TEST(KeyPlacement, DefaultRowsAreTheShippedFile) {
  std::optional<std::string> shipped =
      plat::ReadFileBytes(std::string(VANTORILE_TEST_DATA_DIR) + "/../../data/game/Datas/config.txt");
  ASSERT_TRUE(shipped.has_value());
  KeyPlacement p = ReadText(*shipped, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.keyPlace[static_cast<std::size_t>(i)], DefaultKeyboardRow(i)) << i;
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

namespace {

// A row a player can play with: nine codes its device reports.
bool Works(const KeyPlacement& p, int slot, int joysticks) {
  const std::size_t s = static_cast<std::size_t>(slot);
  const int device = p.joystickPlace[s];
  if (device >= joysticks || device < -1 || p.keyPlace[s].size() != 9u) return false;
  for (std::int16_t code : p.keyPlace[s])
    if (device < 0 ? !IsKnownKeyCode(code) : !IsJoystickCode(code)) return false;
  return true;
}

std::string Mended(const KeyPlacement& p) {
  std::string all;
  for (const std::string& sentence : p.mended) all += sentence + "\n";
  return all;
}

const std::string kDevices = "#JOYSTICKPLACESTART#\r\n, -1, -1, -1, -1, -1, -1, -1, -1,\r\n#JOYSTICKPLACEEND#\r\n";
// Rows 2 to 7 (and 8): the digit keys 1 to 9, a placement none of the shipped rows has.
const Row kDigits = {2, 3, 4, 5, 6, 7, 8, 9, 10};
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\r\n";
  return text;
}
const std::string kSixRows = Repeat(", 2, 3, 4, 5, 6, 7, 8, 9, 10,", 6);
const std::string kSound = kSixRows + ", 2, 3, 4, 5, 6, 7, 8, 9, 10,\r\n";

std::string Keys(const std::string& firstRow, const std::string& rest = kSound) {
  return "#KEYPLACESTART#\r\n" + firstRow + "\r\n" + rest + "#KEYPLACEEND#";
}

}  // namespace

// Every damaged file leaves each player nine codes its device reports; a damaged row is
// the slot's shipped row, the sound rows stay as the file has them, and the log names
// the row and the reason.
TEST(KeyPlacement, DamagedRowsTakeTheShippedRowAndSayWhy) {
  const Row kOwn = {17, 31, 30, 32, 45, 57, 44, 28, 46};  // a placement of player 1's own
  const std::string own = ", 17, 31, 30, 32, 45, 57, 44, 28, 46,";
  struct Case {
    const char* name;
    std::string text;
    int joysticks;
    Row first;             // 1P's row after the reading
    std::string said;      // part of the log
    int missingSlot = -1;  // a slot the file has no row for
  } cases[] = {
      {"non-numbers", kDevices + Keys(", a, b, c, d, e, f, g, h, i,"), 0, kArrows,
       "KEYPLACE row 1 (1P): code 1 is not a number"},
      {"a number with a tail", kDevices + Keys(", 200, 208x, 203, 205, 14, 57, 54, 28, 53,"), 0, kArrows,
       "code 2 is not a number"},
      {"an empty code", kDevices + Keys(", 200, , 203, 205, 14, 57, 54, 28, 53,"), 0, kArrows,
       "code 2 is not a number"},
      {"out of 16 bits", kDevices + Keys(", 99999, 208, 203, 205, 14, 57, 54, 28, 53,"), 0, kArrows,
       "99999 is not a key code"},
      {"65536 (0 in 16 bits)", kDevices + Keys(", 200, 208, 203, 205, 14, 57, 54, 28, 65536,"), 0, kArrows,
       "65536 is not a key code"},
      {"zero codes", kDevices + Keys(", 0, 0, 0, 0, 0, 0, 0, 0, 0,"), 0, kArrows, "0 is not a key code"},
      {"a code no key has", kDevices + Keys(", 200, 208, 203, 205, 14, 57, 54, 28, 84,"), 0, kArrows,
       "84 is not a key code"},
      {"joystick codes on the keyboard", kDevices + Keys(", -1, -2, -3, -4, 0, 1, 2, 3, 4,"), 0, kArrows,
       "-1 is not a key code"},
      {"no device section", Keys(own), 0, kOwn, "no JOYSTICKPLACE line: every player plays on the keyboard"},
      {"no device section, marker end only", "#JOYSTICKPLACEEND#\r\n" + Keys(own), 0, kOwn, "no JOYSTICKPLACE"},
      {"a missing row", kDevices + Keys(own, kSixRows), 0, kOwn, "no KEYPLACE row for 8P: it takes the shipped keys",
       7},
      {"no key section", kDevices, 0, kArrows, "no KEYPLACE rows: every player takes the shipped keys"},
      {"a short row", kDevices + Keys(", 17, 31,"), 0, Row{17, 31, 203, 205, 14, 57, 54, 28, 53},
       "KEYPLACE row 1 (1P) holds 2 of 9 codes: the rest are the shipped keys"},
      {"a device not a number", "#JOYSTICKPLACESTART#\r\n, a, -1, -1, -1, -1, -1, -1, -1,\r\n" + Keys(own), 1, kOwn,
       "the device of 1P is not a number: 1P plays on the keyboard"},
      {"a device out of range", "#JOYSTICKPLACESTART#\r\n, 99999, -1, -1, -1, -1, -1, -1, -1,\r\n" + Keys(own), 1, kOwn,
       "the device of 1P (99999) is no device"},
      {"a device below the keyboard", "#JOYSTICKPLACESTART#\r\n, -7, -1, -1, -1, -1, -1, -1, -1,\r\n" + Keys(own), 1,
       kOwn, "the device of 1P (-7) is no device"},
      {"a joystick row with a non-number",
       "#JOYSTICKPLACESTART#\r\n, 0, -1, -1, -1, -1, -1, -1, -1,\r\n" + Keys(", -1, -2, x, -4, 0, 1, 2, 3, 4,"), 1,
       kJoystick, "code 3 is not a number: 1P takes the joystick's"},
      {"a joystick row out of range",
       "#JOYSTICKPLACESTART#\r\n, 0, -1, -1, -1, -1, -1, -1, -1,\r\n" + Keys(", -1, -2, -3, -4, 0, 1, 2, 3, 16,"), 1,
       kJoystick, "16 is not a joystick code"},
  };
  for (const auto& c : cases) {
    KeyPlacement p = ReadText(c.text, c.joysticks);
    ASSERT_EQ(p.keyPlace.size(), 8u) << c.name;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Works(p, i, c.joysticks)) << c.name << ", slot " << i;
    EXPECT_EQ(p.keyPlace[0], c.first) << c.name;
    EXPECT_NE(Mended(p).find(c.said), std::string::npos) << c.name << ":\n" << Mended(p);
    // The other rows: as the file has them, shipped where missing.
    if (c.text.find(kSixRows) == std::string::npos) continue;
    for (int i = 1; i < 8; ++i)
      EXPECT_EQ(p.keyPlace[static_cast<std::size_t>(i)], i == c.missingSlot ? DefaultKeyboardRow(i) : kDigits)
          << c.name << ", slot " << i;
  }
}

// Files the key configuration screen wrote (a keyboard column, a joystick column with
// button 15) read back whole, with nothing to mend.
TEST(KeyPlacement, FilesTheConfigurationScreenWroteAreSound) {
  for (const char* name : {"config_keyboard_3p.txt", "config_joystick_1p.txt"}) {
    std::optional<std::string> text = plat::ReadFileBytes(std::string(VANTORILE_TEST_DATA_DIR) + "/screens/" + name);
    ASSERT_TRUE(text.has_value()) << name;
    KeyPlacement p = ReadText(*text, 2);
    EXPECT_EQ(p.mended, std::vector<std::string>{}) << name;
    EXPECT_EQ(KeyPlacementText(p.joystickPlace, p.keyPlace), *text) << name;
  }
  // So is the shipped file, and the default file the game writes.
  std::optional<std::string> shipped =
      plat::ReadFileBytes(std::string(VANTORILE_TEST_DATA_DIR) + "/../../data/game/Datas/config.txt");
  ASSERT_TRUE(shipped.has_value());
  EXPECT_EQ(ReadText(*shipped, 0).mended, std::vector<std::string>{});
  KeyPlacement d = DefaultKeyPlacement(2);
  EXPECT_EQ(ReadText(KeyPlacementText(d.joystickPlace, d.keyPlace), 2).mended, std::vector<std::string>{});
}
