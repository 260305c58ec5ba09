// One loaded stage area: terrain grids, air objects, scenery, zones, spawn points,
// timers and the move script, read from one stage text file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage_grid.h"
#include "stage/stage_ground.h"
#include "stage/stage_terrain_map.h"
#include "stage/stage_terrain_write.h"

class EffectSound;
class Inputconvert;
class Status;

// Grid units: a column is 16 world units of x, a grid row 4 of y, a height level 2 of z.
constexpr int PointSlotCount = 4;       // points per STANDPOINT, BOSSPOINT and SHOP row
constexpr int DuelStandPointCount = 8;  // fighters of a versus match

// Zone types of AREACHANGE, SHOP and WARP rows.
constexpr std::uint8_t ZoneBox = 0;
constexpr std::uint8_t ZoneDepthEdge = 1;
constexpr std::uint8_t ZoneSideEdge = 2;

// Move-script actions.
constexpr std::uint8_t MoveActionVelocity = 0;
constexpr std::uint8_t MoveActionGraphic = 1;
constexpr std::uint8_t MoveActionSound = 2;
constexpr std::uint8_t MoveActionReset = 3;
constexpr std::uint8_t MoveActionSetTerrain = 4;
constexpr std::uint8_t MoveActionShiftAirObject = 5;

// Height of every cell outside the main grid, and the ceiling when nothing is overhead
// (height units).
constexpr std::int32_t OutsideHeight = 512;
constexpr std::int32_t CeilingNone = 1024;

// Depth of the water over a floor type, in world z units (16, 32, 48, 64 or 0).
inline int FloorValue(int floorType) {
  if (floorType == 22) return 16;
  if (floorType < 1 || floorType > 20) return 0;
  return ((floorType - 1) % 4 + 1) * 16;
}

// Value of Stage::loadError when the stage file cannot be opened.
constexpr std::int32_t StageLoadErrorOpen = 1000;

// The largest stage file that is read: the stages we ship are a few kilobytes to a dozen,
// so anything past this is not a stage. A larger one fails as a stage that cannot be
// opened, and the log names it.
constexpr std::size_t StageFileMaxBytes = std::size_t{4} << 20;

// The most rows of each kind that a stage file gives: far above any stage we make (none
// has more than 8 rows in a list section, 8 scenery objects, 5 air objects, 5 moving
// objects, 4 MOVE rows or one sound), so they cut only a file that is not a stage. Rows
// that become characters or are tested for every character each tick keep to 64, so a
// frame costs little more at the limits; scenery costs drawing, not bodies, and a long
// street may hold a lantern every column or two, so it reads up to 1024. Air objects are
// platforms the computer fighters walk round to find their way: at 256 a frame keeps
// within its budget however they lie, which at 512 it no longer does. The rows past a
// limit are not read, and the log names the file and section once. The terrain rows of a
// frame are written together, at a cost that grows with the cells they cover and with the
// terrain rows times the stretches of columns they cut the grid into (up to twice as many
// as the rows, so the rows squared): at 256 the worst layouts take about 1.5 ms a frame,
// at 512 about four times that, past what a frame of play may spend. So of the MOVE rows,
// the first 256 that set terrain do; the later ones are read but change nothing (the
// other MOVE rows cost a few steps each, and act up to the MOVE limit).
constexpr int StageMaxSectionRows = 64;   // a list section not named below
constexpr int StageMaxAirObjects = 256;   // AIROBJECTCOORDINATE
constexpr int StageMaxObjects = 1024;     // OBJECTDATA: scenery objects
constexpr int StageMaxMoveObjects = 64;   // MOVEOBJECT
constexpr int StageMaxMoveRows = 4096;    // MOVE
constexpr int StageMaxTerrainRows = 256;  // MOVE rows that set terrain
constexpr int StageMaxSounds = 64;        // MOVESOUND

// Kinds of stage object (Status::charaType): the big ones 2-6 can be stood on; the stage
// weapon pools draw from 2-6 and 11.
constexpr int WeaponDoorPlank = 2;
constexpr int WeaponBucket = 3;
constexpr int WeaponStump = 4;
constexpr int WeaponRock = 5;
constexpr int WeaponCart = 6;
constexpr int WeaponPebble = 11;
constexpr int WeaponLongSword = 12;
constexpr int WeaponBambooSpear = 13;
constexpr int WeaponIronDart = 14;
constexpr int WeaponChainWeight = 15;
constexpr int WeaponBomb = 16;
constexpr int WeaponFirework = 17;

