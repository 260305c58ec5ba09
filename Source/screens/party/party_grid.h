// The member list of the companion selection: two columns, even entries on the left and
// odd ones on the right, 12 entries to a page. A slot's cursor skips the members that
// earlier slots hold; every move returns whether the slot's choice changed.
#pragma once

#include <vector>

constexpr int PartyGridPerPage = 12;

// True when a slot before `slot` holds member `v`.
bool PartyGridTaken(const std::vector<int>& choices, int slot, int v);

// Down a row past the taken members; onto the missing right entry of a short last row it
// lands on the last entry when that is free. `n` is the number of members.
bool PartyGridDown(std::vector<int>& choices, int slot, int n);
bool PartyGridUp(std::vector<int>& choices, int slot);
// Into the other column; onto a taken or missing neighbour it jumps to the first free
// entry of that column from the top of the whole list.
bool PartyGridRight(std::vector<int>& choices, int slot, int n);
bool PartyGridLeft(std::vector<int>& choices, int slot, int n);

// Moves slot `slot` off a member another slot also holds: downward to the first free
// one, else upward from 0 (never past the slot count).
void PartyGridResolve(std::vector<int>& choices, int slot);
