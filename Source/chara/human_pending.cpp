// Bodies still to be written, kept empty so the game links meanwhile.
#include "chara/human.h"

// bodies-core

// body-motion
void Human::ApplyForces() {}

// body-drawing
void Human::Draw(HDC) {}
void Human::DrawAlternate(HDC) {}
void Human::Recolor() {}
void Human::DrawGauges(HDC, int) {}
void Human::DrawGaugesTransparent(HDC, int) {}
void Human::SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) {}
void Human::DrawBodyBox(HDC) {}
