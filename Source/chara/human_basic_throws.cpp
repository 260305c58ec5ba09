// The timelines of the basic throws and the leg swing. A throw makes no attack box: the
// released thing attacks on its own once the hold code lets it go.
#include "chara/human.h"
#include "chara/human_basic.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "stage/stage.h"

namespace {
// The forward, upward and downward throws; each lets go with its own release value.
void throwCarried(Human& h, short release) {
  Status& s = *h.status;
  int c = s.count;
  bool small = s.attackType == AttackThrow && s.carryType > 10;
  if (c == 16) {
    TimelineGuard(h, 8);
    s.takeType = 3;
    TimelineSound(h, small && s.carryType == WeaponPebble ? SoundWeapon06 : SoundWeapon01);
  }
  if (small && c == 12) s.takeType = 20;
  if (c == 8) {
    s.runTime = 4;
    s.takeType = release;
  }
  if (c <= 0) {
    s.attackType = AttackNone;
    s.takeType = TakeNone;
    TimelineClearGuards(h);
  }
}

// A person caught from below is launched into a jump of its own.
void toss(Human& h) {
  Status& s = *h.status;
  if (s.count == 16) {
    s.takeType = 38;
    TimelineSound(h, SoundWeapon01);
  }
  if (s.count == 8) {
    s.runTime = 4;
    s.takeType = 37;
  }
  if (s.count <= 0) s.attackType = AttackNone;
}

struct SwingRow {
  int count;
  short takeType;  // -1: unchanged
  bool guard;
  bool rehit;  // clear hits, turn, hit
  bool hit;    // a first hit, with runTime
  bool sound;
};
// Four turns swing the held fighter from side to side and back to where it began.
constexpr SwingRow kSwing[] = {
    {52, 7, true, false, false, false},  {48, 6, false, false, false, false}, {44, 8, false, false, true, false},
    {40, -1, false, true, false, false}, {36, 6, false, false, false, true},  {32, 7, false, false, false, false},
    {28, -1, false, true, false, false}, {24, 6, false, false, false, false}, {20, 8, false, false, false, false},
    {16, -1, false, true, false, false}, {12, 6, false, false, false, true},  {8, 7, false, false, false, false},
    {4, -1, false, true, false, false},
};

void legSwing(Human& h) {
  Status& s = *h.status;
  for (const SwingRow& r : kSwing) {
    if (r.count != s.count) continue;
    if (r.guard) TimelineGuard(h, 8);
    if (r.hit) {
      TimelineHit(h);
      s.runTime = 4;
    }
    if (r.rehit) {
      TimelineClearHits(h);
      BasicMove::Turn(s);
      TimelineHit(h);
    }
    if (r.takeType >= 0) s.takeType = r.takeType;
    if (r.sound) TimelineSound(h, SoundWeapon01);
  }
  if (s.count <= 0) {
    TimelineClearGuards(h);
    TimelineClearHits(h);
    // The swing that lets go flings the held fighter far.
    s.takeType = s.attackType == AttackGiantSwing ? 6 : 9;
    s.attackType = AttackNone;
  }
  if (!s.takeStatus) {
    s.attackType = AttackNone;
    s.takeType = TakeNone;
  }
}
}  // namespace

bool BasicMove::ThrowFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackThrow: throwCarried(h, 5); return true;
    case AttackThrowUp: throwCarried(h, 10); return true;
    case AttackThrowDown: throwCarried(h, 11); return true;
    case AttackToss: toss(h); return true;
    case AttackGiantSwing:
    case AttackGiantSwingThrow: legSwing(h); return true;
    default: return false;
  }
}
