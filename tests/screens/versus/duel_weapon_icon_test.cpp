// The weapon pictures of the slot list and the arena card through their one drawing: the
// long sword stands 16 pixels above the slot list's figure and 18 above the card's, every
// other choice alike on both, and nothing for no choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/menu_frame.h"
#include "screens/versus/duel_chara_select_fixture.h"
#include "screens/versus/duel_weapon_icon.h"

namespace {

constexpr int kX = 200, kY = 200;

class DuelWeaponIcon : public selecttest::DuelSelectTest {
 protected:
  // The rows from y 150 to 249 around (kX, kY) after drawing `weapon` on the plain band.
  std::vector<std::vector<std::uint32_t>> Icon(int weapon, int swordDy) {
    MenuBackground(*screen, 401);
    DrawDuelWeaponIcon(*screen, weapon, kX, kY, swordDy);
    std::vector<std::vector<std::uint32_t>> rows;
    for (int y = 150; y < 250; ++y) {
      std::vector<std::uint32_t> row;
      for (int x = kX - 8; x < kX + 48; ++x) row.push_back(Pixel(x, y));
      rows.push_back(row);
    }
    return rows;
  }
  // The first of the rows where the picture differs from the band's colour, or -1.
  static int FirstDrawnRow(const std::vector<std::vector<std::uint32_t>>& rows, std::uint32_t band) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::uint32_t c : rows[r])
        if (c != band) return static_cast<int>(r);
    return -1;
  }
};

}  // namespace

TEST_F(DuelWeaponIcon, TheSwordStandsTwoPixelsHigherOnTheCard) {
  MenuBackground(*screen, 401);
  const std::uint32_t band = Pixel(kX, kY);
  const auto slot = Icon(1, DuelSlotSwordDy), card = Icon(1, ArenaCardSwordDy);
  const int top = FirstDrawnRow(slot, band);
  ASSERT_GE(top, 0);
  EXPECT_EQ(FirstDrawnRow(card, band), top - 2);
  for (std::size_t r = 2; r < slot.size(); ++r) EXPECT_EQ(card[r - 2], slot[r]) << r;
  // The slot list's sword reaches up to 16 pixels above the corner, never higher.
  EXPECT_GE(150 + top, kY + DuelSlotSwordDy);
}

TEST_F(DuelWeaponIcon, OtherChoicesSitAlikeAndNoChoiceDrawsNothing) {
  MenuBackground(*screen, 401);
  const std::uint32_t band = Pixel(kX, kY);
  for (int weapon = 2; weapon <= 6; ++weapon) {
    const auto slot = Icon(weapon, DuelSlotSwordDy);
    EXPECT_GE(FirstDrawnRow(slot, band), 0) << weapon;
    EXPECT_EQ(Icon(weapon, ArenaCardSwordDy), slot) << weapon;
  }
  for (int weapon : {0, 7, -1}) EXPECT_EQ(FirstDrawnRow(Icon(weapon, DuelSlotSwordDy), band), -1) << weapon;
}

TEST_F(DuelWeaponIcon, TheSlotListLiftsTheSwordSixteenPixels) {
  MenuBackground(*screen, 401);
  const int top = FirstDrawnRow(Icon(1, 0), Pixel(kX, kY));
  ASSERT_GE(top, 0);
  const int cellTop = 150 + top - kY;  // the sword's first drawn row below the place it is put
  Open(8, {1});
  auto drawList = [&] {
    screen->blinkCount = 0;
    MenuBackground(*screen, 401);
    screen->DrawDuelCharaSelect();
    std::vector<std::uint32_t> column;  // x 50-67, where only the sword reaches above the face
    for (int y = 0; y < 96; ++y)
      for (int x = 50; x < 68; ++x) column.push_back(Pixel(x, y));
    return column;
  };
  const auto bare = drawList();
  screen->duelWeaponChoice = {1};
  const auto armed = drawList();
  int first = -1;
  for (std::size_t i = 0; i < bare.size() && first < 0; ++i)
    if (bare[i] != armed[i]) first = static_cast<int>(i / 18);
  // Slot 0's figure has its corner at y 48 while the figures stand.
  EXPECT_EQ(first, 48 + DuelSlotSwordDy + cellTop);
}
