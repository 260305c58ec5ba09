// The pose table against the sheets it cuts: every pose has its row, every cell a row or an
// effect names is painted inside its sheet, and every face sits on its body's neck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "chara/human_pose_select.h"
#include "chara/pose_table.h"
#include "data/data_files.h"

namespace {

struct Rect {
  int x, y, w, h;
  bool operator<(const Rect& o) const { return std::tie(x, y, w, h) < std::tie(o.x, o.y, o.w, o.h); }
  bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
  bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

std::string Name(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
  return s.str();
}

// An 8-bit sheet and the rectangles of it the rows cut.
struct Sheet : datatest::IndexedSheet {
  Sheet() = default;
  explicit Sheet(datatest::IndexedSheet s) : datatest::IndexedSheet(std::move(s)) {}
  bool Inside(const Rect& r) const { return IndexedSheet::Inside(r.x, r.y, r.w, r.h); }
  bool Painted(const Rect& r) const { return IndexedSheet::Painted(r.x, r.y, r.w, r.h) > 0; }
};

Sheet LoadSheet(const std::string& rel) { return Sheet(datatest::LoadIndexedSheet(rel)); }

// Where gen_graphics put each body's neck and each head's point that meets it.
struct Necks {
  std::map<Rect, std::pair<int, int>> body, face;
};

Necks LoadNecks() {
  Necks n;
  std::ifstream in(VANTORILE_NECKS_FILE);
  std::string line, kind;
  Rect r;
  int px, py;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    if (!(fields >> kind >> r.x >> r.y >> r.w >> r.h >> px >> py)) continue;
    if (kind == "body" || kind == "face") (kind == "body" ? n.body : n.face)[r] = {px, py};
  }
  return n;
}

// Face and action sheets are 64 and 128 pixels wide in the file; the game doubles them and
// appends their mirror image, so half the prepared width is twice the file width.
constexpr int kFaceFileWidth = 64, kFaceBand = 8, kActionFileWidth = 128;

// The body cell a row cuts, in file pixels, and whether it is drawn mirrored.
Rect BodyCell(const PosePart& p, bool* mirrored) {
  *mirrored = p.mirrored;
  return {p.mirrored ? p.sourceX - p.width : p.sourceX, p.sourceY, p.width, p.height};
}

// The upright face cell a row cuts from the face sheet or one of its turned copies, following
// the drawing's source rectangles for a fighter facing left, and how it ends up drawn.
Rect FaceCell(const PosePart& p, int turn, bool* mirrored) {
  const int w0 = kFaceFileWidth, h0 = 256;  // the band of accessory 0 is at the top
  int fx = p.mirrored ? 2 * w0 - p.sourceX : p.sourceX;
  int w = p.width, h = p.height;
  if (turn == 1 || turn == 3) std::swap(w, h);
  int cx, cy, copyWidth;  // the rectangle in the (file-size) turned copy with its mirror half
  switch (turn) {
    case 1:
      cx = p.sourceY;
      cy = w0 - fx - h;
      copyWidth = 2 * h0;
      break;
    case 2:
      cx = w0 - fx - w;
      cy = h0 - p.sourceY - h;
      copyWidth = 2 * w0;
      break;
    case 3:
      cx = h0 - p.sourceY - w;
      cy = fx;
      copyWidth = 2 * h0;
      break;
    default:
      cx = fx;
      cy = p.sourceY;
      copyWidth = 2 * w0;
      break;
  }
  *mirrored = cx >= copyWidth / 2;
  if (*mirrored) cx = copyWidth - cx - w;
  switch (turn) {
    case 1: return {w0 - cy - h, cx, h, w};
    case 2: return {w0 - cx - w, h0 - cy - h, w, h};
    case 3: return {cy, h0 - cx - w, h, w};
    default: return {cx, cy, w, h};
  }
}

// A point of an upright cell as drawn for a part turned and mirrored as the row says.
std::pair<double, double> Drawn(double x, double y, int w, int h, int turn, bool mirrored) {
  double dx = x, dy = y, dw = w;
  if (turn == 1) dx = y, dy = w - x, dw = h;
  if (turn == 2) dx = w - x, dy = h - y;
  if (turn == 3) dx = h - y, dy = x, dw = h;
  if (mirrored) dx = dw - dx;
  return {dx, dy};
}

struct PoseCells : ::testing::Test {
  static void SetUpTestSuite() {
    action = new Sheet(LoadSheet("Graphics/charaaction.bmp"));
    faces = new Sheet(LoadSheet("Graphics/face.bmp"));
    followerFaces = new Sheet(LoadSheet("Graphics/followerface.bmp"));
    necks = new Necks(LoadNecks());
  }
  static void TearDownTestSuite() {
    delete action;
    delete faces;
    delete followerFaces;
    delete necks;
  }
  static Sheet* action;
  static Sheet* faces;
  static Sheet* followerFaces;
  static Necks* necks;
};
Sheet* PoseCells::action = nullptr;
Sheet* PoseCells::faces = nullptr;
Sheet* PoseCells::followerFaces = nullptr;
Necks* PoseCells::necks = nullptr;

const PosePrimaryRow* Row(int pose) {
  for (const PosePrimaryRow& r : PosePrimaryRows)
    if (r.pose == pose) return &r;
  return nullptr;
}

bool Same(const PosePart& a, const PosePart& b) {
  return a.sourceX == b.sourceX && a.sourceY == b.sourceY && a.width == b.width && a.height == b.height &&
         a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.mirrored == b.mirrored;
}

TEST_F(PoseCells, EverySelectablePoseHasADrawnRow) {
  for (int i = 1; i < PosePrimaryRowCount; ++i) EXPECT_LT(PosePrimaryRows[i - 1].pose, PosePrimaryRows[i].pose);
  for (int pose : SelectablePoses()) {
    const PosePrimaryRow* row = Row(pose);
    ASSERT_NE(row, nullptr) << pose;
    if (pose != -1) {
      EXPECT_TRUE(row->face.width > 0 || row->body.width > 0) << pose;
    }
  }
  const PosePrimaryRow* hidden = Row(-1);
  EXPECT_TRUE(hidden->face.width == 0 && hidden->body.width == 0 && hidden->turn == 0);
}

TEST_F(PoseCells, TurnsMirrorsAndTwinsAreTheOnesOfTheTable) {
  const std::map<int, std::set<int>> turns = {
      {1, {142, 166, 197, 198}}, {2, {65, 105, 141, 168, 171, 179, 180, 206, 207, 223, 246, 253}}, {3, {140, 167}}};
  const std::set<int> mirroredFaces = {127, 160, 161, 188, 222, 255};
  const std::set<int> mirroredBodies = {118, 160, 161, 162, 188, 189, 221, 222, 223, 253};
  for (const PosePrimaryRow& r : PosePrimaryRows) {
    int turn = 0;
    for (const auto& [t, poses] : turns)
      if (poses.count(r.pose)) turn = t;
    EXPECT_EQ(r.turn, turn) << r.pose;
    EXPECT_EQ(r.face.mirrored, mirroredFaces.count(r.pose) == 1) << r.pose;
    EXPECT_EQ(r.body.mirrored, mirroredBodies.count(r.pose) == 1) << r.pose;
  }
  for (auto [a, b] : {std::pair{0, 155}, {35, 231}, {162, 189}, {175, 176}}) {
    EXPECT_TRUE(Same(Row(a)->face, Row(b)->face) && Same(Row(a)->body, Row(b)->body) && Row(a)->turn == Row(b)->turn)
        << a << " and " << b;
  }
}

// The cells the drawing cuts beside the primary rows: second parts, effect, splash, ripple,
// shadow and projectile sprites (the ripple and the shadow are given in prepared pixels).
std::vector<Rect> FixedActionCells() {
  std::vector<Rect> cells = {{89, 176, 9, 15},
                             {98, 176, 8, 16},
                             {96, 321, 8, 4},
                             {96, 319, 16, 6},
                             {96, 313, 23, 6},
                             {120, 321, 6, 4},
                             {112, 321, 14, 4},
                             {104, 319, 22, 6},
                             {38, 429, 40, 16},
                             {120, 32, 8, 8},
                             {120, 24, 4, 8},
                             {117, 569, 9, 4},
                             {29, 1016, 8, 8},
                             {116, 325, 7, 7},
                             {123, 325, 5, 5},
                             {116, 337, 3, 3},
                             {116, 332, 4, 5},
                             {116, 325, 6, 7},
                             {116, 337, 2, 3},
                             {116, 340, 8, 8},
                             {120, 332, 8, 8},
                             {110, 422, 15, 15},
                             {110, 422, 8, 15},
                             {96, 453, 30, 4},
                             {96, 457, 30, 4},
                             {82, 1026, 44, 28},
                             {0, 1045, 32, 22},
                             {82, 155, 20, 20},
                             {0, 686, 16, 8},
                             {24, 797, 16, 8},
                             {0, 694, 16, 9},
                             {64, 535, 16, 9},
                             {60, 774, 8, 16},
                             {51, 828, 8, 16},
                             {114, 649, 10, 16},
                             {117, 573, 10, 16},
                             {16, 972, 8, 16},
                             {30, 761, 8, 8},
                             {116, 520, 11, 24},
                             {97, 875, 11, 24},
                             {106, 176, 8, 4},
                             {106, 180, 3, 3},
                             // The companions carrying overhead on the selection screen.
                             {0, 122, 17, 32},
                             {17, 122, 16, 32},
                             {33, 122, 16, 32},
                             {49, 122, 22, 32},
                             // The bystanders' bodies.
                             {0, 576, 16, 21},
                             {0, 948, 16, 21},
                             {0, 969, 16, 21},
                             {29, 935, 15, 21},
                             {22, 935, 22, 21},
                             {104, 1230, 22, 22},
                             // The party's figures in a building.
                             {0, 448, 23, 32},
                             {23, 448, 25, 32},
                             {48, 448, 25, 32},
                             {0, 480, 23, 32},
                             {23, 480, 27, 32},
                             {50, 480, 23, 30},
                             {73, 481, 23, 31},
                             {73, 453, 23, 28},
                             {96, 480, 24, 32},
                             {0, 512, 24, 32},
                             {24, 512, 24, 32}};
  for (Rect prepared : {Rect{212, 366, 16, 12}, Rect{228, 366, 16, 12}, Rect{212, 378, 8, 10}, Rect{178, 384, 32, 8}})
    cells.push_back({prepared.x / 2, prepared.y / 2, prepared.w / 2, prepared.h / 2});
  return cells;
}

// The rows the table gives as they stand; every other row is ours.
const std::set<int> kGivenRows = {-1, 0, 7, 40, 65, 79, 105, 118, 127, 140, 141, 142, 155, 160, 253};

TEST_F(PoseCells, EveryNamedCellIsPaintedInsideItsSheet) {
  ASSERT_GT(action->width, 0);
  ASSERT_GT(faces->width, 0);
  for (const PosePrimaryRow& r : PosePrimaryRows) {
    bool mirrored;
    if (r.body.width > 0) {
      Rect cell = BodyCell(r.body, &mirrored);
      EXPECT_TRUE(action->Inside(cell) && action->Painted(cell)) << r.pose << " body " << Name(cell);
    }
    if (r.face.width > 0) {
      Rect cell = FaceCell(r.face, r.turn, &mirrored);
      bool inBand = cell.x >= 0 && cell.y >= 0 && cell.x + cell.w <= kFaceFileWidth && cell.y + cell.h <= kFaceBand;
      EXPECT_TRUE(inBand && faces->Painted(cell) && followerFaces->Painted(cell)) << r.pose << " face " << Name(cell);
    }
  }
  for (const Rect& cell : FixedActionCells()) EXPECT_TRUE(action->Inside(cell) && action->Painted(cell)) << Name(cell);
  for (Rect second : {Rect{48, 0, 8, 8}, Rect{48, 2, 8, 6}, Rect{48, 0, 9, 8}, Rect{16, 0, 16, 8}})
    EXPECT_TRUE(faces->Painted(second)) << Name(second);
}

TEST_F(PoseCells, LibraryCellsKeepClearOfFixedOnes) {
  std::vector<Rect> fixed = FixedActionCells(), library;
  bool mirrored;
  for (const PosePrimaryRow& r : PosePrimaryRows)
    if (r.body.width > 0) (kGivenRows.count(r.pose) ? fixed : library).push_back(BodyCell(r.body, &mirrored));
  std::sort(library.begin(), library.end());
  library.erase(std::unique(library.begin(), library.end()), library.end());
  // A row may name a fixed cell whole (the same picture) or cut the top rows of a cell.
  auto sharesPicture = [](const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w; };
  for (const Rect& cell : library) {
    for (const Rect& f : fixed)
      EXPECT_TRUE(!cell.Overlaps(f) || sharesPicture(cell, f)) << Name(cell) << " overlaps " << Name(f);
    for (const Rect& other : library)
      EXPECT_TRUE(!(other < cell) || !cell.Overlaps(other) || sharesPicture(cell, other))
          << Name(cell) << " overlaps " << Name(other);
  }
}

TEST_F(PoseCells, FacesSitOnTheNeck) {
  ASSERT_FALSE(necks->body.empty());
  int checked = 0;
  for (const PosePrimaryRow& r : PosePrimaryRows) {
    if (r.face.width == 0 || r.body.width == 0) continue;
    bool bodyMirrored, faceMirrored;
    Rect body = BodyCell(r.body, &bodyMirrored), face = FaceCell(r.face, r.turn, &faceMirrored);
    // A row may show only the top rows of a body cell.
    auto neck = std::find_if(necks->body.begin(), necks->body.end(), [&](const auto& n) {
      return n.first.x == body.x && n.first.y == body.y && n.first.w == body.w && n.first.h >= body.h;
    });
    auto anchor = necks->face.find(face);
    if (neck == necks->body.end() || anchor == necks->face.end()) {
      ADD_FAILURE() << "pose " << r.pose << ": no neck for body " << Name(body) << " or face " << Name(face);
      continue;
    }
    // Both points in the frame of a fighter facing left: right edge of the box at 0, ground at 0.
    auto [nx, ny] = Drawn(neck->second.first, neck->second.second, body.w, body.h, 0, bodyMirrored);
    double bodyX = -r.body.offsetX - r.body.width + nx, bodyY = r.body.offsetY - r.body.height + ny;
    auto [ax, ay] = Drawn(anchor->second.first, anchor->second.second, face.w, face.h, r.turn, faceMirrored);
    int fw = r.turn % 2 ? face.h : face.w, fh = r.turn % 2 ? face.w : face.h;
    double faceX = -r.face.offsetX - fw + ax, faceY = r.face.offsetY - r.body.height - fh + ay;
    EXPECT_LE(std::hypot(faceX - bodyX, faceY - bodyY), 2.0) << "pose " << r.pose;
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
