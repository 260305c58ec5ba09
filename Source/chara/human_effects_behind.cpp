// Effect sprites behind the body: the back frames of the effect-counter animation, the
// spinning techniques 69 and 70, the blast of 77, the heat of 82, and the projectile of 67.
#include "chara/human_draw.h"
#include "chara/status.h"
#include "sphere/hit_sphere.h"

namespace {

using HumanEffects::G12;
using HumanEffects::G20;
using HumanEffects::Guard;

struct Sprite {
  int ox, oy, sx, sy, w, h;
};

// A sprite appended only while the fighter's ground point passes its guard.
struct Guarded {
  Sprite sprite;
  Guard guard;
};

void add(Human& f, const Sprite& e) { HumanDraw::AddEffect(f, e.ox, e.oy, e.sx, e.sy, e.w, e.h); }

void addGuarded(Human& f, const Guarded& g) {
  if (HumanEffects::Passes(f, g.guard)) add(f, g.sprite);
}

// The back frames of the effect-counter animation; the others are drawn in front.
void counterFrames(Human& f, int n) {
  if (n == 15 || n == 16) {
    addGuarded(f, {{9, 2, 116, 337, 3, 3}, G12});
    addGuarded(f, {{19, 23, 116, 325, 7, 7}, G20});
  } else if (n == 11 || n == 12) {
    addGuarded(f, {{10, 3, 123, 325, 5, 5}, G12});
  } else if (n == 7 || n == 8) {
    addGuarded(f, {{18, 13, 116, 337, 3, 3}, G12});
  } else if (n == 3 || n == 4) {
    addGuarded(f, {{19, 15, 116, 325, 7, 7}, G20});
  }
}

// The two pieces of a spinning wheel by the phase r of a 16-frame turn (rows 0/13-15,
// 9-12, 5-8, 1-4); a negative phase shows nothing.
void wheel(Human& f, int r, const Sprite (&rows)[4][2]) {
  int row = -1;
  if (r == 0 || (r >= 13 && r <= 15))
    row = 0;
  else if (r >= 9 && r <= 12)
    row = 1;
  else if (r >= 5 && r <= 8)
    row = 2;
  else if (r >= 1 && r <= 4)
    row = 3;
  if (row < 0) return;
  addGuarded(f, {rows[row][0], G20});
  addGuarded(f, {rows[row][1], G20});
}

constexpr Sprite kHellWheel[4][2] = {
    {{8, 39, 0, 686, 16, 8}, {24, 1, 24, 797, 16, 8}},
    {{21, 38, 0, 694, 16, 9}, {8, 3, 64, 535, 16, 9}},
    {{-7, 22, 60, 774, 8, 16}, {27, 22, 51, 828, 8, 16}},
    {{-4, 31, 114, 649, 10, 16}, {26, 17, 117, 573, 10, 16}},
};
constexpr Sprite kSpinAttack[4][2] = {
    {{-5, 22, 60, 774, 8, 16}, {29, 22, 51, 828, 8, 16}},
    {{-2, 29, 114, 649, 10, 16}, {28, 15, 117, 573, 10, 16}},
    {{8, 39, 0, 686, 16, 8}, {24, 1, 24, 797, 16, 8}},
    {{23, 38, 0, 694, 16, 9}, {10, 3, 64, 535, 16, 9}},
};
constexpr Sprite kBlast{-20, 24, 16, 972, 8, 16};
constexpr Sprite kHeat[4] = {
    {14, 32, 30, 761, 8, 8}, {17, 24, 30, 761, 8, 8}, {18, 16, 30, 761, 8, 8}, {21, 8, 30, 761, 8, 8}};

bool heatFrame(int c) { return (c >= 13 && c <= 15) || (c >= 7 && c <= 9) || (c >= 1 && c <= 3); }

}  // namespace

namespace HumanEffects {

bool Passes(const Human& h, Guard g) {
  const Status& s = *h.status;
  return h.drawX + g.left >= 0 && (s.y - s.z) >= g.top;
}

void FillBehind(Human& h) {
  const Status& s = *h.status;
  if (s.effectCount != 0) {
    counterFrames(h, s.effectCount);
  } else if (s.attackType == AttackTechniqueBase + 69 && s.count > 32) {
    wheel(h, s.count % 16, kHellWheel);
  } else if (s.attackType == AttackTechniqueBase + 70 && s.count <= 48) {
    wheel(h, s.preserveCount % 16, kSpinAttack);
  } else if (s.attackType == AttackTechniqueBase + 77 && s.count <= 12) {
    add(h, kBlast);  // shown even with the fighter off screen
  } else if (s.attackType == AttackTechniqueBase + 82 && heatFrame(s.count)) {
    for (const Sprite& e : kHeat) addGuarded(h, {e, G20});
  }
}

void FillProjectile(Human& h, const HitSphere& sphere) {
  if (sphere.createdAttackType != 167) return;
  // Two pictures in alternate runs of four frames, four empty frames between them.
  const int r = sphere.flightTime % 16;
  Sprite e{0, 0, 0, 0, 11, 24};
  if (r >= 12 && r <= 15) {
    e.sx = 116;
    e.sy = 520;
  } else if (r >= 4 && r <= 7) {
    e.sx = 97;
    e.sy = 875;
  } else {
    return;
  }
  if (Passes(h, G20)) add(h, e);
}

}  // namespace HumanEffects
