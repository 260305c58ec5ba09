// The fighters' names of the data set against the room the screens give a name. Every glyph
// cell is 16 pixels wide, and a name starts at its column's text x:
// - a panel of the play overlay puts the name at x 8 of its 160-pixel column; in a versus
//   match a fighter who is out shows its place there, one digit cell ending at x 116 (eight
//   fighters at most) and the word from there, so a versus name ends before x 100;
// - the gauges start at x 88 of the column and the strength figure of a save row 80 pixels
//   after its name, so a story name, as the name entry makes them, holds five glyphs; the
//   data set's own story names keep a cell free before both, so they hold four.
// The set-up's fighter slots leave more room than either.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_files.h"

using namespace datatest;

namespace {

constexpr int kCell = 16;
constexpr int kPanelNameX = 8;
constexpr int kPlaceNumberRight = 116;
constexpr int kPlaceDigits = 1;
constexpr int kGaugeX = 88;
constexpr int kSaveFigureOffset = 80;

constexpr int kVersusRoom = (kPlaceNumberRight - kPlaceDigits * kCell - kPanelNameX) / kCell;
constexpr int kStoryRoom = std::min((kGaugeX - kPanelNameX) / kCell, kSaveFigureOffset / kCell);

struct Name {
  std::string where;
  std::u32string glyphs;
};

// The name column (the first after the label) of every row of a section.
std::vector<Name> NameColumn(const std::string& file, const std::string& section) {
  std::vector<Name> out;
  for (const std::string& row : SectionRows(Lines(ReadAll(file)), section)) {
    std::vector<std::string> f = Split(row, ',');
    if (f.size() < 2) continue;
    Name n{file + " " + f[0], {}};
    EXPECT_TRUE(DecodeCp932(f[1], &n.glyphs)) << n.where;
    out.push_back(n);
  }
  return out;
}

// The henchmen of every family: the list of the last column, written -a-b-.
std::vector<Name> HenchmenNames() {
  std::vector<Name> out;
  for (const std::string& row : SectionRows(Lines(ReadAll("Datas/familydata.txt")), "FAMILYDATA")) {
    std::vector<std::string> f = Split(row, ',');
    if (f.size() < 13) continue;
    std::vector<std::string> members = Split(f[11], '-');
    for (std::size_t i = 1; i + 1 < members.size(); ++i) {
      Name n{"Datas/familydata.txt " + f[0] + " member " + std::to_string(i - 1), {}};
      EXPECT_TRUE(DecodeCp932(members[i], &n.glyphs)) << n.where;
      out.push_back(n);
    }
  }
  return out;
}

bool Hiragana(char32_t c) { return (c >= U'ぁ' && c <= U'ゖ') || c == U'ー'; }

void ExpectFit(const std::vector<Name>& names, int room) {
  ASSERT_FALSE(names.empty());
  for (const Name& n : names) {
    EXPECT_GE(n.glyphs.size(), 2u) << n.where;
    EXPECT_LE(static_cast<int>(n.glyphs.size()), room) << n.where << " has " << n.glyphs.size() << " glyphs";
    for (char32_t c : n.glyphs) EXPECT_TRUE(Hiragana(c)) << n.where << " U+" << std::hex << static_cast<int>(c);
  }
}

}  // namespace

TEST(NameRoom, TheRoomsFollowFromThePanelAndTheSaveRows) {
  EXPECT_EQ(kVersusRoom, 5);
  EXPECT_EQ(kStoryRoom, 5);
}

TEST(NameRoom, VersusNamesEndBeforeThePlace) {
  std::vector<Name> names = NameColumn("Datas/duelcharadata.txt", "CHARADATA");
  for (const Name& n : NameColumn("Datas/duelcharadata2.txt", "CHARADATA")) names.push_back(n);
  // Underlings of a family are versus entrants too.
  for (const Name& n : HenchmenNames()) names.push_back(n);
  ExpectFit(names, kVersusRoom);
}

TEST(NameRoom, StoryNamesFitBeforeTheGaugesAndTheSaveFigure) {
  std::vector<Name> names = NameColumn("Datas/storycharadata.txt", "CHARADATA");
  for (const Name& n : HenchmenNames()) names.push_back(n);
  ExpectFit(names, kStoryRoom - 1);
}
