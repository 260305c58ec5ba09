// The pieces the floor and wall hazards share: damage with the spirit rescue, the
// knock-down reset, the side of the screen, the release of a carried body and sounds.
#pragma once

#include <cstdint>

#include "chara/status.h"

class Stage;

namespace StageHazard {

// Damage base .. base + 5, then the spirit rescue when the life runs out.
void RollDamage(Status* s, int base);
void KnockDownReset(Status* s);
// Knock-back away from the middle of the screen.
void FaceScreenSide(Status* s);
// The holder lets go of a carried body.
void Release(Status* s);
// A fighter whose life and spirit are gone (and who can lose them), already down or in a
// reaction that ends with it lying: it comes down to lie and be defeated, and no throwing
// floor or hurting underside takes it up again. One still on its feet meets them all.
bool KnockedOut(const Status* s);
// Plays effect-sound slot `slot` at the character.
void PlaySound(const Status* s, int slot);

// The wall columns beyond either side of the body box, the columns ahead of it and its row.
struct WallCells {
  std::int32_t eL, eR, nL, nM, nR, r;
};

// Walls that hurt, bounce or stop a body the last terrain move stopped.
void Walls(const Stage& st, Status* s, const WallCells& k);

// The air objects over columns nL to nR of row r: undersides that hurt (36) or catch
// (35), and a carried body knocked loose against them.
void AirUndersides(const Stage& st, Status* s, std::int32_t nL, std::int32_t nR, std::int32_t r);

}  // namespace StageHazard
