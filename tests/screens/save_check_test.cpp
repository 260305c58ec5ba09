#include "screens/save_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "screens/text_convert.h"

namespace {

using namespace save_check;
using List = std::vector<std::int32_t>;

SaveCheckCharaRow Chara(const std::string& name, std::int32_t seed) {
  SaveCheckCharaRow row;
  row.name = name;
  for (std::int32_t k = 0; k < 30; ++k) row.numbers.push_back(seed * 31 + k * 7 + 1);
  row.techniquesOn = List{0, 3, 5};
  row.techniquesOff = List{7, 9};
  return row;
}

SaveCheckPlayerRow Player(std::int32_t money) {
  SaveCheckPlayerRow row;
  row.numbers = {money, 12, 400};
  row.items = List{13, 50, 300};
  row.equipped = List{1};
  row.storedItems = List{2, 8};
  return row;
}

// A game as the save screen writes it: every section and column present.
SaveCheckInput FullGame() {
  SaveCheckInput in;
  in.charas = {Chara("ぶんぞう", 1), Chara("おはな", 2)};
  in.outs = {Chara("Ⅱせい", 3)};
  in.players = {Player(200), Player(9000), Player(0), Player(1)};
  in.effectsOn = {0, 4};
  in.effectsOff = {1};
  in.settings = {3, 2, 1, 0, 6, 2, 1, 1, 2, 3, 4, 1};
  in.mainCharas = {0, 2, 4, 5};
  in.area = {3, 1};
  in.eventValues = {1, 0, 0, 6, 1};
  in.mapPointX = {10, 20};
  in.mapPointY = {30, 40};
  in.mapPointState = {1, 2};
  in.eventFlags = {0, 3, 17};
  in.processDone = {1, 2};
  in.familyProcesses = {4};
  in.timedProcesses = {5, 6};
  in.expandEvent = {1};
  return in;
}

SaveCheckNumbers Check(const SaveCheckInput& in) {
  TextConvert tc;
  auto n = ComputeSaveCheck(in, tc);
  EXPECT_TRUE(n.has_value());
  return n.value_or(SaveCheckNumbers{});
}

TEST(SaveCheckTest, LineIsThreeNumbersBackToBack) {
  EXPECT_EQ(FormatCheckLine({12, -7, 0}), "12-70");
  EXPECT_EQ(FormatCheckLine({std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max()}),
            "-214748364802147483647");
}

TEST(SaveCheckTest, NothingToCheckLeavesOnlyTheLastAddend) {
  // N1 = 0 makes N2 = 0, and N3 takes only the addend of its last step.
  EXPECT_EQ(Check(SaveCheckInput{}), (SaveCheckNumbers{0, 0, static_cast<std::int32_t>(kN3[3].a)}));
}

TEST(SaveCheckTest, WorkedExampleOfOnePlayerRowWithWrap) {
  // One player row and nothing else; the money drives the numbers past 32 bits. The
  // lines were worked out once and written down: a changed constant or step shows here.
  struct Case {
    std::int32_t money;
    SaveCheckNumbers numbers;
    const char* line;
  } cases[] = {
      {5, {-1712788556, -190301148, -19593895}, "-1712788556-190301148-19593895"},
      {std::numeric_limits<std::int32_t>::max(),
       {-1269448672, -343177824, 1217035637},
       "-1269448672-3431778241217035637"},
  };
  for (const auto& c : cases) {
    SaveCheckInput in;
    SaveCheckPlayerRow row;
    row.numbers = {c.money, 3};  // older layout: no deposit, no stored items
    row.items = List{7};
    row.equipped = List{0};
    in.players.push_back(row);
    EXPECT_EQ(Check(in), c.numbers) << c.money;
    EXPECT_EQ(FormatCheckLine(Check(in)), c.line) << c.money;
  }
}

TEST(SaveCheckTest, NameEntersTwoBytesAtATime) {
  SaveCheckInput a;
  a.charas = {Chara("ぶんぞうA", 1)};  // odd length: the last piece is one byte
  SaveCheckInput b = a;
  b.charas[0].name = "ぶんぞうB";  // a one-byte piece adds the default either way
  EXPECT_EQ(Check(a).n1, Check(b).n1);
  // The second number counts the bytes of the name.
  SaveCheckInput shorter = a;
  shorter.charas[0].name = "ぶんぞう";
  EXPECT_NE(Check(a).n2, Check(shorter).n2);
  SaveCheckInput c = a;
  c.charas[0].name = "ぶんざうA";
  EXPECT_NE(Check(a).n1, Check(c).n1);
}

// The first piece of the first name meets a first number of 0: the first letter changed
// to another glyph, a kanji or two letters still shows.
TEST(SaveCheckTest, AChangedFirstLetterShows) {
  SaveCheckInput saved = FullGame();
  saved.charas[0].name = "あおい";
  const SaveCheckNumbers base = Check(saved);
  for (const char* name : {"いおい", "かおい", "亜おい", "zzおい"}) {
    SaveCheckInput edited = saved;
    edited.charas[0].name = name;
    EXPECT_NE(Check(edited).n1, base.n1) << name;
  }
}

TEST(SaveCheckTest, OrderWithinAListDoesNotMatter) {
  SaveCheckNumbers base = Check(FullGame());
  std::vector<void (*)(SaveCheckInput&)> swaps = {
      [](SaveCheckInput& in) { std::swap((*in.charas[0].techniquesOn)[0], (*in.charas[0].techniquesOn)[2]); },
      [](SaveCheckInput& in) { std::swap((*in.outs[0].techniquesOff)[0], (*in.outs[0].techniquesOff)[1]); },
      [](SaveCheckInput& in) { std::swap((*in.players[1].items)[0], (*in.players[1].items)[2]); },
      [](SaveCheckInput& in) { std::swap((*in.players[2].storedItems)[0], (*in.players[2].storedItems)[1]); },
      [](SaveCheckInput& in) { std::swap(in.effectsOn[0], in.effectsOn[1]); },
      [](SaveCheckInput& in) { std::swap(in.mapPointY[0], in.mapPointY[1]); },
      [](SaveCheckInput& in) { std::swap(in.eventFlags[0], in.eventFlags[2]); },
      [](SaveCheckInput& in) { std::swap(in.timedProcesses[0], in.timedProcesses[1]); },
  };
  for (std::size_t i = 0; i < swaps.size(); ++i) {
    SaveCheckInput in = FullGame();
    swaps[i](in);
    EXPECT_EQ(Check(in), base) << "swap " << i;
  }
}

TEST(SaveCheckTest, ChangedDataGivesOtherNumbers) {
  SaveCheckNumbers base = Check(FullGame());
  std::vector<void (*)(SaveCheckInput&)> edits = {
      [](SaveCheckInput& in) { std::swap(in.charas[0], in.charas[1]); },
      [](SaveCheckInput& in) { std::swap(in.players[0], in.players[1]); },
      [](SaveCheckInput& in) {  // a technique moved from the on-list to the off-list
        in.charas[0].techniquesOn->pop_back();
        in.charas[0].techniquesOff->push_back(5);
      },
      [](SaveCheckInput& in) {  // an item moved from the bag to the home base
        in.players[0].items->pop_back();
        in.players[0].storedItems->push_back(300);
      },
      [](SaveCheckInput& in) { in.players[3].numbers[0] += 1; },
      [](SaveCheckInput& in) { in.outs[0].numbers[24] += 1; },
      [](SaveCheckInput& in) { in.settings[11] = 0; },
      [](SaveCheckInput& in) { in.mainCharas[3] = 6; },
      [](SaveCheckInput& in) { in.area[0] = 4; },
      [](SaveCheckInput& in) { in.eventValues[4] = 0; },
      [](SaveCheckInput& in) { in.familyProcesses.push_back(9); },
      [](SaveCheckInput& in) { in.expandEvent = {0}; },
  };
  for (std::size_t i = 0; i < edits.size(); ++i) {
    SaveCheckInput in = FullGame();
    edits[i](in);
    EXPECT_NE(Check(in), base) << "edit " << i;
  }
}

TEST(SaveCheckTest, OlderLayoutIsCheckedWithoutWhatItLacks) {
  SaveCheckInput full = FullGame();
  SaveCheckInput older = full;
  older.settings.resize(8);
  older.expandEvent.clear();
  for (auto& row : older.players) {
    row.numbers.resize(2);
    row.storedItems.reset();
  }
  SaveCheckNumbers olderNumbers = Check(older);
  EXPECT_NE(olderNumbers, Check(full));
  // Values beyond the twelve settings are not read.
  SaveCheckInput surplus = full;
  surplus.settings.push_back(99);
  EXPECT_EQ(Check(surplus), Check(full));
}

TEST(SaveCheckTest, RowsOfFormsNeverWrittenAreRefused) {
  TextConvert tc;
  std::vector<void (*)(SaveCheckInput&)> damages = {
      [](SaveCheckInput& in) { in.charas[1].numbers.pop_back(); },
      [](SaveCheckInput& in) { in.outs[0].techniquesOff.reset(); },
      [](SaveCheckInput& in) { in.players[0].numbers.resize(1); },
      [](SaveCheckInput& in) { in.players[1].items.reset(); },
      [](SaveCheckInput& in) { in.players[2].storedItems.reset(); },  // only some rows have the list
      [](SaveCheckInput& in) { in.settings.resize(5); },
      [](SaveCheckInput& in) { in.settings.resize(10); },
      [](SaveCheckInput& in) { in.mainCharas.resize(3); },
      [](SaveCheckInput& in) { in.area.resize(1); },
      [](SaveCheckInput& in) { in.eventValues.resize(4); },
  };
  for (std::size_t i = 0; i < damages.size(); ++i) {
    SaveCheckInput in = FullGame();
    damages[i](in);
    EXPECT_FALSE(ComputeSaveCheck(in, tc).has_value()) << "damage " << i;
  }
  // Surplus values are accepted.
  SaveCheckInput in = FullGame();
  in.settings.push_back(7);
  in.charas[0].numbers.push_back(1);
  EXPECT_TRUE(ComputeSaveCheck(in, tc).has_value());
}

}  // namespace
