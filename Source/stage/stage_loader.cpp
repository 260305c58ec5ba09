// The stage-file reader: lines, sections, the value scan and every section's table.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/effect_sound.h"
#include "engine/wave_file.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "stage/stage.h"
#include "stage/stage_services.h"

namespace {

// A bad file must not make us allocate without bound: a grid is cut to this many cells,
// and the grids of each kind of air-object block together hold at most kMaxAirCells cells
// and read at most as many values (later objects then get empty grids and are dropped).
// The largest stage we ship has 1,560 cells; at a million a frame whose MOVE rows write a
// whole grid, however their rectangles lie, keeps to a few milliseconds.
constexpr std::int64_t kMaxGridCells = 1 << 20;
constexpr std::int64_t kMaxAirCells = 1 << 20;

// The sound files of one stage together take at most what one sound may (a file that
// larger is refused by the sound reader itself).
constexpr std::uint64_t kMaxStageSoundBytes = WaveFileMaxBytes;

// The first sound the loader made on a file: later rows that open the same file, however
// they spell it, play its samples instead of reading the file again.
struct FileSound {
  StageSoundFile file;
  const EffectSound* sound;

  bool Opens(const StageSoundFile& other) const { return file.device == other.device && file.inode == other.inode; }
};

// Cuts one row into values. Each value starts after the first comma at or after the
// start of the value before it; with no comma left the scan wraps to the row's start.
class ValueScan {
 public:
  explicit ValueScan(std::string_view row) : row_(row) {}

  std::string_view Next() {
    std::size_t comma = row_.find(',', pos_);
    pos_ = comma == std::string::npos ? 0 : comma + 1;
    std::size_t end = row_.find(',', pos_);
    reachedEnd_ = end == std::string::npos;
    if (reachedEnd_) end = row_.size();
    return row_.substr(pos_, end - pos_);
  }
  // Whether the last value ran to the end of the row (no comma at or after its start).
  bool ReachedEnd() const { return reachedEnd_; }

  std::int32_t Hex() { return plat::ParseHex(Next()); }
  std::int16_t Hex16() { return plat::Narrow16(Hex()); }
  std::uint8_t Hex8() { return plat::Narrow8(Hex()); }
  std::int32_t Dec();
  std::int16_t Dec16() { return plat::Narrow16(Dec()); }

