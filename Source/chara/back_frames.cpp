// Frame choice of the scenery objects: the current's thirds and the timed cycles.
#include "chara/back_frames.h"

#include "chara/back.h"
#include "chara/status.h"

namespace {

// The long cycle: 192 draws, frames 0, 1, 2, 1 for 64, 32, 64 and 32 draws.
int longFrame(int count) {
  if (count < 64) return 0;
  if (count < 96) return 1;
  if (count < 160) return 2;
  return 1;
}

// Adds one draw to the counter, back to 0 once it passes last.
int advance(Back& b, int last) {
  if (++b.animCount > last) b.animCount = 0;
  return b.animCount;
}

}  // namespace

int BackCurrentFrame(short strength, int cycle) {
  static const int kThirds[5][2] = {{22, 44}, {10, 20}, {8, 16}, {6, 12}, {4, 8}};
  if (strength < 0 || strength > 4) return 0;
  if (cycle < kThirds[strength][0]) return 0;
  return cycle < kThirds[strength][1] ? 1 : 2;
}

int BackLayerFrame(Back& b, short drawType) {
  switch (drawType) {
    case BackDrawLayerSlow: return advance(b, 71) / 24;
    case BackDrawLayerCurrent:
      b.layerFrame = 0;
      b.layerFrame = BackCurrentFrame(b.status->currentStrength, b.currentCycle);
      return b.layerFrame;
    case BackDrawLayerLong: return longFrame(advance(b, 191));
    case BackDrawLayerMedium: return advance(b, 23) / 8;
    case BackDrawLayerFast: return advance(b, 11) / 4;
    default: return 0;
  }
}

int BackSpriteFrame(Back& b, short drawType) {
  switch (drawType) {
    case BackDrawSpriteCurrent:
    case BackDrawSpriteCurrentSolid: return BackCurrentFrame(b.status->currentStrength, b.currentCycle);
    case BackDrawSpriteLong:
    case BackDrawSpriteLongSolid: return longFrame(advance(b, 191));
    default: return 0;
  }
}

bool BackTrapHidden(int count) { return (count >= 43 && count <= 48) || (count >= 7 && count <= 12); }
