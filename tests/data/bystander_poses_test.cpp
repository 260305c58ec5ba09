// The opening's and the ending's town girl (NEUTRALCHARADATA row 0) drawn in every pose their
// scripts give her, from the game's own sheets: what lands on the screen is exactly the
// painted pixels of the pose's head and body cells, doubled, in both facings.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "chara/neutral_human.h"
#include "chara/status.h"
#include "engine/settings.h"
#include "platform/gdi_objects.h"
#include "screen/screen_stage.h"

namespace {

constexpr std::uint32_t kKey = 0x00C8C8;         // RGB(0, 200, 200), the sheets' see-through colour
constexpr std::uint32_t kBackground = 0x010203;  // no sheet colour
constexpr int kGirlBand = 12;                    // file rows per girl head

// A picture file as it lies on disk, one 0x00RRGGBB pixel at a time.
struct Sheet {
  explicit Sheet(const char* path)
      : bitmap(static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))) {}
  ~Sheet() {
    if (bitmap) DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
  }
  bool Painted(int x, int y) const {
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return false;
    return (reinterpret_cast<const std::uint32_t*>(bitmap->row(y))[x] & 0xFFFFFFu) != kKey;
  }
  HBITMAP bitmap;
};

using Pixels = std::set<std::pair<int, int>>;

// The screen pixels a part must cover: each painted file pixel of its cell as a 2 x 2 block,
// the cell read backwards for facing 1. Returns how many file pixels of the cell are painted.
int AddPart(Pixels& out, const Sheet& sheet, int x, int y, int w, int h, int sx, int sy, bool mirrored) {
  int painted = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      if (!sheet.Painted(sx + (mirrored ? w - 1 - i : i), sy + j)) continue;
      ++painted;
      for (int d = 0; d < 4; ++d) out.insert({x + 2 * i + d % 2, y + 2 * j + d / 2});
    }
  return painted;
}

struct PoseCase {
  short movestate;
  int count;
  int pose;
};

// Standing, talking (9), the long nod (11), the run (2) and the gestures 12, 13 and 14; -1 hides her.
const PoseCase kCases[] = {{0, 0, 0},  {9, 8, 1},  {11, 8, 2}, {2, 12, 3}, {2, 3, 4},
                           {-1, 0, 5}, {12, 0, 6}, {13, 0, 7}, {14, 0, 8}, {14, 3, 7}};

TEST(BystanderPoses, TheTownGirlShowsEveryPoseFromItsPaintedCells) {
  g_drawMode = 1;
  const auto screen = std::make_unique<CScreenStage>();
  CScreenStage& s = *screen;
  const Sheet girlFaces("Graphics/girlface.bmp"), action("Graphics/charaaction.bmp");
  ASSERT_NE(girlFaces.bitmap, nullptr);
  ASSERT_NE(action.bitmap, nullptr);
  ASSERT_NE(s.backBufferDC, nullptr);

  for (int facing : {0, 1}) {
    std::unique_ptr<NeutralHuman> girl(MakeNeutralChara(s, 0, 0, 0, 0, 0, 0, facing));
    ASSERT_NE(girl, nullptr);
    Status& st = *girl->status;
    ASSERT_EQ(st.charaIndex, BystanderLayoutGirl);
    st.screenX = 300;
    st.y = 300;
    for (const PoseCase& c : kCases) {
      SCOPED_TRACE("facing " + std::to_string(facing) + ", movestate " + std::to_string(c.movestate) + ", pose " +
                   std::to_string(c.pose));
      st.movestate = c.movestate;
      st.count = c.count;
      girl->ChoosePose();

      HBRUSH fill = CreateSolidBrush(RGB(1, 2, 3));
      const RECT all = {0, 0, 640, 480};
      FillRect(s.backBufferDC, &all, fill);
      DeleteObject(reinterpret_cast<HGDIOBJ>(fill));
      girl->Draw(s.backBufferDC);

      Pixels want;
      const bool mirrored = facing != 0;
      const int head = AddPart(want, girlFaces, girl->partX[0], girl->partY[0], girl->faceWidth, girl->faceHeight,
                               girl->faceSourceX, st.accessory * kGirlBand + girl->faceSourceY, mirrored);
      const int body = AddPart(want, action, girl->partX[2], girl->partY[2], girl->bodyWidth, girl->bodyHeight,
                               girl->bodySourceX, girl->bodySourceY, mirrored);
      if (c.pose == 5) {
        EXPECT_TRUE(want.empty());
      } else {
        // A painted head and body, the head on the body's top and the body on the ground line.
        EXPECT_GT(head, 40);
        EXPECT_GT(body, 80);
        EXPECT_EQ(girl->partY[2] + 2 * girl->bodyHeight, 300 + 2 * girl->bodyOffsetY);
        EXPECT_LT(girl->partY[2] - girl->partY[0], 2 * girl->faceHeight);
      }

      Pixels got;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
          if ((reinterpret_cast<const std::uint32_t*>(s.backBufferBitmap->row(y))[x] & 0xFFFFFFu) != kBackground)
            got.insert({x, y});
      EXPECT_EQ(got, want);
    }
  }
}

}  // namespace