 private:
  std::string_view row_;
  std::size_t pos_ = 0;
  bool reachedEnd_ = false;
};

// Decimal reading of the decimal columns: white space, a sign, digits; a result beyond
// 32 bits is held at the limit of its sign.
std::int32_t ParseDecimalClamped(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  std::int64_t value = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    value = value * 10 + (t[i] - '0');
    if (value > 0x80000000LL) value = 0x80000000LL;
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ValueScan::Dec() { return ParseDecimalClamped(Next()); }

std::string Marker(const char* name, const char* suffix) { return std::string("#") + name + suffix + "#"; }

// Scans one grid row: every value but the one after the row's final comma goes to
// put(column, value). Returns how many values the row holds: that last one is not a cell.
template <class Put>
std::int64_t ScanGridRow(std::string_view line, Put&& put) {
  ValueScan scan(line);
  std::int64_t n = 0;
  std::int16_t last = 0;
  do {
    const std::int16_t v = scan.Hex16();
    if (n > 0) put(static_cast<std::size_t>(n - 1), last);
    last = v;
    ++n;
  } while (!scan.ReachedEnd());
  return n - 1;
}

// Whether a grid read to its section's own shape (the `rows` rows, as wide as `row0`)
// lost cells to its cell limit: rows past it, or, with one row, values past it.
bool GridWasCut(const Grid16& grid, int rows, std::string_view row0) {
  if (grid.size() < static_cast<std::size_t>(rows)) return true;
  return rows == 1 && ScanGridRow(row0, [](std::size_t, std::int16_t) {}) > static_cast<std::int64_t>(grid.Width());
}

// The log names a file's grid section once when its cells pass what a stage holds.
void NoteCutCells(const std::string& fileName, const char* section, std::int64_t limit) {
  plat::LogOnce(fileName + ": " + section + " has more cells than a stage holds (" + std::to_string(limit) +
                "); the cells past that are not read");
}

}  // namespace

std::string StageFileName(int stageNo, int subNo, bool duel, bool sVariant) {
  char name[64];
  if (duel)
    std::snprintf(name, sizeof name, "Stages/DuelStage%d.txt", stageNo);
  else if (sVariant)
    std::snprintf(name, sizeof name, "Stages/Stage%d-%ds.txt", stageNo, subNo);
  else
    std::snprintf(name, sizeof name, "Stages/Stage%d-%d.txt", stageNo, subNo);
  return name;
}

std::string StageFileTooLargeMessage(const std::string& fileName) {
  return fileName + " is larger than any stage (" + std::to_string(StageFileMaxBytes) + " bytes); it is not read";
}

Stage::Stage(int stageNo_, int subNo_, bool duel, bool sVariant_)
    : stageNo(stageNo_), subNo(subNo_), sVariant(sVariant_) {
  duelStandPointCol.assign(DuelStandPointCount, 0);
  duelStandPointRow.assign(DuelStandPointCount, 0);
  duelStandPointHeight.assign(DuelStandPointCount, 0);
  fileName = StageFileName(stageNo, subNo, duel, sVariant);

  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = plat::ReadFileBytes(fileName, StageFileMaxBytes, &fault);
  if (!bytes) {
    if (fault == plat::FileFault::kTooLarge) plat::LogOnce(StageFileTooLargeMessage(fileName));
    loadError = StageLoadErrorOpen;
    ApplyFailedLoadDefaults();
    char text[64];
    char caption[64];
    std::snprintf(text, sizeof text, "手前　%d", 7552);
    std::snprintf(caption, sizeof caption, "枠　%d", 163);
    ShowStageMessageBox(text, caption);
    return;
  }
  ReadLines(std::move(*bytes));
  bytes.reset();

  ReadHeightSection();
  const auto depth = static_cast<std::size_t>(mapDepth);
  const auto width = static_cast<std::size_t>(mapWidth);
  LocateSection("SLOPE");  // carried over from HEIGHT
  ReadGrid(slopeMap.grid_, depth, width);
  LocateSection("FLOOR");  // carried over from SLOPE
  ReadGrid(floorMap.grid_, depth, width);
  ReadOutsideLeft();
  ReadAniType();
  ReadAirObjects();
  ReadObjectData();
  ReadAreaChange();
  ResetLocator();
  ReadPointSection("STANDPOINT", standPointCol, standPointRow, standPointHeight);
  ReadCountryName();
  ReadFieldType();  // carried over from COUNTRYNAME
  ReadWeaponType();
  ReadWeaponPoint();
  ReadFollowerArea();
  ReadDeleteArea();
  ResetLocator();
  ReadPointSection("BOSSPOINT", bossPointCol, bossPointRow, bossPointHeight);
  ReadShop();
  ReadWarp();
  ReadDuelStandPoint();
  ReadTime();
  ReadMoveGraphic();
  ReadMoveSound();
  ReadMoveObject();
  std::vector<int> airMap = NormaliseAirObjects();
  ReadMove();
  // Terrain actions name air objects by their number in the file; follow the objects
  // that were kept and send the dropped ones out of range.
  for (std::size_t i = 0; i < moveTarget.size(); ++i) {
    std::uint8_t a = moveAction[i];
    int t = moveTarget[i];
    if ((a == MoveActionSetTerrain && t >= 0) || a == MoveActionShiftAirObject) {
      if (t >= 0 && t < static_cast<int>(airMap.size()))
        moveTarget[i] = static_cast<std::int16_t>(airMap[t] < 0 ? std::numeric_limits<std::int16_t>::max() : airMap[t]);
    }
  }

  fileLines.clear();
  fileLines.shrink_to_fit();
  fileBytes_.clear();
  fileBytes_.shrink_to_fit();
  mendedLines_.clear();
  mendedLines_.shrink_to_fit();
  ResetLocator();
  // The terrain index is made here, with the load, not on the first frame of play.
  Ground();
}

void Stage::ApplyFailedLoadDefaults() {
  mapWidth = 0;
  mapDepth = 0;
  outsideLeft = 0;
  aniType = -1;
  weaponPoolSet = 0;
  fieldType = 0;
  bossStage = false;
  passersBy = false;
}

// Lines end only with CR LF; neither byte is kept. A zero byte is dropped, and so hides
// a CR LF around it until the line ends, when the line is cut at that pair. The bytes
// after the last CR LF are not a line. A line views the file's bytes, or its mended copy
// when it held a zero byte, so a file of millions of short lines costs a view each.
void Stage::ReadLines(std::string bytes) {
  fileBytes_ = std::move(bytes);
  const std::string_view all(fileBytes_);
  std::size_t pairs = 0;
  for (std::size_t i = 1; i < all.size(); ++i) pairs += all[i] == '\n' && all[i - 1] == '\r';
  fileLines.reserve(pairs);
  std::size_t start = 0;
  bool zero = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\0') zero = true;
    if (i == 0 || all[i] != '\n' || all[i - 1] != '\r') continue;
    const std::string_view line = all.substr(start, i + 1 - start);
    start = i + 1;
    if (!zero) {
      fileLines.push_back(line.substr(0, line.size() - 2));
      continue;
    }
    // Without its zero bytes the line may hold an earlier CR LF: it ends there.
    std::string text;
    for (char c : line)
      if (c != '\0') text.push_back(c);
    text.resize(text.find("\r\n"));
    fileLines.push_back(mendedLines_.emplace_back(std::move(text)));
    zero = false;
  }
}