// What the move script sets on one moving object: the values the screens copy into the
// object's Status (position, velocity, picture row and body box).
struct MoveObjectState {
  double x = 0, y = 0, z = 0;
  double moveX = 0, moveY = 0, moveZ = 0;
  int graphic = 0;  // MOVEGRAPHIC row; negative shows no picture
  int boxWidth = 0, boxDepth = 0, boxHeight = 0;
};

class Stage {
 public:
  Stage(int stageNo, int subNo, bool duel, bool sVariant);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Grid to world conversions (v is the full value read from the file).
  double GridToWorldX(std::int32_t v) const;
  double GridToWorldY(std::int32_t v) const;
  static double GridToWorldZ(std::int32_t v) { return static_cast<double>(v) * 2.0; }

  // Moving object r as its MOVEOBJECT row places it (r must be a row of the section).
  MoveObjectState MoveObjectStart(int r) const;
  // Brings moving object r forward to the start count of timer 0 before the first
  // frame: for each count k below it, the velocity, picture and reset rows that target
  // the object at time k act in row order, then the velocity moves it once. Nothing
  // happens when the stage has no timer.
  void PreRollMoveObject(int r, MoveObjectState& state) const;
  // One velocity, picture or reset action of MOVE row `row` on the object whose
  // MOVEOBJECT row is `objectRow`; other actions and rows that do not exist do nothing.
  void ApplyObjectAction(int row, int objectRow, MoveObjectState& state) const;

  // The sound of MOVESOUND row `row`, or null when the stage has no such row. A row
  // whose path was refused has a silent sound.
  EffectSound* Sound(int row) const;

  // --- moving objects and the stage script ---
  void AddMoveObject(Status* s);
  // One frame of the MOVE rows (in row order, each on what the earlier ones left), then
  // the timers. Rows naming a timer, target, sound or cells outside their tables do nothing;
  // a terrain row whose rectangle does not lie within its grids is named in the log once.
  void RunMoveScripts();

