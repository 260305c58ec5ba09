// The weapon sheet: every loose object upright with the frames of its blades and chain,
// the pictures of the technique flights, the bursts, trails and the water round it.
#pragma once
#include "common/bmp.h"
#include "gen_graphics/cells.h"

namespace gen {

Indexed WeaponSheet();

// The flight pictures and effects, painted onto the sheet by WeaponSheet.
void PaintWeaponFlights(Indexed& img);
void PaintWeaponEffects(Indexed& img);

// Shared brushes of the two files: an oval filling the cell with a rim, a ring of
// `n` points round the centre, and a cell by name.
void WeaponOval(Indexed& img, int x, int y, int w, int h, uint8_t fill, uint8_t rim);
void WeaponRays(Indexed& img, int cx, int cy, int r0, int r1, int n, uint8_t color);
const CellDesc& WeaponCell(const char* name);

}  // namespace gen