void Stage::ResetLocator() {
  sectionStart = 0;
  sectionEnd = 1;
  airBlockCursor = 0;
}

// The last line equal to each marker wins; a marker not found leaves its index.
void Stage::LocateSection(const char* name) {
  const std::string start = Marker(name, "START");
  const std::string end = Marker(name, "END");
  for (std::size_t i = 0; i < fileLines.size(); ++i)
    if (fileLines[i] == start) sectionStart = static_cast<std::int32_t>(i);
  for (std::size_t i = 0; i < fileLines.size(); ++i)
    if (fileLines[i] == end) sectionEnd = static_cast<std::int32_t>(i);
}

int Stage::RowCount() const {
  std::int64_t n = static_cast<std::int64_t>(sectionEnd) - sectionStart - 1;
  return n > 0 ? static_cast<int>(n) : 0;
}

// Locates section `name` and gives how many of its rows are read: at most `limit`, the
// first ones; the log says once that the file's section was cut.
int Stage::LocateRows(const char* name, int limit) {
  LocateSection(name);
  const int n = RowCount();
  if (n <= limit) return n;
  plat::LogOnce(fileName + ": " + name + " has more rows than a stage holds; only its first " + std::to_string(limit) +
                " are read");
  return limit;
}

std::string_view Stage::RowLine(int k) const {
  std::size_t i = static_cast<std::size_t>(sectionStart) + 1 + static_cast<std::size_t>(k);
  return i < fileLines.size() ? fileLines[i] : std::string_view();
}

// The one line after the start marker, read whatever the end marker says; an empty line
// when the file has none.
std::string_view Stage::LineAfterStart() const {
  std::size_t i = static_cast<std::size_t>(sectionStart) + 1;
  return i < fileLines.size() ? fileLines[i] : std::string_view();
}

// The section's rows into a grid of `rows` x `cols`: row k of the grid takes the values of
// row k of the section but the one after its final comma; values beyond the grid are
// dropped and cells without a value read 0. Returns how many values the section's rows
// hold, a row without any counting one (reading it costs as much).
std::int64_t Stage::ReadGrid(Grid16& grid, std::size_t rows, std::size_t cols) {
  grid.Assign(rows, cols, 0);
  const int n = RowCount();
  std::int64_t values = 0;
  for (int k = 0; k < n; ++k) {
    const auto r = static_cast<std::size_t>(k);
    const std::span<std::int16_t> row = r < rows ? grid[r] : std::span<std::int16_t>();
    values += std::max<std::int64_t>(1, ScanGridRow(RowLine(k), [&](std::size_t c, std::int16_t v) {
                                       if (c < row.size()) row[c] = v;
                                     }));
  }
  return values;
}