  // --- terrain queries: heights in height units; cells may lie outside the grid ---
  std::int32_t GroundHeightFor(std::int32_t col, std::int32_t row, const Status* s) const;
  std::int32_t GroundHeight(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
    return GroundAt(col, row, z, bodyHeight).height;
  }
  std::int32_t GroundSlopeFor(std::int32_t col, std::int32_t row, const Status* s) const;
  std::int32_t GroundSlope(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
    return GroundAt(col, row, z, bodyHeight).slope;
  }
  std::int32_t GroundFloorFor(std::int32_t col, std::int32_t row, const Status* s) const;
  std::int32_t GroundFloor(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
    return GroundAt(col, row, z, bodyHeight).floor;
  }
  std::int32_t CeilingHeight(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const;
  // Height, slope and floor of a cell in one query (what the three above give apart): the
  // main grid's cell, then each air object over it whose underside lies below the body
  // top; only a strictly higher surface wins.
  StageGround GroundAt(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
    const double top = z + 2.0 * bodyHeight + verticalSlack;
    // Most cells of the grid lie under no air object that could count: with the index up
    // to date the main grid answers at once, the rest go through the index.
    if (groundReady_ && ground_.Inside(col, row) && ground_.MainGroundOnlyInside(col, row, top))
      return {heightMap.At(row, col), slopeMap.At(row, col), floorMap.At(row, col)};
    return GroundAtIndexed(col, row, top);
  }
  StageGround GroundAtFor(std::int32_t col, std::int32_t row, const Status* s) const;
  // The cells of the rectangle of columns col1..col2 and grid rows row1..row2 take a
  // height, and a slope and a floor where these are not below 0, as a terrain row of the
  // move script sets them: in the main grids for a negative target, else in that air
  // object's own. A rectangle that is empty or does not lie within the grids, or an air
  // object the stage lacks, changes nothing (false). The terrain index is told exactly
  // which grid rows changed. Tests and tools set cells through this.
  bool SetTerrainCells(int target, std::int32_t col1, std::int32_t row1, std::int32_t col2, std::int32_t row2,
                       std::int16_t height, std::int16_t slope = -1, std::int16_t floor = -1);
  // The door through which tests and tools reshape the terrain: it holds the stage's own
  // grids, writable, and the terrain index is made afresh when it ends.
  class TerrainEdit {
   public:
    explicit TerrainEdit(Stage& st);
    ~TerrainEdit();
    TerrainEdit(const TerrainEdit&) = delete;
    TerrainEdit& operator=(const TerrainEdit&) = delete;
    Grid16 &heights, &slopes, &floors;
    std::vector<Grid16>&airHeights, &airSlopes, &airFloors;

   private:
    Stage& stage_;
  };
  TerrainEdit EditTerrain() { return TerrainEdit(*this); }
  // Air object i moved (column, row or base): the index follows it at the next query.
  void AirObjectMoved(std::size_t i) {
    if (groundStale_) return;
    ground_.AirObjectMoved(i);
    groundReady_ = false;
  }
  // Code that changes the air objects in any other way (their columns, rows or bases set
  // anew) calls this: the index is made afresh at the next query.
  void TerrainChanged() {
    groundStale_ = true;
    groundReady_ = false;
  }
  // The index of the terrain the queries read, up to date with the changes said.
  const StageGroundIndex& Ground() const {
    if (!groundReady_) IndexGround();
    return ground_;
  }

  // --- edge surfaces: standing heights (world z) where two cells meet. The first output
  // belongs to the left (far) cell; the steps along x also give each cell's FloorValue ---
  void EdgeSurfacesRight(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                         double* first, double* second, double* floor1, double* floor2) const;
  void EdgeSurfacesLeft(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                        double* first, double* second, double* floor1, double* floor2) const;
  void EdgeSurfacesRightBy(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                           double* first, double* second, double* floor1, double* floor2, std::int32_t n) const;
  void EdgeSurfacesLeftBy(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                          double* first, double* second, double* floor1, double* floor2, std::int32_t n) const;
  void EdgeSurfacesNear(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                        double z2, double* first, double* second) const;
  void EdgeSurfacesFar(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                       double z2, double* first, double* second) const;
  void EdgeSurfacesNearBy(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                          double z2, double* first, double* second, std::int32_t n) const;
  void EdgeSurfacesFarBy(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                         double z2, double* first, double* second, std::int32_t n) const;

  // --- zones and spawn points ---
  void CheckExits(Status* s, Inputconvert* pad);
  void CheckWarp(Status* s, Inputconvert* pad);
  void CheckDeleteArea(Status* s);
  void StopAtStageEdges(Status* s, Inputconvert* pad);
  // A slot, row or index outside its table leaves the character where it is.
  void PlaceAtStandPoint(Status* s, int row);
  void PlaceAtShopPoint(Status* s, int row);
  void PlaceAtBossPoint(Status* s, int row);
  void PlaceAtWeaponPoint(Status* s, int index);
  void PlaceInFollowerArea(Status* s, int index);
  void PlaceAtDuelStandPoint(Status* s);

  // --- character against terrain ---
  // Probes the character's footprint displaced by (dx, dy) at its own height.
  void TestMoveStep(double dx, double dy, std::int32_t* highColumn, std::int32_t* standColumn, std::int32_t* standSlope,
                    double* groundZ, double* standZ, double* floorValue, std::uint8_t* level, Status* s);
  // Cuts the character's velocity to what the terrain allows and records where it stands.
  void MoveChara(Status* s, std::int16_t waterCurrent);

  // --- floor and wall hazards ---
  void ApplyFloorHazards(Status* s);

  // --- loader state (meaningful only while the constructor runs) ---
  std::vector<std::string_view> fileLines;  // views into the file's bytes or mended lines

  // --- terrain grids [grid row][column]; only the stage writes them ---
  TerrainMap heightMap, slopeMap, floorMap;

  // --- air objects ---
  std::vector<std::int16_t> airObjectCol, airObjectRow, airObjectBase;
  TerrainMaps airObjectHeightMaps, airObjectSlopeMaps, airObjectFloorMaps;

  // --- scenery objects (OBJECTDATA) ---
  std::vector<std::int16_t> objectSrcX, objectSrcY, objectSrcWidth, objectSrcHeight, objectDrawType;
  std::vector<double> objectX, objectY, objectZ, objectSizeX, objectSizeY, objectSizeZ;

  // --- exit zones (AREACHANGE) ---
  std::vector<std::int16_t> areaChangeCol1, areaChangeRow1, areaChangeHeight1;
  std::vector<std::int16_t> areaChangeCol2, areaChangeRow2, areaChangeHeight2;
  std::vector<std::int16_t> areaChangeStage, areaChangeSub, areaChangeEntry;
  std::vector<std::uint8_t> areaChangeType;

  // --- players' entry points (STANDPOINT), four slots per row ---
  Grid16 standPointCol, standPointRow, standPointHeight;

  std::string countryName;

  // --- stage weapons and follower areas ---
  std::vector<std::int16_t> weaponKinds;
  std::vector<std::int16_t> weaponPointCol, weaponPointRow, weaponPointHeight;
  std::vector<std::int16_t> followerAreaCol1, followerAreaRow1, followerAreaHeight;
  std::vector<std::int16_t> followerAreaCol2, followerAreaRow2;

  // --- fall-out boxes (DELETEAREA) ---
  std::vector<std::int16_t> deleteAreaCol1, deleteAreaRow1, deleteAreaHeight1;
  std::vector<std::int16_t> deleteAreaCol2, deleteAreaRow2, deleteAreaHeight2;

  // --- enemy entry points (BOSSPOINT), four slots per row ---
  Grid16 bossPointCol, bossPointRow, bossPointHeight;

  // --- facility zones (SHOP) ---
  std::vector<std::int16_t> shopCol1, shopRow1, shopHeight1, shopCol2, shopRow2, shopHeight2;
  std::vector<std::int16_t> shopFacility, shopFacilityParam;
  std::vector<std::uint8_t> shopType;
  Grid16 shopPointCol, shopPointRow, shopPointHeight;

  // --- warp zones (WARP) ---
  std::vector<std::int16_t> warpCol1, warpRow1, warpHeight1, warpCol2, warpRow2, warpHeight2;
  std::vector<std::uint8_t> warpType;
  std::vector<std::int16_t> warpDestCol, warpDestRow, warpDestHeight;

  // --- versus start cells: always eight each ---
  std::vector<std::int16_t> duelStandPointCol, duelStandPointRow, duelStandPointHeight;

  std::int32_t mapWidth = 0;
  std::int32_t mapDepth = 0;
  double verticalSlack = 0;
  std::int32_t loadError = 0;
  std::string fileName;
  std::int16_t outsideLeft = 0;
  std::uint8_t weaponPoolSet = 0;
  std::int16_t aniType = -1;
  std::int32_t sectionStart = 0;
  std::int32_t sectionEnd = 1;
  std::int32_t airBlockCursor = 0;
  // Scratch list of the footprint probe: the column boundaries that step. Empty between
  // probes; emptied but not shrunk, so its storage serves every frame.
  std::vector<std::int16_t> stepColumns;
  std::int32_t stageNo = 0;
  std::int32_t subNo = 0;
  std::uint8_t warpTriggered = 0;
  std::uint8_t fieldType = 0;
  bool bossStage = false;
  bool passersBy = false;
  bool sVariant = false;

  // --- timers (TIME) ---
  std::vector<std::int16_t> timerPeriod, timerStart;
  std::vector<bool> timerLoop;
  std::vector<std::int16_t> timerCount;

  // --- moving-object pictures (MOVEGRAPHIC) ---
  std::vector<std::int16_t> moveGraphicSrcX, moveGraphicSrcY, moveGraphicWidth, moveGraphicHeight;
  std::vector<double> moveGraphicOffsetX, moveGraphicOffsetY, moveGraphicOffsetZ;

  // --- moving objects (MOVEOBJECT) ---
  std::vector<std::uint8_t> moveObjectKind;
  std::vector<std::int16_t> moveObjectGraphic;
  std::vector<double> moveObjectX, moveObjectY, moveObjectZ;
  std::vector<double> moveObjectSizeX, moveObjectSizeY, moveObjectSizeZ;
  Grid16 moveObjectExtra;  // eight values per object

  // --- move script (MOVE) ---
  std::vector<std::int16_t> moveTimer, moveTime, moveTarget;
  std::vector<std::uint8_t> moveAction;
  Grid16 moveParams;  // seven rows, p1 to p7, one column per MOVE row

  std::vector<Status*> moveObjects;  // not owned; refilled every frame

  // The sounds of this stage, one per MOVESOUND row; rows that name one file share its
  // samples, each with voices of its own. The stage owns them; they are also in
  // g_stageSounds while it lives, and its destructor takes out only these.
  std::vector<EffectSound*> ownSounds;

 private:
  void IndexGround() const;
  // GroundAt for the cells the main grid does not answer at once.
  StageGround GroundAtIndexed(std::int32_t col, std::int32_t row, double top) const;
  mutable StageGroundIndex ground_;
  mutable bool groundStale_ = true;
  // The index is made and has followed every object moved (neither stale nor behind).
  mutable bool groundReady_ = false;
  // What changed in the cells, said to the index before the next query: grid rows
  // first..last of the main grid, or of air object i's own grid (its own rows, whose
  // heights now lie within low..high).
  void MainCellsChanged(std::int32_t firstRow, std::int32_t lastRow) {
    if (!groundStale_) ground_.RowsChanged(firstRow, lastRow);
  }
  void AirCellsChanged(std::size_t i, std::int32_t firstRow, std::int32_t lastRow, std::int16_t low,
                       std::int16_t high) {
    if (groundStale_ || i >= airObjectRow.size()) return;
    ground_.RowsChanged(airObjectRow[i] + firstRow, airObjectRow[i] + lastRow);
    ground_.AirHeightWritten(i, low, high);
  }

  // The terrain rows a frame fired, each with its target (-1: the main grids), in the
  // order they fired; the writer that writes them; and the MOVE rows named in the log as
  // lying past their grids. Scratch kept from frame to frame.
  struct FiredTerrainRow {
    int target;
    StageTerrainRow row;
  };
  std::vector<FiredTerrainRow> terrainFired_;
  std::vector<StageTerrainRow> terrainRows_;
  StageTerrainWriter terrainWriter_;
  std::vector<std::uint8_t> terrainRowSaid_;
  // The MOVE rows from this one on change no terrain: past StageMaxTerrainRows terrain rows.
  std::size_t terrainRowsEnd_ = std::numeric_limits<std::size_t>::max();
  void MoveRowParams(std::size_t i, std::int16_t* p) const;
  // The grids of `target` (-1: the main grids), null when the stage lacks that air object.
  std::array<Grid16*, TerrainKinds> TerrainGrids(int target);
  // Whether a terrain row's rectangle is not empty and lies within every grid of `target`
  // it writes.
  bool TerrainRowFits(int target, const StageTerrainRow& row);
  void NoteTerrainRowPast(std::size_t i, int target, const StageTerrainRow& row);
  // Writes the frame's fired terrain rows, target by target, and tells the index.
  void WriteFiredTerrain();

  // What the loader's lines view: the file's bytes, and the lines that held a zero byte
  // without it. Emptied with the lines.
  std::string fileBytes_;
  std::deque<std::string> mendedLines_;

  // Puts a character at cell (col, row, level); the nudge applies left of x = 0. With
  // allCells the footprint columns and the previous-move cells are set to the cell too.
  void PlaceAtCell(Status* s, int col, int row, int level, double nudge, bool allCells) const;

  void ReadLines(std::string bytes);
  void LocateSection(const char* name);
  void ResetLocator();
  int RowCount() const;
  int LocateRows(const char* name, int limit);
  std::string_view RowLine(int k) const;
  std::string_view LineAfterStart() const;
  std::int64_t ReadGrid(Grid16& grid, std::size_t rows, std::size_t cols);
  std::int64_t ReadGrid(Grid16& grid, std::int64_t maxCells);
  void ReadHeightSection();
  void ReadOutsideLeft();
  void ReadAniType();
  void ReadAirObjects();
  void ReadAirBlocks(const char* name, std::vector<Grid16>& grids, const std::vector<Grid16>* shapes);
  void ReadObjectData();
  void ReadAreaChange();
  void ReadPointSection(const char* name, Grid16& cols, Grid16& rows, Grid16& heights);
  void ReadCountryName();
  void ReadFieldType();
  void ReadWeaponType();
  void ReadWeaponPoint();
  void ReadFollowerArea();
  void ReadDeleteArea();
  void ReadShop();
  void ReadWarp();
  void ReadDuelStandPoint();
  void ReadTime();
  void ReadMoveGraphic();
  void ReadMoveSound();
  void ReadMoveObject();
  void ReadMove();
  std::vector<int> NormaliseAirObjects();
  void ApplyFailedLoadDefaults();
};

// Whether a MOVESOUND path may be opened: a relative path without "..", staying
// inside the game folder.
bool IsSafeStageSoundPath(const std::string& path);

// What the log says of a stage file larger than StageFileMaxBytes; the stage list and the
// loader say it in these words, so it is said once.
std::string StageFileTooLargeMessage(const std::string& fileName);

// The file name of a stage: "Stages/DuelStage%d.txt", "Stages/Stage%d-%ds.txt" or
// "Stages/Stage%d-%d.txt".
std::string StageFileName(int stageNo, int subNo, bool duel, bool sVariant);
