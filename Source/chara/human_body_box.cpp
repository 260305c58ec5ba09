// A fighter's body box for this frame: the first rule that fits its state, then the
// mirror for a fighter facing right.
#include <optional>

#include "chara/human.h"
#include "chara/status.h"

namespace {
constexpr short kKeepDepth = -1;

struct Box {
  short width;
  short height;
  short boxX;
  short depth;  // kKeepDepth leaves the depth of the last frame
};

constexpr Box kStanding = {16, 32, 0, 8};
constexpr Box kLying = {32, 16, 8, kKeepDepth};
constexpr Box kLanding = {16, 24, 0, 8};
constexpr Box kCurledA = {24, 23, 3, kKeepDepth};
constexpr Box kCurledB = {23, 24, 3, kKeepDepth};
constexpr Box kUpright = {16, 32, 0, kKeepDepth};  // the standing shape, depth kept
constexpr Box kFlat = {32, 16, 0, kKeepDepth};

bool in(int v, int low, int high) { return v >= low && v <= high; }

template <typename... T>
bool oneOf(int v, T... values) {
  return ((v == values) || ...);
}

// Curled A or B every few frames; `aWhen` says when the count gives A.
Box curled(bool aWhen) { return aWhen ? kCurledA : kCurledB; }

// The rules in their order; none when the box of the last frame stays.
std::optional<Box> chooseBox(const Status& s) {
  const int c = s.count;
  const int a = s.attackType;
  const int h = s.hitType;
  if (h == HitStumble || a == 106 || a == 117) return curled(in(c, 13, 16) || in(c, 1, 4));
  if (h == 44 || oneOf(a, 114, -114, 256)) return kLying;
  if (h == 45 && !(s.moveZ > 0.5)) return kLying;
  if (a == 125 || h == 70) return curled(!(in(c, 25, 32) || in(c, 9, 16)));
  if (h == 72) {
    int r = c % 32;
    return curled(in(r, 17, 24) || in(r, 1, 8) || r < 0);
  }
  if (a == 133 || a == -133) {
    if (in(c, 15, 16) || in(c, 7, 8) || in(c, 11, 12) || in(c, 3, 4)) return kUpright;
    if (in(c, 13, 14) || in(c, 5, 6)) return kFlat;
    return Box{32, 16, 16, kKeepDepth};
  }
  if (a == 149) return curled(in(c, 25, 28) || in(c, 17, 20) || in(c, 9, 12) || in(c, 1, 4));
  if (a == 157 && c <= 27) return kLying;
  if (a == 169) return c > 32 ? Box{30, 30, 7, kKeepDepth} : kLying;
  if (a == 170) {
    if (c > 48) return std::nullopt;
    int r = c % 16;
    return curled(!(r == 0 || in(r, 5, 8) || in(r, 13, 15)));
  }
  if (a == 173) return curled(!oneOf(c % 12, 0, 4, 5, 6, 10, 11));
  if (a == 175) return Box{30, 16, 7, kKeepDepth};
  if (a == 176) return kStanding;
  if (a == 180) return curled(oneOf(c % 12, 0, 4, 5, 6, 10, 11));
  if (a == 188) return c <= 0 ? kUpright : curled(in(c, 7, 9) || in(c, 1, 3));
  if (oneOf(h, HitDown, 30, 31, 32, 40, 76, 84, 89)) return kLying;
  if (h == 28) return curled(!(in(c, 13, 16) || in(c, 5, 8)));
  if (h == 29) return curled(in(c, 13, 16) || in(c, 5, 8));
  if (h == HitDefeated || h == 26) return kLying;
  if (a == 138 && c <= 12) return kLying;
  if (oneOf(h, HitCarried, 14, 15, 16)) {
    if (oneOf(s.holdType, 73, 75, 142, 143, 146, 147)) return kUpright;
    return oneOf(s.holdType, 91, 96, 97) ? kStanding : kLying;
  }
  if (s.movestate == MoveLand || s.movestate == MoveRunLand) return kLanding;
  if (h == HitVanish) return Box{8, 24, 0, 8};
  if (h == 74 || h == 83) return c > 0 ? kStanding : kLying;
  return kStanding;
}
}  // namespace

void Human::StandUp(Status& s) {
  s.boxX = kStanding.boxX;
  s.boxWidth = kStanding.width;
  s.footWidth = kStanding.width;
  s.boxDepth = kStanding.depth;
  s.boxHeight = kStanding.height;
}

void Human::SetBodyBox() {
  Status& s = *status;
  // A box kept from the last frame (technique 170 after its 48th frame) was mirrored
  // then already; mirroring it again would flip it every frame.
  std::optional<Box> chosen = chooseBox(s);
  if (!chosen) return;
  const Box& box = *chosen;
  s.boxWidth = box.width;
  s.boxHeight = box.height;
  s.boxX = box.boxX;
  if (box.depth != kKeepDepth) s.boxDepth = box.depth;
  if (s.facing == 1) s.boxX = static_cast<short>(s.boxWidth - 16 - s.boxX);
}