// A grid of the section's own shape: one row per row, as wide as row 0. A grid beyond
// `maxCells` keeps only the rows that fit (and a row 0 beyond it, its first cells).
std::int64_t Stage::ReadGrid(Grid16& grid, std::int64_t maxCells) {
  const int n = RowCount();
  std::int64_t cols = n > 0 ? ScanGridRow(RowLine(0), [](std::size_t, std::int16_t) {}) : 0;
  std::int64_t rows = n;
  if (cols > 0 && cols * rows > maxCells) {
    cols = std::min<std::int64_t>(cols, maxCells);
    rows = maxCells / cols;
  }
  return ReadGrid(grid, static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
}

// HEIGHT gives the stage its size; SLOPE and FLOOR are read to that shape.
void Stage::ReadHeightSection() {
  LocateSection("HEIGHT");
  ReadGrid(heightMap.grid_, kMaxGridCells);
  if (GridWasCut(heightMap, RowCount(), RowLine(0))) NoteCutCells(fileName, "HEIGHT", kMaxGridCells);
  mapDepth = static_cast<std::int32_t>(heightMap.size());
  mapWidth = static_cast<std::int32_t>(heightMap.Width());
}

void Stage::ReadOutsideLeft() {
  ResetLocator();
  LocateSection("OUTSIDELEFT");
  ValueScan scan(LineAfterStart());
  outsideLeft = scan.Hex16();
}

void Stage::ReadAniType() {
  ResetLocator();
  aniType = -1;
  LocateSection("ANITYPE");
  if (RowCount() > 0) {
    ValueScan scan(RowLine(0));
    aniType = scan.Hex16();
  }
}

void Stage::ReadAirObjects() {
  ResetLocator();
  const int n = LocateRows("AIROBJECTCOORDINATE", StageMaxAirObjects);
  airObjectHeightMaps.grids_.assign(n, Grid16());
  airObjectSlopeMaps.grids_.assign(n, Grid16());
  airObjectFloorMaps.grids_.assign(n, Grid16());
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    airObjectCol.push_back(scan.Hex16());
    airObjectRow.push_back(scan.Hex16());
    airObjectBase.push_back(scan.Hex16());
  }
  ReadAirBlocks("AIROBJECTHEIGHT", airObjectHeightMaps.grids_, nullptr);
  ReadAirBlocks("AIROBJECTSLOPE", airObjectSlopeMaps.grids_, &airObjectHeightMaps.grids_);
  ReadAirBlocks("AIROBJECTFLOOR", airObjectFloorMaps.grids_, &airObjectHeightMaps.grids_);
}

// Block k of a kind (in file order) belongs to air object k; an object without a block
// of its own repeats the last block found. A block takes its own shape, or with `shapes`
// that of the object's grid there. Once the kind's grids hold kMaxAirCells cells (or have
// read as many values) the later objects' grids are left empty.
void Stage::ReadAirBlocks(const char* name, std::vector<Grid16>& grids, const std::vector<Grid16>* shapes) {
  ResetLocator();
  const std::string start = Marker(name, "START");
  const std::string end = Marker(name, "END");
  // The marker lines of this kind, in file order, so each search is one lookup.
  std::vector<std::int32_t> starts;
  std::vector<std::int32_t> ends;
  for (std::size_t i = 0; i < fileLines.size(); ++i) {
    if (fileLines[i] == start) starts.push_back(static_cast<std::int32_t>(i));
    if (fileLines[i] == end) ends.push_back(static_cast<std::int32_t>(i));
  }
  std::int64_t budget = kMaxAirCells;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    auto s = std::lower_bound(starts.begin(), starts.end(), airBlockCursor);
    if (s != starts.end()) sectionStart = *s;
    auto e = std::lower_bound(ends.begin(), ends.end(), airBlockCursor);
    if (e != ends.end()) sectionEnd = *e;
    airBlockCursor = sectionEnd + 1;
    if (budget <= 0) {
      // A block left unread for an object that keeps its grids loses its cells.
      if (RowCount() > 0 && (!shapes || !(*shapes)[i].empty())) NoteCutCells(fileName, name, kMaxAirCells);
      continue;
    }
    const std::int64_t values = shapes ? ReadGrid(grids[i], (*shapes)[i].size(), (*shapes)[i].Width())
                                       : ReadGrid(grids[i], std::min(budget, kMaxGridCells));
    if (!shapes && GridWasCut(grids[i], RowCount(), RowLine(0))) NoteCutCells(fileName, name, kMaxAirCells);
    budget -= std::max<std::int64_t>(values, static_cast<std::int64_t>(grids[i].size() * grids[i].Width()));
  }
}

