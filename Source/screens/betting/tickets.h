// The quinella table of the betting house: four columns of pairs with the group headers
// between them, and the cursor moves through it.
#pragma once

// The cell of the pair of entrant numbers a < b (1-based): `column` 0-3 and `row` 0-7.
void TicketPairCell(int a, int b, int& column, int& row);
// The cell of the header of group a: row -1 is the header row above the pairs.
void TicketHeaderCell(int a, int& column, int& row);
// The pair index in cell (column, row) among `n` entrants, or -1 for a header or an empty cell.
int TicketPairAtCell(int n, int column, int row);
// The pair below (dir +1) or above (-1) pair `k` in its column, past headers and empty
// cells; `k` itself when there is none.
int TicketPairVertical(int n, int k, int dir);
// The pair in the next column right (+1) or left (-1) on the same row, else one row lower
// (right) or higher (left) in that column; `k` itself when neither holds a pair.
int TicketPairHorizontal(int n, int k, int dir);
