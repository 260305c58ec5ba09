// The member list's cursor: rows of two, members of earlier slots skipped, the short last
// row, the jump into the other column, and a slot moved off a member another one holds.
#include <gtest/gtest.h>

#include <vector>

#include "screens/party/party_grid.h"

namespace {

using Choices = std::vector<int>;

TEST(PartyGrid, MovesSkipTakenMembersOrAreRefused) {
  enum Move { Down, Up, Right, Left };
  struct Case {
    const char* what;
    Choices choices;  // the last entry is the operating slot
    int n;
    Move move;
    int expected;  // the operating slot's choice afterwards
    bool moved;
  } cases[] = {
      {"down a row", {0}, 6, Down, 2, true},
      {"down past a taken member", {2, 0}, 6, Down, 4, true},
      {"down onto the missing right entry lands on the last", {3}, 5, Down, 4, true},
      {"down onto the missing right entry, last one taken", {4, 3}, 5, Down, 3, false},
      {"down from the left of a full last row lands on its right", {4}, 6, Down, 5, true},
      {"down below the list", {5}, 6, Down, 5, false},
      {"up a row past a taken member", {2, 4}, 6, Up, 0, true},
      {"up above the list", {1}, 6, Up, 1, false},
      {"right to the neighbour", {2}, 6, Right, 3, true},
      {"right onto a taken neighbour jumps to the first free odd", {1, 3, 0}, 6, Right, 5, true},
      {"right of a last lone entry", {4}, 5, Right, 1, true},
      {"right from the right column does nothing", {3}, 6, Right, 3, false},
      {"left to the neighbour", {3}, 6, Left, 2, true},
      {"left onto a taken neighbour jumps to the first free even", {0, 2, 3}, 6, Left, 4, true},
      {"left from the left column does nothing", {2}, 6, Left, 2, false},
      // As many members as slots: the last slot has one member left and never moves.
      {"full party, down", {0, 1, 2}, 3, Down, 2, false},
      {"full party, up", {0, 1, 2}, 3, Up, 2, false},
      {"full party, right", {0, 1, 2}, 3, Right, 2, false},
  };
  for (Case c : cases) {
    const int slot = static_cast<int>(c.choices.size()) - 1;
    bool moved = false;
    switch (c.move) {
      case Down: moved = PartyGridDown(c.choices, slot, c.n); break;
      case Up: moved = PartyGridUp(c.choices, slot); break;
      case Right: moved = PartyGridRight(c.choices, slot, c.n); break;
      case Left: moved = PartyGridLeft(c.choices, slot, c.n); break;
    }
    EXPECT_EQ(c.choices.back(), c.expected) << c.what;
    EXPECT_EQ(moved, c.moved) << c.what;
  }
}

TEST(PartyGrid, ResolveMovesDownFirstThenUpFromZero) {
  struct Case {
    Choices choices;
    int slot;
    Choices expected;
  } cases[] = {
      {{1, 1}, 0, {0, 1}},        // slot 0 on slot 1's member goes down
      {{1, 1}, 1, {1, 0}},        // a later slot is moved the same way
      {{0, 0, 1}, 0, {2, 0, 1}},  // nothing free below: up from 0
      {{3, 2, 3, 1}, 2, {3, 2, 0, 1}},
      {{2, 0, 1}, 0, {2, 0, 1}},  // nobody else holds it: it stays
  };
  for (Case c : cases) {
    PartyGridResolve(c.choices, c.slot);
    EXPECT_EQ(c.choices, c.expected);
  }
}

}  // namespace
