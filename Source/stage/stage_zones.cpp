// Exit, facility, warp and fall-out zones, and the stop at the stage ends.
#include <cstddef>
#include <vector>

#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_hazard_effects.h"

namespace {

using Column16 = std::vector<std::int16_t>;

// One zone row: a box of cells, inclusive, with levels in height units.
struct Zone {
  int col1, row1, height1, col2, row2, height2;
};

// Reads all six columns at i with no bounds check, so each must be at least as long as the column
// the caller loops over.
Zone zoneOf(const Column16& c1, const Column16& r1, const Column16& h1, const Column16& c2, const Column16& r2,
            const Column16& h2, std::size_t i) {
  return {c1[i], r1[i], h1[i], c2[i], r2[i], h2[i]};
}

// One level is two units of z, both ends included: levels 3 to 5 hold z from 6 to 10.
bool inHeights(const Zone& zn, double z) { return 2.0 * zn.height1 <= z && z <= 2.0 * zn.height2; }

// The left and right columns must both lie within the box, so a character straddling its side is
// not in it yet.
bool inBox(const Status* s, const Zone& zn) {
  return s->areaXLA >= zn.col1 && s->areaXRA <= zn.col2 && zn.row1 <= s->areaYA && s->areaYA <= zn.row2 &&
         inHeights(zn, s->z);
}

// Standing on the left or right boundary (within 0.1 outside it) and pressing into it.
bool atSideEdge(const Stage& st, const Status* s, const Zone& zn, short xHold, bool anyPad) {
  // Cells are 16 wide, and the + 1 reaches the outer side of the inclusive last column. With
  // outsideLeft 10 and columns 20 to 22 the lines are 159.9 and 208.1; one of them must fall
  // between x0 and x1.
  const double left = (zn.col1 - st.outsideLeft) * 16.0 - 0.1;
  const double right = (zn.col2 - st.outsideLeft + 1) * 16.0 + 0.1;
  const double x0 = s->x;
  const double x1 = s->x + 2.0 * s->footWidth;
  const bool side =
      (x0 <= left && left <= x1 && (anyPad || xHold > 0)) || (x0 <= right && right <= x1 && (anyPad || xHold < 0));
  return side && zn.row1 <= s->areaYA && s->areaYA <= zn.row2 && inHeights(zn, s->z);
}

// Standing on the far or near boundary and pressing into it in depth.
bool atDepthEdge(const Stage& st, const Status* s, const Zone& zn, short yHold, bool anyPad) {
  // Rows are 4 deep, and the + 1 counts row1 itself. With mapDepth 50, rows 10 to 12 span y 246 to
  // 258, so the bands tested are 245.9 to 246 and 258 to 258.1.
  const double far = 410 - (st.mapDepth - zn.row1 + 1) * 4.0;
  const double near = 410 - (st.mapDepth - zn.row2) * 4.0;
  const double y = s->y;
  const bool depth =
      (far - 0.1 <= y && y <= far && (anyPad || yHold > 0)) || (near <= y && y <= near + 0.1 && (anyPad || yHold < 0));
  return zn.col1 <= s->areaXMA && s->areaXMA <= zn.col2 && depth && inHeights(zn, s->z);
}

// A null pad counts as nothing held, so edge zones then hit only with anyPad; a type outside these
// three never hits.
bool inZone(const Stage& st, const Status* s, const Zone& zn, int type, const Inputconvert* pad, bool anyPad) {
  const short xHold = pad != nullptr ? pad->xHold : 0;
  const short yHold = pad != nullptr ? pad->yHold : 0;
  if (type == ZoneBox) return inBox(s, zn);
  if (type == ZoneDepthEdge) return atDepthEdge(st, s, zn, yHold, anyPad);
  if (type == ZoneSideEdge) return atSideEdge(st, s, zn, xHold, anyPad);
  return false;
}

// Leaves the flag that the next CheckExits call turns into its latch.
void markInZone(Status* s) {
  s->inExitZone = 1;
  if (s->takeStatus != nullptr) s->takeStatus->inExitZone = 1;
}

// The object a character has taken, which shares its fall.
Status* takenObject(Status* s) {
  return s->takeStatus != nullptr && s->takeStatus->charaType >= 2 ? s->takeStatus : nullptr;
}

}  // namespace

