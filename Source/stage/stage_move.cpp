// The terrain move of one character: its velocity is cut to what the terrain allows and
// where it stands is recorded in its Status; the position changes only to free a body
// stuck in the terrain, to stop a head under an air object and to land.
#include "stage/stage_move.h"

namespace StageMove {

void Context::Columns() {
  cL = Col(s->x);
  cM = Col(s->x + h);
  cR = Col(s->x + 2 * h - 0.0001);
  row = StageCells::Row(s->y, st.mapDepth);
}

void Context::Targets() {
  tL = Col(s->x + s->moveX);
  tM = Col(s->x + s->moveX + h);
  tR = Col(s->x + s->moveX + 2 * h - 0.0001);
  tRow = StageCells::Row(s->y + s->moveY, st.mapDepth);
}

void Context::CopyPrevious() {
  s->prevAreaXLA = s->areaXLA;
  s->prevAreaXMA = s->areaXMA;
  s->prevAreaXRA = s->areaXRA;
  s->prevAreaYA = s->areaYA;
  s->prevAreaXOA = s->areaXOA;
}

Probe Context::Test(double dx, double dy) {
  Probe p;
  st.TestMoveStep(dx, dy, &p.highColumn, &p.standColumn, &p.standSlope, &p.groundZ, &p.standZ, &p.floorValue, &p.level,
                  s);
  return p;
}

bool IsJumping(const Status* s) { return s->movestate == MoveJump || s->movestate == MoveRunJump; }

bool IsRollingState(short hitType) {
  switch (hitType) {
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 39:
    case 42:
    case 46:
    case 47:
    case 79:
    case 80:
    case 81:
    case 82: return true;
    default: return false;
  }
}

}  // namespace StageMove

void Stage::MoveChara(Status* s, std::int16_t waterCurrent) {
  StageMove::Context m(*this, s);
  StageMove::Start(m);
  StageMove::Traverse(m);
  StageMove::Finish(m, waterCurrent);
}
