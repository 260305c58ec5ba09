// The pieces the result screen, the battle menu and the rematch share: the panel box, the
// odds text and the freeing of a finished match.
#pragma once

#include <string>

#include "platform/win32.h"

class CScreenStage;

// Panel fill and edge of the result screen (COLORREF).
constexpr COLORREF ResultPanelColor = 0x5F3F1B;
constexpr COLORREF ResultPanelEdgeColor = 0x050505;
constexpr int OddsIntegerCells = 6;      // the winner's odds
constexpr int PairOddsIntegerCells = 7;  // the quinella odds

// The filled box with its 2-pixel edge over the scene; the fill brush stays in `brush`.
void ResultPanel(CScreenStage& s, int left, int top, int right, int bottom);

// Odds in tenths as full-width cells: the integer part right-aligned in `cells` cells,
// blank-padded with no leading zero, then "．" and the tenths digit.
std::string ResultOddsText(int tenths, int cells);

// A whole number in font `font`, its units digit in the cell that ends at `rightX`.
void ResultNumber(CScreenStage& s, int font, int value, int rightX, int y);

// Every speech bubble goes; the slot list keeps its length.
void ResultDropBubbles(CScreenStage& s);

// The finished match is freed: its fighters, controllers, scenery and stage.
void ResultFreeMatch(CScreenStage& s);

// The arena panel: places, times and winning odds, or a draw.
void ResultDrawArena(CScreenStage& s);
// The series panel: standings or final results by points, and the total time.
void ResultDrawSeries(CScreenStage& s);