void Stage::ReadObjectData() {
  ResetLocator();
  const int n = LocateRows("OBJECTDATA", StageMaxObjects);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    objectSrcX.push_back(scan.Hex16());
    objectSrcY.push_back(scan.Hex16());
    objectSrcWidth.push_back(scan.Hex16());
    objectSrcHeight.push_back(scan.Hex16());
    objectDrawType.push_back(scan.Hex16());
    objectX.push_back(GridToWorldX(scan.Hex()));
    objectY.push_back(GridToWorldY(scan.Hex()));
    objectZ.push_back(GridToWorldZ(scan.Hex()));
    objectSizeX.push_back(static_cast<double>(scan.Hex()) * 16.0);
    objectSizeY.push_back(static_cast<double>(scan.Hex()) * 4.0);
    objectSizeZ.push_back(static_cast<double>(scan.Hex()) * 2.0);
  }
}

void Stage::ReadAreaChange() {
  ResetLocator();
  const int n = LocateRows("AREACHANGE", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    areaChangeCol1.push_back(scan.Hex16());
    areaChangeRow1.push_back(scan.Hex16());
    areaChangeHeight1.push_back(scan.Hex16());
    areaChangeCol2.push_back(scan.Hex16());
    areaChangeRow2.push_back(scan.Hex16());
    areaChangeHeight2.push_back(scan.Hex16());
    areaChangeStage.push_back(scan.Hex16());
    areaChangeSub.push_back(scan.Hex16());
    areaChangeEntry.push_back(scan.Hex16());
    areaChangeType.push_back(scan.Hex8());
  }
}

void Stage::ReadPointSection(const char* name, Grid16& cols, Grid16& rows, Grid16& heights) {
  const int n = LocateRows(name, StageMaxSectionRows);
  cols.Assign(n, PointSlotCount);
  rows.Assign(n, PointSlotCount);
  heights.Assign(n, PointSlotCount);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    for (int slot = 0; slot < PointSlotCount; ++slot) {
      cols[k][slot] = scan.Hex16();
      rows[k][slot] = scan.Hex16();
      heights[k][slot] = scan.Hex16();
    }
  }
}

void Stage::ReadCountryName() {
  ResetLocator();
  const int n = LocateRows("COUNTRYNAME", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    countryName.append(scan.Next());
  }
}

// FIELDTYPE keeps the indices COUNTRYNAME left and reads the one line after its start.
void Stage::ReadFieldType() {
  LocateSection("FIELDTYPE");
  ValueScan scan(LineAfterStart());
  weaponPoolSet = scan.Hex8();
  fieldType = scan.Hex8();
  bossStage = scan.Hex() != 0;
  passersBy = scan.Hex() != 0;
}

void Stage::ReadWeaponType() {
  ResetLocator();
  const int n = LocateRows("WEAPONTYPE", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    weaponKinds.push_back(scan.Hex16());
  }
}

void Stage::ReadWeaponPoint() {
  ResetLocator();
  const int n = LocateRows("WEAPONPOINT", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    weaponPointCol.push_back(scan.Hex16());
    weaponPointRow.push_back(scan.Hex16());
    weaponPointHeight.push_back(scan.Hex16());
  }
}

void Stage::ReadFollowerArea() {
  ResetLocator();
  const int n = LocateRows("FOLLOWERAREA", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    followerAreaCol1.push_back(scan.Hex16());
    followerAreaRow1.push_back(scan.Hex16());
    followerAreaHeight.push_back(scan.Hex16());
    followerAreaCol2.push_back(scan.Hex16());
    followerAreaRow2.push_back(scan.Hex16());
  }
}

void Stage::ReadDeleteArea() {
  ResetLocator();
  const int n = LocateRows("DELETEAREA", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    deleteAreaCol1.push_back(scan.Hex16());
    deleteAreaRow1.push_back(scan.Hex16());
    deleteAreaHeight1.push_back(scan.Hex16());
    deleteAreaCol2.push_back(scan.Hex16());
    deleteAreaRow2.push_back(scan.Hex16());
    deleteAreaHeight2.push_back(scan.Hex16());
  }
}

