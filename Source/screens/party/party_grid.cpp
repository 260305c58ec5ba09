// The cursor moves of the companion selection's member list.
#include "screens/party/party_grid.h"

#include <cstddef>

namespace {

// Moves one slot's entry in the shared choices list over a two-column grid, where 2 is a row and
// parity is the column. Each directional move finds a candidate that no earlier slot holds and
// stores it through moveTo. Later slots are ignored there, so two slots can end up on one member
// until PartyGridResolve runs for the later one.
int& choiceOf(std::vector<int>& choices, int slot) { return choices[static_cast<std::size_t>(slot)]; }

bool validSlot(const std::vector<int>& choices, int slot) {
  return slot >= 0 && static_cast<std::size_t>(slot) < choices.size();
}

bool heldByOther(const std::vector<int>& choices, int slot, int v) {
  for (std::size_t t = 0; t < choices.size(); ++t)
    if (static_cast<int>(t) != slot && choices[t] == v) return true;
  return false;
}

// The first entry of one column (`first` 0 left, 1 right) below n that no earlier slot holds.
int firstFree(const std::vector<int>& choices, int slot, int first, int n) {
  for (int v = first; v < n; v += 2)
    if (!PartyGridTaken(choices, slot, v)) return v;
  return -1;
}

bool moveTo(std::vector<int>& choices, int slot, int v) {
  int& c = choiceOf(choices, slot);
  // A -1 from firstFree, meaning the column has no free entry, is refused here.
  if (v < 0 || v == c) return false;
  c = v;
  return true;
}

}  // namespace

bool PartyGridTaken(const std::vector<int>& choices, int slot, int v) {
  for (int t = 0; t < slot && static_cast<std::size_t>(t) < choices.size(); ++t)
    if (choices[static_cast<std::size_t>(t)] == v) return true;
  return false;
}

bool PartyGridDown(std::vector<int>& choices, int slot, int n) {
  if (!validSlot(choices, slot)) return false;
  int v = choiceOf(choices, slot);
  // Ends without a bound on v because the earlier slots hold finitely many values.
  do v += 2;
  while (PartyGridTaken(choices, slot, v));
  // With n = 5, down from 3 reaches 5 and steps back to 4, unless 4 is taken.
  if (v == n && !PartyGridTaken(choices, slot, v - 1)) --v;
  return v < n && moveTo(choices, slot, v);
}

bool PartyGridUp(std::vector<int>& choices, int slot) {
  if (!validSlot(choices, slot)) return false;
  int v = choiceOf(choices, slot);
  do v -= 2;
  while (v >= 0 && PartyGridTaken(choices, slot, v));
  return v >= 0 && moveTo(choices, slot, v);
}

bool PartyGridRight(std::vector<int>& choices, int slot, int n) {
  if (!validSlot(choices, slot)) return false;
  const int v = choiceOf(choices, slot);
  if (v % 2 != 0) return false;
  // With n = 5, right from 4 finds no entry 5 and tries 1, then 3.
  if (PartyGridTaken(choices, slot, v + 1) || v + 1 >= n) return moveTo(choices, slot, firstFree(choices, slot, 1, n));
  return moveTo(choices, slot, v + 1);
}

bool PartyGridLeft(std::vector<int>& choices, int slot, int n) {
  if (!validSlot(choices, slot)) return false;
  const int v = choiceOf(choices, slot);
  if (v % 2 == 0) return false;
  if (PartyGridTaken(choices, slot, v - 1)) return moveTo(choices, slot, firstFree(choices, slot, 0, n));
  return moveTo(choices, slot, v - 1);
}

void PartyGridResolve(std::vector<int>& choices, int slot) {
  if (!validSlot(choices, slot) || !heldByOther(choices, slot, choiceOf(choices, slot))) return;
  int& c = choiceOf(choices, slot);
  for (int v = c - 1; v >= 0; --v)
    if (!heldByOther(choices, slot, v)) {
      c = v;
      return;
    }
  const int slots = static_cast<int>(choices.size());
  // The other slots hold at most slots - 1 different values, so a free one turns up by slots - 1.
  for (int v = 0; v <= slots; ++v)
    if (!heldByOther(choices, slot, v)) {
      c = v;
      return;
    }
}
