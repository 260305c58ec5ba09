// Trees, water and boats of the stage backdrops.
#include <algorithm>
#include <cmath>

#include "gen_stages/scene_parts.h"

namespace gen {

// A willow sways with frame; the other kinds ignore it and stand still. A round crown is scattered
// by Noise on cx, so a tree keeps its shape from frame to frame but changes it when moved.
void Tree(Truecolor& img, int cx, int baseY, int h, TreeKind k, Rgb leaf, int frame) {
  Rgb bark = k == TreeKind::Cherry ? Rgb{80, 50, 44} : Rgb{74, 54, 36};
  Rgb dark = Mix(leaf, {0, 0, 0}, 0.3), light = Mix(leaf, {255, 255, 255}, 0.25);
  switch (k) {
    case TreeKind::Cedar:
      img.fill(cx - 3, baseY - h, 6, h, bark);
      for (int y = 0; y < h - 14; ++y) {
        // The cone widens downward and stops 14 rows above the foot, leaving bare trunk. With h
        // 200 the half width grows from 4 to 43.
        int half = 4 + y * h / 5 / std::max(1, h - 14);
        img.fill(cx - half, baseY - h + y, 2 * half, 1, (y / 6) % 2 ? leaf : dark);
      }
      break;
    case TreeKind::Pine:
      img.fill(cx - 3, baseY - h, 6, h, bark);
      img.fill(cx, baseY - h * 2 / 3, h / 3, 3, bark);
      for (int t = 0; t < 3; ++t) {
        // Three tiers of needles step left, right, left and widen downward: with h 80 they are 26,
        // 36 and 46 wide, 16 rows apart.
        int y = baseY - h + t * h / 5, w = h / 3 + t * h / 8, x = cx + (t % 2 ? h / 8 : -h / 10);
        Ellipse(img, x, y, w / 2, 6 + t, dark);
        Ellipse(img, x, y - 2, w / 2 - 3, 4 + t, leaf);
      }
      break;
    case TreeKind::Willow: {
      img.fill(cx - 3, baseY - h, 6, h, bark);
      Ellipse(img, cx, baseY - h, h / 3, h / 6, leaf);
      for (int s = -h / 3; s <= h / 3; s += 3) {
        int sway = int(2 * std::sin(frame * 2.1 + s * 0.3));
        // Strands shorten toward the sides: with h 90 the middle one hangs 60 rows, the outermost
        // 45.
        img.fill(cx + s + sway, baseY - h, 2, h * 2 / 3 - std::abs(s) / 2, (s / 3) % 2 ? leaf : dark);
      }
      break;
    }
    default: {  // cherry and maple: round crowns of blossom or red leaves
      img.fill(cx - 4, baseY - h / 2, 8, h / 2, bark);
      img.fill(cx - 14, baseY - h * 2 / 3, 12, 3, bark);
      img.fill(cx + 2, baseY - h * 3 / 5, 14, 3, bark);
      for (int b = 0; b < 7; ++b) {
        // The seven clumps stay within 0.4 h sideways and 0.2 h up or down of a point two thirds
        // up the trunk.
        int bx = cx + int((Noise(cx, b) - 0.5) * h * 0.8), by = baseY - h * 2 / 3 + int((Noise(b, cx) - 0.5) * h * 0.4);
        Disc(img, bx, by, h / 6 + 2, b % 3 ? leaf : dark);
        Disc(img, bx - 2, by - 3, h / 10, light);
      }
    }
  }
}

void Water(Truecolor& img, int x0, int x1, int y0, int y1, Rgb c, int frame) {
  for (int y = y0; y < y1; ++y) {
    Rgb row = Mix(c, {255, 255, 255}, 0.12 * (y1 - y) / std::max(1, y1 - y0));
    img.fill(x0, y, x1 - x0, 1, row);
    int step = 18 + (y % 5) * 6;
    // Each frame moves the ripples 9 pixels right, wrapped at the row's own spacing of 18 to 42,
    // so the rows don't line up. Row 200 starts at 14 in frame 0 and at 5 in frame 1.
    for (int x = x0 + (y * 7 + frame * 9) % step; x < x1 - 6; x += step)
      if (Noise(x / 8, y) < 0.45) img.fill(x, y, 6 + (y - y0) / 8, 1, Mix(row, {255, 255, 255}, 0.45));
  }
}

void Quay(Truecolor& img, int x0, int x1, int top, int bottom) {
  img.fill(x0, top, x1 - x0, bottom - top, {128, 122, 112});
  img.fill(x0, top, x1 - x0, 3, {176, 170, 158});  // the worn edge stones
  for (int y = top + 3; y < bottom; y += 6) {
    img.fill(x0, y, x1 - x0, 1, {92, 88, 80});
    // Every other course starts 12 pixels in, half a stone, and the last course is cut off at
    // bottom.
    for (int x = x0 + ((y - top) / 6 % 2) * 12; x < x1; x += 24)
      img.fill(x, y, 1, std::min(6, bottom - y), {92, 88, 80});
  }
}

void Waterfall(Truecolor& img, int x, int w, int top, int bottom, int frame) {
  for (int y = top; y < bottom; ++y)
    for (int u = 0; u < w; ++u) {
      // Subtracting frame makes the pattern fall: streaks by 7 rows a frame, the shading between
      // them by 13.
      bool streak = (u * 5 + (y - frame * 7) / 9) % 7 == 0;
      img.set(x + u, y,
              streak ? Rgb{255, 255, 255} : Mix({150, 200, 235}, {230, 245, 255}, Noise(u, (y - frame * 13) / 6)));
    }
  for (int k = 0; k < 9; ++k)  // spray at the foot
    Disc(img, x + int(Noise(k, frame + 3) * w), bottom - 2 + int(Noise(frame, k) * 6), 6 + k % 4, {236, 246, 255});
}

void Ship(Truecolor& img, int x, int waterY, int len, Rgb sail) {
  // The hull loses a pixel at both ends per row, so len must exceed 18. Mast and sail scale with
  // len too: 70 gives a sail 46 by 52.
  for (int k = 0; k < 10; ++k) img.fill(x + k, waterY - 10 + k, len - 2 * k, 1, {86, 56, 34});
  img.fill(x + len / 2 - 2, waterY - 10 - len, 4, len, {70, 48, 30});
  img.fill(x + len / 2 - len / 3, waterY - 8 - len, len * 2 / 3, len * 3 / 4, sail);
  for (int k = 0; k < len * 3 / 4; k += 6)
    img.fill(x + len / 2 - len / 3, waterY - 8 - len + k, len * 2 / 3, 1, Mix(sail, {0, 0, 0}, 0.2));
}

void ArchBridge(Truecolor& img, int x0, int x1, int deckY, int rise, Rgb c) {
  int span = std::max(1, x1 - x0);
  for (int x = x0; x < x1; ++x) {
    double t = double(x - x0) / span;
    // A parabola, 0 at both ends and the full rise in the middle; with rise 50 the deck is 37 up
    // at a quarter of the span.
    int y = deckY - int(rise * 4 * t * (1 - t));
    img.fill(x, y, 1, 6, c);
    img.fill(x, y - 12, 1, 2, Mix(c, {0, 0, 0}, 0.3));
    if ((x - x0) % 24 == 0) img.fill(x, y - 12, 3, 12, Mix(c, {0, 0, 0}, 0.3));
    // The pier's length makes up for the arch, so every foot ends at deckY + 36.
    if ((x - x0) % 60 == 30) img.fill(x - 2, y + 6, 5, deckY - y + 30, Mix(c, {0, 0, 0}, 0.45));
  }
}

}  // namespace gen