// Tests the exit rows, then the facility rows, without stopping at a hit, so the last matching row
// of each list wins. A facility hit comes later and replaces the exitPoint an exit row set.
void Stage::CheckExits(Status* s, Inputconvert* pad) {
  // 1. The second AREACHANGE row's first column is only shown by the debug display.
  s->exitRequest = 0;
  s->areaA = areaChangeCol1.size() >= 2 ? areaChangeCol1[1] : -1;
  // 2. One frame in a zone keeps the character in it without pressing.
  bool latched = false;
  // The flag is used up here and set again only by a hit below, so after one call outside the
  // zones an edge zone needs a press again.
  if (s->inExitZone) {
    s->inExitZone = 0;
    if (s->takeStatus != nullptr) s->takeStatus->inExitZone = 0;
    latched = true;
  }
  // 3. Exits; type 1 is tested from the side first, then in depth; type 2 never exits.
  for (std::size_t i = 0; i < areaChangeType.size(); ++i) {
    const Zone zn =
        zoneOf(areaChangeCol1, areaChangeRow1, areaChangeHeight1, areaChangeCol2, areaChangeRow2, areaChangeHeight2, i);
    const int type = areaChangeType[i];
    bool hit = type == ZoneBox && inBox(s, zn);
    if (type == ZoneDepthEdge) {
      hit = inZone(*this, s, zn, ZoneSideEdge, pad, latched) || inZone(*this, s, zn, ZoneDepthEdge, pad, latched);
    }
    if (!hit) continue;
    s->exitRequest = 1;
    s->exitStage = areaChangeStage[i];
    s->exitArea = areaChangeSub[i];
    s->exitPoint = areaChangeEntry[i];
    markInZone(s);
  }
  // 4. Facility entrances.
  for (std::size_t i = 0; i < shopType.size(); ++i) {
    const Zone zn = zoneOf(shopCol1, shopRow1, shopHeight1, shopCol2, shopRow2, shopHeight2, i);
    if (!inZone(*this, s, zn, shopType[i], pad, latched)) continue;
    s->exitRequest = 1;
    s->exitFacility = shopFacility[i];
    s->exitFacilityParam = shopFacilityParam[i];
    // For a facility this is the row's own index, not an entry read from a column.
    s->exitPoint = static_cast<int>(i);
    markInZone(s);
  }
}

// Passes false for anyPad, so a warp at an edge needs a press on every call. The last row hit
// gives the destination, and the move waits until the loop ends so that all rows are tested
// against the same position.
void Stage::CheckWarp(Status* s, Inputconvert* pad) {
  warpTriggered = 0;
  std::size_t hitRow = 0;
  for (std::size_t i = 0; i < warpType.size(); ++i) {
    const Zone zn = zoneOf(warpCol1, warpRow1, warpHeight1, warpCol2, warpRow2, warpHeight2, i);
    if (!inZone(*this, s, zn, warpType[i], pad, false)) continue;
    warpTriggered = 1;
    hitRow = i;
  }
  if (!warpTriggered) return;
  // Characters of other kinds are not moved, but warpTriggered stays 1 for them too.
  if (s->charaType != CharaTypeHuman) {
    s->unreachable = 1;
    return;
  }
  PlaceAtCell(s, warpDestCol[hitRow], warpDestRow[hitRow], warpDestHeight[hitRow], 0.0001, true);
  s->screenX = 304.0;
}

void Stage::CheckDeleteArea(Status* s) {
  // Set afresh on each call, so the shadow returns once the character is off these areas.
  s->shadowOn = 1;
  for (std::size_t i = 0; i < deleteAreaCol1.size(); ++i) {
    const Zone zn =
        zoneOf(deleteAreaCol1, deleteAreaRow1, deleteAreaHeight1, deleteAreaCol2, deleteAreaRow2, deleteAreaHeight2, i);
    // The footprint is tested without height first: above or below the levels the shadow goes, but
    // the fall does not happen.
    if (!(s->areaXLA >= zn.col1 && s->areaXRA <= zn.col2 && zn.row1 <= s->areaYA && s->areaYA <= zn.row2)) continue;
    s->shadowOn = 0;
    if (!inHeights(zn, s->z)) continue;
    Status* taken = takenObject(s);
    const bool human = s->charaType == CharaTypeHuman;
    // Objects fall out in every match; enemies only outside versus matches.
    if ((s->charaType >= 2 || (human && s->side <= 0 && !g_duelActive)) && !s->removed) {
      s->removed = 1;
      if (taken != nullptr) taken->removed = 1;
      StageHazard::PlaySound(s, SoundOut);
    } else if (!g_duelActive && human && s->side > 0) {
      s->fellOut = 1;
      if (taken != nullptr) taken->fellOut = 1;
    } else if (g_duelActive && human) {
      // Either flag makes the fall a defeat for both sides, though only side 0 or below is removed
      // as well. With neither set, the character is marked for respawn and its taken object is
      // left alone.
      if (g_duelHoleLose || g_arenaMatch) {
        s->defeated = 1;
        if (s->side <= 0) {
          s->removed = 1;
          StageHazard::PlaySound(s, SoundOut);
        }
        if (taken != nullptr) taken->removed = 1;
      } else {
        s->pitRespawn = 1;
      }
    }
  }
}

// Acts only during an attack, a hit or a landing. It cancels the whole horizontal step instead of
// shortening it.
void Stage::StopAtStageEdges(Status* s, Inputconvert* pad) {
  const bool busy =
      s->attackType != AttackNone || s->hitType != 0 || s->movestate == MoveLand || s->movestate == MoveRunLand;
  if (!busy) return;
  // Tests where this step would end, so moveX must be set but not yet added to x.
  const double x = s->x + s->moveX;
  const std::int32_t cL = StageCells::Column(x, outsideLeft);
  const std::int32_t cR = StageCells::Column(x + 2.0 * s->footWidth, outsideLeft);
  const short xHold = pad != nullptr ? pad->xHold : 0;
  // Holding toward an edge leaves the step alone; with nothing held, or a null pad, both edges
  // stop it. With mapWidth 100 and outsideLeft 10, a right column of 90 or a left column of 9
  // stops it, while 89 and 10 do not.
  if (xHold <= 0 && cR >= mapWidth - outsideLeft) s->moveX = 0;
  if (xHold >= 0 && cL < outsideLeft) s->moveX = 0;
}
