// The hold over time: each frame the held body is turned, seated against its holder and
// moved with it; then the take zone follows the owner and stretches along its motion.
#include "chara/real_convert.h"
#include "chara/status.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"

void HoldSphere::Update() {
  if (!owner) return;
  Status& h = *owner;
  if (taker) {
    Status& t = *taker;
    short kind = h.holdType;
    // 1-2. Turn, then find the seat; a kind with no seat table leaves everything as it is.
    HoldTurn(*this, h, t, kind);
    if (!HoldSeatOffset(*this, h, t)) return;
    // 3. Mirrored for a holder facing right, centred on the holder's axis.
    holdOffsetX = (t.facing == 1 ? -seatOffsetX : seatOffsetX) + 16 - h.footWidth;
    holdOffsetY = 0;
    // 4. The holder's velocity, or the jump onto a new seat.
    if (reseat) {
      h.moveX = t.x - h.x + holdOffsetX;
      h.moveY = t.y - h.y + holdOffsetY;
      h.moveZ = t.z - h.z + holdOffsetZ;
      reseat = false;
    } else {
      h.moveX = t.moveX;
      h.moveY = t.moveY;
      h.moveZ = t.moveZ;
    }
    // 5. Kind 151 drags the body along from wherever it is.
    if (kind == 151) {
      h.x += h.moveX;
      h.y += h.moveY;
      h.z += h.moveZ;
    } else {
      h.x = t.x + holdOffsetX;
      h.y = t.y + holdOffsetY;
      h.z = t.z + holdOffsetZ;
      h.topographyZ = t.topographyZ;
      h.floatZ = t.floatZ;
      h.waterDepth = t.waterDepth;
    }
  }
  // 6-7. The take zone.
  FollowOwner();
  // 8. Bobbing.
  if (taker) Bob(*taker);
}

void HoldSphere::Bob(const Status& t) {
  Status& h = *owner;
  short kind = h.holdType;
  if (kind == 33 && t.hitType != HitLight && t.hitType != HitStagger) {
    h.poseFaceOffsetY = ClampShort(h.poseFaceOffsetY + t.poseBodyOffsetY + 16);
    h.poseBodyOffsetY = ClampShort(h.poseBodyOffsetY + t.poseBodyOffsetY + 16);
    return;
  }
  if (kind == 12 || kind == 31 || kind == 32 || kind == 53 || kind == 54 || kind == 101 || kind == 102) return;
  h.poseFaceOffsetY = ClampShort(h.poseFaceOffsetY + t.poseBodyOffsetY);
  h.poseBodyOffsetY = ClampShort(h.poseBodyOffsetY + t.poseBodyOffsetY);
}
