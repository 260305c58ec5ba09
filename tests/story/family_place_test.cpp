// The limit on families and their random free place on the map.
#include "story/family_place.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "story/family.h"

namespace {

std::unique_ptr<Family> At(int stage, int area) {
  auto f = std::make_unique<Family>(
      0, std::vector<std::int16_t>{0}, std::vector<std::uint8_t>{}, 0, -1, std::vector<std::uint8_t>{}, "",
      std::vector<std::string>{}, 0, std::vector<std::int32_t>{}, std::vector<std::int32_t>{},
      std::vector<std::int32_t>{}, std::vector<std::int32_t>{}, std::vector<std::int32_t>{},
      std::vector<std::int32_t>{}, 0, std::vector<std::int32_t>{}, std::vector<std::int32_t>{},
      std::vector<std::int32_t>{}, nullptr, nullptr, 0, -1);
  f->stage = stage;
  f->area = area;
  return f;
}

TEST(FamilyPlace, RoomIsTheAreasLessTwoCountedSigned) {
  const struct {
    std::vector<int> counts;
    std::size_t families;
    bool room;
  } cases[] = {
      {{5, 5, 10}, 18, true}, {{5, 5, 10}, 19, false}, {{2}, 0, true},       {{1}, 0, false},
      {{}, 0, false},         {{-4, 1}, 0, false},     {{0, 0, 3}, 1, true}, {{0, 0, 3}, 2, false},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyRoomLeft(c.families, c.counts), c.room) << c.families;
}

TEST(FamilyPlace, NeverOnTheirAreaNorOnAnotherFamilysAndAllFreePlacesAreReached) {
  plat::SeedRand(3);
  const std::vector<int> counts = {2, 0, 3, 1};  // stage 1 has no areas
  auto other = At(2, 1);
  auto self = At(9, 9);
  std::vector<Family*> families = {other.get(), nullptr, self.get()};
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 400; ++i) {
    ASSERT_TRUE(PlaceFamilyAtRandom(*self, families, counts, 0, 1));
    seen.emplace(self->stage, self->area);
  }
  // Every place but the players' (0, 1) and the other family's (2, 1); the family's own old
  // place never counts against it.
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 2}, {3, 0}}));
}

TEST(FamilyPlace, RefusedWithoutAFreePlaceAndEndsWithOnlyOneLeft) {
  plat::SeedRand(11);
  auto a = At(0, 0), b = At(2, 0), self = At(-1, -1);
  std::vector<Family*> families = {a.get(), b.get()};
  // Finished families still hold their place; a stage without areas offers none.
  b->finished = true;
  EXPECT_FALSE(PlaceFamilyAtRandom(*self, families, {1, 0, 1, 1}, 3, 0));
  EXPECT_EQ(std::make_pair(self->stage, self->area), std::make_pair(-1, -1));
  EXPECT_FALSE(PlaceFamilyAtRandom(*self, families, {}, 0, 0));

  // One free area among many stages: found however long the draws miss it.
  std::vector<int> counts(200, 1);
  std::vector<std::unique_ptr<Family>> held;
  for (int st = 0; st < 199; ++st) held.push_back(At(st, 0));
  std::vector<Family*> crowd;
  for (auto& f : held) crowd.push_back(f.get());
  ASSERT_TRUE(PlaceFamilyAtRandom(*self, crowd, counts, 500, 0));
  EXPECT_EQ(std::make_pair(self->stage, self->area), std::make_pair(199, 0));
}

}  // namespace