void Stage::ReadShop() {
  ResetLocator();
  const int n = LocateRows("SHOP", StageMaxSectionRows);
  shopPointCol.Assign(n, PointSlotCount);
  shopPointRow.Assign(n, PointSlotCount);
  shopPointHeight.Assign(n, PointSlotCount);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    shopCol1.push_back(scan.Hex16());
    shopRow1.push_back(scan.Hex16());
    shopHeight1.push_back(scan.Hex16());
    shopCol2.push_back(scan.Hex16());
    shopRow2.push_back(scan.Hex16());
    shopHeight2.push_back(scan.Hex16());
    shopFacility.push_back(scan.Hex16());
    shopFacilityParam.push_back(scan.Hex16());
    shopType.push_back(scan.Hex8());
    for (int slot = 0; slot < PointSlotCount; ++slot) {
      shopPointCol[k][slot] = scan.Hex16();
      shopPointRow[k][slot] = scan.Hex16();
      shopPointHeight[k][slot] = scan.Hex16();
    }
  }
}

void Stage::ReadWarp() {
  ResetLocator();
  const int n = LocateRows("WARP", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    warpCol1.push_back(scan.Hex16());
    warpRow1.push_back(scan.Hex16());
    warpHeight1.push_back(scan.Hex16());
    warpCol2.push_back(scan.Hex16());
    warpRow2.push_back(scan.Hex16());
    warpHeight2.push_back(scan.Hex16());
    warpType.push_back(scan.Hex8());
    warpDestCol.push_back(scan.Hex16());
    warpDestRow.push_back(scan.Hex16());
    warpDestHeight.push_back(scan.Hex16());
  }
}

void Stage::ReadDuelStandPoint() {
  ResetLocator();
  LocateSection("DUELSTANDPOINT");
  ValueScan scan(LineAfterStart());
  for (int f = 0; f < DuelStandPointCount; ++f) {
    duelStandPointCol[f] = scan.Hex16();
    duelStandPointRow[f] = scan.Hex16();
    duelStandPointHeight[f] = scan.Hex16();
  }
}

void Stage::ReadTime() {
  ResetLocator();
  const int n = LocateRows("TIME", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    std::int16_t period = scan.Dec16();
    timerPeriod.push_back(period);
    std::int32_t start = scan.Dec();
    if (start == -1) start = plat::Rand() * static_cast<std::int32_t>(period) / 32768;
    timerStart.push_back(plat::Narrow16(start));
    timerLoop.push_back(scan.Hex() != 0);
    timerCount.push_back(timerStart.back());
  }
}

void Stage::ReadMoveGraphic() {
  ResetLocator();
  const int n = LocateRows("MOVEGRAPHIC", StageMaxSectionRows);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    moveGraphicSrcX.push_back(scan.Hex16());
    moveGraphicSrcY.push_back(scan.Hex16());
    moveGraphicWidth.push_back(scan.Hex16());
    moveGraphicHeight.push_back(scan.Hex16());
    moveGraphicOffsetX.push_back(static_cast<double>(scan.Hex()) * 16.0);
    moveGraphicOffsetY.push_back(static_cast<double>(scan.Hex()) * 4.0);
    moveGraphicOffsetZ.push_back(static_cast<double>(scan.Hex()) * 2.0);
  }
}

void Stage::ReadMoveSound() {
  ResetLocator();
  const int n = LocateRows("MOVESOUND", StageMaxSounds);
  std::vector<FileSound> read;
  std::uint64_t total = 0;
  bool cut = false;
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    std::string path(scan.Next());
    // A refused path gives a silent sound: one made on an empty name opens no file.
    if (!IsSafeStageSoundPath(path)) path.clear();
    std::optional<StageSoundFile> file;
    if (!path.empty()) file = FindStageSoundFile(path);
    // Every row has a sound of its own, with its own voices; a file is read once.
    auto same = std::find_if(read.begin(), read.end(), [&](const FileSound& f) { return file && f.Opens(*file); });
    EffectSound* sound = nullptr;
    if (same != read.end()) {
      sound = CreateStageSound(path, *same->sound);
    } else {
      // A file the sound reader takes counts toward the stage's total; one past it is silent.
      const bool counted = file && file->bytes <= WaveFileMaxBytes;
      const bool fits = !counted || file->bytes <= kMaxStageSoundBytes - total;
      if (counted && fits) total += file->bytes;
      if (!fits && !cut)
        plat::LogOnce(fileName + ": MOVESOUND names sound files of more than " +
                      std::to_string(kMaxStageSoundBytes >> 20) + " MiB together; " + path +
                      " and any other file past that play nothing");
      cut = cut || !fits;
      sound = CreateStageSound(fits ? path : std::string());
      if (file) read.push_back(FileSound{*file, sound});
    }
    ownSounds.push_back(sound);
    AppendGlobalStageSound(sound);
  }
}

