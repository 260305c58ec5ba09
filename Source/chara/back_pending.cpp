// Bodies still to be written, kept empty so the game links meanwhile.
#include "chara/back.h"

// back-scenery
Back::Back(HDC*, HDC*, HDC*, BITMAP*, int, short, short, short, short, short, double, double, double, double, double,
           double) {}
// Neither constructor names its base, so Chara() runs first and gives the object a new record and
// pad.
Back::Back(HDC*, HDC*, HDC*, BITMAP*, int, short, short, double, double, double, short, short, short,
           std::vector<short>) {}
// Chara's destructor follows this body and frees the boxes, the record and, for a playerNumber
// below 1, the pad; deleting them here with the pointers left set would free them twice.
Back::~Back() {}
void Back::SetImage(HDC, BITMAP) {}
void Back::Action() {}
void Back::Touch(Status*) {}
void Back::SetBodyBox() {}
void Back::ApplyForces() {}
void Back::Move() {}
void Back::EnterStage(int, int) {}
void Back::ChangeArea(int, int) {}
void Back::ResetState() {}
void Back::ChoosePose() {}
void Back::CountDown() {}
void Back::DrawDebugText(PelurianDll::CText2D*) {}
void Back::SetWaterCurrent(short, int, short) {}
void Back::Draw(HDC) {}
void Back::DrawAlternate(HDC) {}
void Back::DrawBodyBox(HDC) {}
void Back::DrawGauges(HDC, int) {}
void Back::DrawGaugesTransparent(HDC, int) {}
void Back::SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) {}
void Back::Recolor() {}
