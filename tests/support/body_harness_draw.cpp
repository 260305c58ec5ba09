// The picture of a frame as the overlay draws it: screen positions from the camera, the
// background layer, then the characters from the far side to the near one.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "platform/gdi_objects.h"
#include "screen/screen_stage.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "support/body_harness.h"

namespace harness {

// A stage must be loaded. Fighters at 500 and 700 on a map 100 cells wide have their middle at
// 600, so the camera stands at 280, within 0 to 960. A camera given by the caller is not clamped.
void BodyHarness::Draw(double cameraX) {
  if (cameraX < 0) {
    double sum = 0;
    for (Human* h : fighters) sum += h->status->x;
    const double middle = fighters.empty() ? 0 : sum / static_cast<double>(fighters.size());
    // A map under 40 cells is narrower than the view; the floor of 0 keeps the clamp's upper bound
    // from falling below its lower one.
    const double widest = std::max(0.0, 16.0 * stage->mapWidth - 640);
    cameraX = std::clamp(middle - 320, 0.0, widest);
  }
  camera_ = cameraX;
  // The layer is not in `charas`, so the loop below does not reach it.
  layer->status->screenX = layer->status->x - cameraX;
  // A copy is sorted, because the Add methods insert by position in `charas`.
  std::vector<Chara*> order = screen->charas;
  for (Chara* c : order) c->status->screenX = c->status->x - cameraX;
  // Equal depths keep their list order, so the same state draws the same picture.
  std::stable_sort(order.begin(), order.end(), [](Chara* a, Chara* b) { return a->status->y < b->status->y; });
  HDC dest = screen->backBufferDC;
  layer->Draw(dest);
  for (Chara* c : order) c->Draw(dest);
  // A pass of its own keeps nearer characters from covering the numbers.
  for (Chara* c : order)
    for (DamageChara* d : c->damageCharas) d->Draw(dest);
  if (!showBoxes) return;
  for (Chara* c : order) {
    for (HitSphere* b : c->hitSpheres) b->Draw(dest);
    for (GuardSphere* b : c->guardSpheres) b->Draw(dest);
    if (c->finishSphere) c->finishSphere->Draw(dest);
    if (c->holdSphere) c->holdSphere->Draw(dest);
  }
}

std::uint32_t BodyHarness::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= 640 || y >= 480) return 0;
  return reinterpret_cast<const std::uint32_t*>(screen->backBufferBitmap->row(y))[x] & 0xFFFFFFu;
}

bool BodyHarness::WritePng(const std::string& path) const {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = 640;
  image.height = 480;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(640 * 480 * 3);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const std::uint32_t p = Pixel(x, y);
      // Pixel (10, 2) is number 1290 and starts at byte 3870; rows have no padding.
      png_byte* out = &rgb[static_cast<std::size_t>(y * 640 + x) * 3];
      out[0] = static_cast<png_byte>(p >> 16);
      out[1] = static_cast<png_byte>(p >> 8);
      out[2] = static_cast<png_byte>(p);
    }
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace harness
