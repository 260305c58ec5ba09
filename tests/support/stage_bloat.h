// Hostile stage files made from a shipped one: files within the stage size limit whose
// content multiplies at load (rows that many sections share, millions of rows, one sound
// named on every row, a long timer times a long script), and a file past the limit. Each
// takes the text of a stage file (CR LF lines) and gives the text of the hostile file;
// the tests and the benchmarks load them alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace StageBloat {

// The CR LF lines of a stage file's text (bytes after the last CR LF are not a line), and
// the text of lines, each ended with CR LF.
std::vector<std::string> LinesOf(const std::string& text);
std::string TextOf(const std::vector<std::string>& lines);
// The fields of a row, split at every comma (a row ending in a comma ends in an empty one).
std::vector<std::string> FieldsOf(const std::string& row);

// The rows of section `name` (between its last markers), or nothing when it lacks one;
// the lines with that section holding `rows` instead (a new section at the end when there
// is none).
std::vector<std::string> RowsOf(const std::vector<std::string>& lines, const std::string& name);
std::vector<std::string> WithSection(std::vector<std::string> lines, const std::string& name,
                                     const std::vector<std::string>& rows);
// A number as a stage file writes it in hexadecimal ("-1F" for -31).
std::string Hex(int v);

// The bytes of a file (a stage of the game folder, say); empty when it cannot be read.
std::string ReadStageText(const std::string& path);

// The rows of section `name` (by its last markers) in the stage's text.
int SectionRows(const std::string& stage, const std::string& name);

// Every section's START marker where it stands and every END marker moved, in file order,
// after `emptyRows` empty rows at the end: each section then holds all the rows after its
// start, those millions of empty rows too.
std::string SharedRows(const std::string& stage, std::size_t emptyRows = 2000000);

// `rows` empty rows added to OBJECTDATA (its own rows kept first): each reads as a
// scenery object of zeros.
std::string ManyObjects(const std::string& stage, std::size_t rows = 2000000);

// MOVESOUND holding `rows` rows (as many as the stage size limit leaves room for when 0)
// that all name `soundPath` (the sound of the shipped stage's first MOVESOUND row when
// empty), each row the shortest that names it: an empty label and the path.
std::string RepeatedSound(const std::string& stage, std::size_t rows = 0, const std::string& soundPath = "");

// TIME holding the one timer "t,32767,32767,1," (its start the longest a script can wait),
// MOVEOBJECT the stage's first moving object alone, and MOVE `rows` rows aimed at it with
// times spread over the timer's start, each setting a velocity.
std::string TimerTimesMoveRows(const std::string& stage, std::size_t rows = 160000);

// HEIGHT a grid of `columns` x `depth` cells (its first row written, the others reading
// 0), TIME the one timer "t,0,0,1," (it fires every frame), and MOVE `rows` rows on it,
// each setting the heights of the whole grid (row k to k % 9): every frame asks for rows
// x cells.
std::string TerrainEveryFrame(const std::string& stage, int columns = 1024, int depth = 1024,
                              std::size_t rows = StageMaxMoveRows);

// Air objects added after the stage's own (which keep their blocks), `count` of them,
// each `width` x `depth` cells of height 0, sharing one block of each kind written last.
// Objects wider than the grid lie over all of it, their undersides high above the ground
// (roofs the fighters jump into); smaller ones are spread over the grid as low platforms.
// With `shifted` a timer of its own (counts 0 and 1 in turn) moves every added object one
// column and one height level there and back each frame (two MOVE rows per object); with
// `cellRewritten` it rewrites one cell of the first added object each frame instead.
struct AirObjects {
  int count = 64;
  int width = 128;
  int depth = 128;
  bool shifted = false;
  bool cellRewritten = false;
};
std::string WithAirObjects(const std::string& stage, const AirObjects& air);

// The stage's own scenery rows, then copies of them up to `count` rows in all, spread over
// every column and grid row of the stage; the copies are never solid (a solid object in
// every cell would wall the fighters in).
std::string ManyScenery(const std::string& stage, int count);

// The main grids (HEIGHT, SLOPE, FLOOR) grown to `columns` x `depth` cells, each row
// continued with its last value and the last row repeated, and a timer of its own (counts
// 0 and 1 in turn) whose MOVE rows set the height of every cell of the main grid to 0,
// `wholeRows` of them each frame, then one row setting one cell (a door that opens).
std::string WholeGridRows(const std::string& stage, int columns, int depth, int wholeRows);

// A terrain script: timers of its own, each looping from 0, air objects of its own, and
// MOVE rows on the timers, each setting the cells of a rectangle of the main grid or of one
// of its air objects when its timer shows its time.
struct TerrainRow {
  int timer;                   // one of the script's own timers
  int time;                    // the count at which the row acts
  int col1, row1, col2, row2;  // the rectangle, both ends inside
  int height;
  int slope = -1, floor = -1;  // -1 leaves them as they are
  int target = -1;             // -1: the main grid; else one of the script's air objects
};
struct TerrainAir {
  int col, row, base;  // its place over the main grid
  int width, depth;    // its grids, every cell 0 at the start
};
struct TerrainScript {
  int columns = 320, depth = 240;  // the main grid, every cell 0 at the start
  std::vector<int> periods;        // of the script's timers
  std::vector<TerrainRow> rows;
  std::vector<TerrainAir> air;
};

// The stage with its main grids (HEIGHT, SLOPE, FLOOR) made the script's grid of zeros (row
// 0 written, the others short), the script's air objects after the stage's own (their
// blocks after all others), the script's timers after the stage's own and its rows after
// the stage's own MOVE rows (so its timer k is the stage's timer k + SectionRows of TIME,
// and its air object k the stage's air object k + SectionRows of AIROBJECTCOORDINATE).
std::string WithTerrainScript(const std::string& stage, const TerrainScript& script);

// MOVESOUND holding `spellings` rows that name one file `path` ("Sounds/x.wav"), each
// spelled apart: "Sounds/x.wav", "./Sounds/x.wav", "././Sounds/x.wav" and so on.
std::string SpelledSound(const std::string& stage, const std::string& path, int spellings);

// A stage file of `bytes` bytes that the catalogue reads: one CONNECT row, then about as
// many COUNTRYNAME as INTRODUCE rows, each of one glyph (hundreds of thousands of rows at
// the stage size limit).
std::string NamesAndIntroductions(std::size_t bytes = StageFileMaxBytes);

// The stage followed by empty rows up to `bytes` bytes in all (past the stage size limit
// with the default).
std::string Padded(const std::string& stage, std::size_t bytes = std::size_t{64} << 20);

// Caps for loading such a file in a child process: this process may take `bytes` more of
// address space than it holds now (an allocation past that fails at once), and `seconds`
// of processor time in all (then the system ends it).
void CapFurtherMemory(std::uint64_t bytes);
void CapCpuSeconds(unsigned seconds);

// A field of /proc/self/status in kB ("VmHWM", with or without its colon): what such a
// process holds; -1 when it is missing.
long StatusKb(const char* field);

}  // namespace StageBloat