void Stage::ReadMoveObject() {
  ResetLocator();
  const int n = LocateRows("MOVEOBJECT", StageMaxMoveObjects);
  moveObjectExtra.Assign(n, 8);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    moveObjectKind.push_back(scan.Hex8());
    moveObjectGraphic.push_back(scan.Hex16());
    moveObjectX.push_back(GridToWorldX(scan.Hex()));
    moveObjectY.push_back(GridToWorldY(scan.Hex()));
    moveObjectZ.push_back(GridToWorldZ(scan.Hex()));
    moveObjectSizeX.push_back(static_cast<double>(scan.Hex()) * 16.0);
    moveObjectSizeY.push_back(static_cast<double>(scan.Hex()) * 4.0);
    moveObjectSizeZ.push_back(static_cast<double>(scan.Hex()) * 2.0);
    for (int v = 0; v < 8; ++v) moveObjectExtra[k][v] = scan.Hex16();
  }
}

void Stage::ReadMove() {
  ResetLocator();
  const int n = LocateRows("MOVE", StageMaxMoveRows);
  moveParams.Assign(7, n);
  for (int k = 0; k < n; ++k) {
    ValueScan scan(RowLine(k));
    moveTimer.push_back(scan.Hex16());
    moveTime.push_back(scan.Dec16());
    moveTarget.push_back(scan.Hex16());
    moveAction.push_back(scan.Hex8());
    for (std::size_t p = 0; p < moveParams.size(); ++p) moveParams[p][k] = scan.Dec16();
  }
  // Terrain rows past the first StageMaxTerrainRows are read but change nothing.
  int terrainRows = 0;
  terrainRowsEnd_ = std::numeric_limits<std::size_t>::max();
  for (std::size_t k = 0; k < moveAction.size(); ++k) {
    if (moveAction[k] != MoveActionSetTerrain || ++terrainRows <= StageMaxTerrainRows) continue;
    terrainRowsEnd_ = k;
    plat::LogOnce(fileName + ": MOVE sets terrain in more than " + std::to_string(StageMaxTerrainRows) +
                  " rows; from row " + std::to_string(k) + " (counted from 0) on, such rows change nothing");
    break;
  }
}

// Every air object keeps three grids of one shape, that of its height grid (its row 0
// giving the width; a grid the budget left unread reads 0); an object whose height grid
// has no cell is dropped. Returns, for each air object of the file, its new number or
// -1 when dropped.
std::vector<int> Stage::NormaliseAirObjects() {
  std::vector<int> map(airObjectCol.size(), -1);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < airObjectCol.size(); ++i) {
    const Grid16& heights = airObjectHeightMaps[i];
    if (heights.empty() || heights.Width() == 0) continue;
    airObjectSlopeMaps.grids_[i].Reshape(heights.size(), heights.Width());
    airObjectFloorMaps.grids_[i].Reshape(heights.size(), heights.Width());
    map[i] = static_cast<int>(kept);
    if (kept != i) {
      airObjectCol[kept] = airObjectCol[i];
      airObjectRow[kept] = airObjectRow[i];
      airObjectBase[kept] = airObjectBase[i];
      airObjectHeightMaps.grids_[kept] = std::move(airObjectHeightMaps.grids_[i]);
      airObjectSlopeMaps.grids_[kept] = std::move(airObjectSlopeMaps.grids_[i]);
      airObjectFloorMaps.grids_[kept] = std::move(airObjectFloorMaps.grids_[i]);
    }
    ++kept;
  }
  airObjectCol.resize(kept);
  airObjectRow.resize(kept);
  airObjectBase.resize(kept);
  airObjectHeightMaps.grids_.resize(kept);
  airObjectSlopeMaps.grids_.resize(kept);
  airObjectFloorMaps.grids_.resize(kept);
  return map;
}
