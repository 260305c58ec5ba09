// The behaviour of the stage's objects each frame: hazards keep a hit box, senders renew
// theirs, and a trap springs on the nearest fighter and shuts over five frames of picture.
#include "chara/back.h"
#include "chara/chara_sound.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "sphere/hit_sphere.h"

namespace {

constexpr int kTrapCount = 54;      // a sprung trap counts down from here
constexpr int kTrapHitCount = 27;   // its jaws meet: the hit box appears
constexpr int kTrapOpenCount = 24;  // and from here on it is gone again

void dropSpheres(Back& b) {
  while (!b.hitSpheres.empty()) {
    delete b.hitSpheres.back();
    b.hitSpheres.pop_back();
  }
}

// The nearest fighter stands on the trap: over its width, up to 32 nearer, not below it.
bool fighterOnTrap(const Status& s) {
  double px = s.targetX, py = s.targetY, pz = s.targetZ;
  return s.x <= px + 16 && px + 16 <= s.x + 2.0 * s.boxWidth && s.y <= py && py <= s.y + 32 && pz >= s.z;
}

void runTrap(Back& b) {
  Status& s = *b.status;
  // The play tick answers the mark with the nearest fighter's position.
  s.sceneryMark = true;
  if (fighterOnTrap(s) && s.count == 0) {
    s.count = kTrapCount;
    CharaPlaySound(s, SoundTrap0);
  } else if (s.count == kTrapHitCount) {
    b.hitSpheres.push_back(new HitSphere(&s));
  } else if (s.count <= kTrapOpenCount) {
    dropSpheres(b);
  }
  s.targetX = s.targetY = s.targetZ = 0;
}

}  // namespace

void Back::Action() {
  switch (status->backKind) {
    case BackKindHazard:
      if (hitSpheres.empty()) hitSpheres.push_back(new HitSphere(status));
      break;
    case BackKindSender:
    case BackKindRandomSender:
      dropSpheres(*this);
      hitSpheres.push_back(new HitSphere(status));
      break;
    case BackKindTrap: runTrap(*this); break;
    default: break;
  }
}

// The trap's frame from its count: open at rest, then shutting and opening again; the two
// stretches of six frames between show nothing (Draw leaves them out).
void Back::ChoosePose() {
  if (status->backKind != BackKindTrap) return;
  const int c = status->count;
  if (c < 0) return;
  const int base = bodyBaseSourceX, w = bodyWidth;
  int frame = 0;
  if (c >= 49 || (c >= 1 && c <= 6))
    frame = 1;
  else if ((c >= 37 && c <= 42) || (c >= 13 && c <= 18))
    frame = 2;
  else if ((c >= 31 && c <= 36) || (c >= 19 && c <= 24))
    frame = 3;
  else if (c >= 25 && c <= 30)
    frame = 4;
  // The hidden counts keep frame 0, a cell inside the picture, though nothing is drawn.
  bodySourceX = base + frame * w;
  if (c >= 13 && c <= 42) bodyOffsetY += 32;
}
