// The staff roll: cast pages of one to three pairs, the two growing pairs, the credit
// windows, and from frame 12032 the closing lines; the back buffer's font is made anew
// for each layer and the default one is back at the end of every roll frame.
#include <cstring>

#include "play/family_line.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/staff_roll.h"
#include "text/string_chara.h"

namespace {

constexpr int kRoleH = 30, kRoleW = 15, kCastH = 40, kCastW = 20;
constexpr int kGrowOne = 7296, kGrowTwo = 7680, kGrowEnd = 8063;

struct Pages {
  int firstPage, lastPage, pairs, firstEntry;
};
constexpr Pages StaffRollPages[] = {{1, 4, 1, 1},    {5, 6, 2, 5},    {7, 8, 1, 9},    {9, 11, 2, 11},  {12, 13, 3, 17},
                                    {14, 23, 2, 23}, {24, 24, 3, 43}, {25, 25, 3, 46}, {26, 27, 3, 49}, {28, 28, 2, 55},
                                    {30, 32, 1, 57}, {33, 35, 2, 60}, {36, 36, 3, 66}};

// Role column x of pair j on a page of n pairs; the cast column stands 30 to its left.
int roleX(int n, int j) { return 370 + 64 * (n - 1) - 128 * j; }

void pageItems(int e, bool castLayer, std::vector<StaffRollItem>& out) {
  const int page = e / StaffRollPageFrames, offset = e % StaffRollPageFrames;
  if (page == 0 && castLayer) out.push_back({"出演", kCastH, kCastW, 340, 192});
  for (const Pages& p : StaffRollPages) {
    if (page < p.firstPage || page > p.lastPage) continue;
    if (page == 25 && !castLayer) out.push_back({"友情出演", kRoleH, kRoleW, 528, 128});
    if (castLayer && offset < 1) return;
    const int first = p.firstEntry + (page - p.firstPage) * p.pairs;
    for (int j = 0; j < p.pairs; ++j) {
      const int entry = first + j - 1;
      if (castLayer) {
        out.push_back({StaffRollCast[entry], kCastH, kCastW, roleX(p.pairs, j) - 30, 160});
      } else {
        out.push_back({StaffRollRoles[entry], kRoleH, kRoleW, roleX(p.pairs, j), 128});
      }
    }
  }
}

// The last two pairs widen into place: 69 along its column, 70 in both directions.
void growingItems(int e, bool castLayer, std::vector<StaffRollItem>& out) {
  if (e >= kGrowOne && e < kGrowTwo) {
    if (!castLayer) {
      const int w = e < kGrowOne + 40 ? 3 * (e - kGrowOne) / 8 + 1 : 15;
      out.push_back({StaffRollRoles[68], kRoleH, w, 370, 320 - 192 * w / 15});
    } else {
      const int v = e < kGrowOne + 40 ? (e - kGrowOne) / 2 + 1 : 20;
      out.push_back({StaffRollCast[68], kCastH, v, 340, 320 - 8 * v});
    }
  } else if (e >= kGrowTwo && e <= kGrowEnd) {
    if (!castLayer) {
      const int w = e < kGrowTwo + 120 ? 3 * (e - kGrowTwo) / 24 + 1 : 15;
      const int y = 224 - 192 * w / 30;
      out.push_back({"特別出演", 2 * w, w, 2 * w * 68 / 30 + 332, y});
      out.push_back({StaffRollRoles[69], 2 * w, w, 2 * w * 44 / 30 + 326, y});
    } else {
      const int v = e < kGrowTwo + 120 ? (e - kGrowTwo) / 6 + 1 : 20;
      out.push_back({StaffRollCast[69], 2 * v, v, v + 320, 240 - 4 * v});
    }
  }
}

// The back buffer's font from the shared description: vertical when a height is given,
// else the default.
void makeFont(CScreenStage& s, int height, int width) {
  if (s.font) DeleteObject(reinterpret_cast<HGDIOBJ>(s.font));
  s.logFont = LOGFONTA{};
  s.logFont.lfCharSet = SHIFTJIS_CHARSET;
  if (height > 0) {
    s.logFont.lfHeight = height;
    s.logFont.lfWidth = width;
    s.logFont.lfEscapement = 2700;
    s.logFont.lfWeight = 700;
    std::strncpy(s.logFont.lfFaceName, "@ＭＳ 明朝", sizeof s.logFont.lfFaceName - 1);
  } else {
    s.logFont.lfHeight = 15;
    s.logFont.lfWeight = 400;
  }
  s.font = CreateFontIndirectA(&s.logFont);
  if (!s.backBufferDC) return;
  SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.font));
  SetBkMode(s.backBufferDC, TRANSPARENT);
  SetTextColor(s.backBufferDC, 0xFFFFFF);
}

void drawLayer(CScreenStage& s, const std::vector<StaffRollItem>& items, int height, int width) {
  StringChara* credits = StageFieldFont(s);
  for (const StaffRollItem& item : items) {
    if (item.height == 0) {
      if (credits && s.backBufferDC) credits->DrawString(s.backBufferDC, item.text, s.panelX + item.x, item.y);
      continue;
    }
    if (item.height != height || item.width != width) {
      height = item.height;
      width = item.width;
      makeFont(s, height, width);
    }
    if (s.backBufferDC) TextOutA(s.backBufferDC, item.x, item.y, item.text.c_str(), static_cast<int>(item.text.size()));
  }
}

}  // namespace

std::vector<StaffRollItem> StaffRollLayer(int e, bool castLayer) {
  std::vector<StaffRollItem> out;
  if (e < 0) return out;
  if (e < StaffRollCreditStart) {
    pageItems(e, castLayer, out);
    growingItems(e, castLayer, out);
  } else {
    StaffRollCreditItems(e, castLayer, out);
  }
  return out;
}

void CScreenStage::DrawStaffRoll() {
  const int e = endingCount;
  // 1. and 2. The role layer.
  makeFont(*this, kRoleH, kRoleW);
  drawLayer(*this, StaffRollLayer(e, false), kRoleH, kRoleW);
  // 3. and 4. The cast layer; the tip is drawn while the last credit stands.
  makeFont(*this, kCastH, kCastW);
  drawLayer(*this, StaffRollLayer(e, true), kCastH, kCastW);
  if (e >= StaffRollTipFirst && e <= StaffRollTipLast) PickEndingTip();
  // 5. to 7.
  if (e >= StaffRollClosingFrame) DrawClosingMessages();
  if (endingCount < StaffRollCountCap) ++endingCount;
  makeFont(*this, 0, 0);
}
