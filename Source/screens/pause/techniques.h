// The techniques screen's layout and the picture it shares between its two files: five
// pages of 36 techniques a character, in 4 columns of 9 lines.
#pragma once

class CScreenStage;
class Chara;

constexpr int TechniquePages = 5;
constexpr int TechniqueColumns = 4;
constexpr int TechniqueLines = 9;
constexpr int TechniquePageSlots = TechniqueColumns * TechniqueLines;

// A human character whose panel index is character page `page`; null and body-less ones are never shown.
bool TechniquesShown(const Chara* c, int page);

// The character pages, the arrows and the command line, after the backdrop.
void DrawTechniques(CScreenStage& s);
