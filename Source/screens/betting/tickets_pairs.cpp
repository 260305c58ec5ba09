// The quinella table: groups 1-4 fill the columns from the top, groups 5-8 fill them from
// the bottom up, so eight entrants use every cell of the four columns.
#include "screens/betting/tickets.h"

#include "screens/betting/match_card.h"

// Maps pairs to table cells and back, and moves the cursor by cells instead of pair indices. The
// moves turn the index into a cell, step, and search for the pair there with TicketPairAtCell, so
// only the two cell functions know the layout.
void TicketPairCell(int a, int b, int& column, int& row) {
  if (a <= 4) {
    column = a - 1;
    row = b - a - 1;
  } else {
    column = 8 - a;
    row = b - 1;
  }
}

void TicketHeaderCell(int a, int& column, int& row) {
  if (a <= 4) {
    column = a - 1;
    row = -1;
  } else {
    column = 8 - a;
    row = a - 1;
  }
}

int TicketPairAtCell(int n, int column, int row) {
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      int c = 0, r = 0;
      TicketPairCell(i + 1, j + 1, c, r);
      if (c == column && r == row) return ArenaPairIndex(n, i, j);
    }
  }
  return -1;
}

int TicketPairVertical(int n, int k, int dir) {
  int i = 0, j = 0, column = 0, row = 0;
  if (!ArenaPairAt(n, k, i, j)) return k;
  TicketPairCell(i + 1, j + 1, column, row);
  // From 4-8 (column 3, row 3) down, row 4 is the header of 5, so 5-6 in row 5 is found.
  for (int r = row + dir; r >= 0 && r < ArenaEntrantMax; r += dir) {
    const int found = TicketPairAtCell(n, column, r);
    if (found >= 0) return found;
  }
  return k;
}

int TicketPairHorizontal(int n, int k, int dir) {
  int i = 0, j = 0, column = 0, row = 0;
  if (!ArenaPairAt(n, k, i, j)) return k;
  TicketPairCell(i + 1, j + 1, column, row);
  const int next = column + dir;
  if (next < 0 || next > 3) return k;
  int found = TicketPairAtCell(n, next, row);
  // Right from 1-8 meets the header of 7, and one row lower finds 7-8.
  if (found < 0) found = TicketPairAtCell(n, next, row + dir);
  return found >= 0 ? found : k;
}
