// Where a family stands on the story map: the limit on the number of families and the
// random free place that both a family brought in by the scenario and a revived family
// (and every family of a story being set up) are given.
#pragma once

#include <cstddef>
#include <vector>

class Family;

// Refused draws before the place is taken evenly among the free ones instead.
constexpr int FamilyPlaceDraws = 256;

// Room for one more family: `familyCount` is at most the areas of the whole catalogue less
// two, counted signed, so a catalogue of fewer than two areas (or a negative count) has none.
bool FamilyRoomLeft(std::size_t familyCount, const std::vector<int>& areaCounts);

// Gives `family` a random free place. A stage is drawn first, floor(r * stages / 32768),
// then an area of it, floor(r' * areaCounts[stage] / 32768), each from a fresh plat::Rand
// value; the pair is drawn again while another entry of `families` holds it (finished ones
// too; `family` itself and null entries are passed over) or it is (stageNo, areaNo). A stage
// without areas never gives a place. After FamilyPlaceDraws refused pairs the place is taken
// evenly among the free ones, so the call always ends. False, with `family` untouched, when
// no place is free.
bool PlaceFamilyAtRandom(Family& family, const std::vector<Family*>& families, const std::vector<int>& areaCounts,
                         int stageNo, int areaNo);
