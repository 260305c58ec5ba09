// Hostile stage files made from a shipped one: files within the stage size limit whose
// content multiplies at load (rows that many sections share, millions of rows, one sound
// named on every row, a long timer times a long script), and a file past the limit. Each
// takes the text of a stage file (CR LF lines) and gives the text of the hostile file;
// the tests and the benchmarks load them alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace StageBloat {

// The bytes of a file (a stage of the game folder, say); empty when it cannot be read.
std::string ReadStageText(const std::string& path);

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
// each setting the heights of the whole grid: every frame asks for rows x cells.
std::string TerrainEveryFrame(const std::string& stage, int columns = 2048, int depth = 2048, std::size_t rows = 4096);

// The stage followed by empty rows up to `bytes` bytes in all (past the stage size limit
// with the default).
std::string Padded(const std::string& stage, std::size_t bytes = std::size_t{64} << 20);

// Caps for loading such a file in a child process: this process may take `bytes` more of
// address space than it holds now (an allocation past that fails at once), and `seconds`
// of processor time in all (then the system ends it).
void CapFurtherMemory(std::uint64_t bytes);
void CapCpuSeconds(unsigned seconds);

}  // namespace StageBloat
