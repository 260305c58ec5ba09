// The card's weapon picture: the long sword stands 18 pixels above the entrant's figure
// (two higher than in the versus slot list), drawn through the versus screens' one drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/betting/betting_card_fixture.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_weapon_icon.h"

namespace {

using MatchCardIcon = bettingcard::BettingCardTest;

}  // namespace

TEST_F(MatchCardIcon, TheSwordStandsEighteenPixelsAboveTheFigure) {
  // The sword's first drawn row below the place it is put, on the plain band.
  MenuBackground(s(), 401);
  const std::uint32_t band = Pixel(200, 200);
  DrawDuelWeaponIcon(s(), 1, 200, 200, 0);
  int cellTop = -1;
  for (int y = 200; y < 232 && cellTop < 0; ++y)
    for (int x = 218; x < 236; ++x)
      if (Pixel(x, y) != band) cellTop = y - 200;
  ASSERT_GE(cellTop, 0);

  // Entrant 0's figure has its corner at (32, 48) while it stands; only the sword reaches
  // above its face in the columns 50-67.
  Card(1);
  s().blinkCount = 0;
  auto drawCard = [&] {
    MenuBackground(s(), 401);
    s().DrawMatchCard();
    std::vector<std::uint32_t> column;
    for (int y = 0; y < 96; ++y)
      for (int x = 50; x < 68; ++x) column.push_back(Pixel(x, y));
    return column;
  };
  const auto bare = drawCard();
  s().duelWeaponChoice = {1};
  const auto armed = drawCard();
  int first = -1;
  for (std::size_t i = 0; i < bare.size() && first < 0; ++i)
    if (bare[i] != armed[i]) first = static_cast<int>(i / 18);
  EXPECT_EQ(first, 48 + ArenaCardSwordDy + cellTop);
}
