// The status screen's pending lowering amounts and its pages, shared by the screen's
// input handling and its drawing.
#pragma once

class CScreenStage;
class StringChara;

// Party members: the players and the companions, pages 0 to this minus 1.
int StatusPartySize(const CScreenStage& s);
// The ten pending amounts of a party page in stat order, or null for a page outside the
// party or one the pause menu gave no full list.
int* StatusAmounts(CScreenStage& s, int page);
// The first stat of each party member lowered below a base of 0 takes one step back; one
// stat a member a frame, as an amount moves one step a frame.
void StatusKeepLowerBound(CScreenStage& s);
// Every human's page at its place beside the others, with the row cursor.
void DrawStatusPages(CScreenStage& s);
// The yes/no question: its cursor once the text is whole, then its lines.
void DrawStatusQuestion(CScreenStage& s);
// One digit as a full-width cell at (x, y), written "%d0" into numberText; nothing
// without a font.
void StatusDigit(CScreenStage& s, StringChara* font, int digit, int x, int y);
