// The totals file "Datas/TotalSave.txt": what outlasts a single game, every story event flag
// ever set and the best difficulties of a cleared story, headed by a line of three check
// numbers. Also the reading rules that the totals file shares with the save files: lines
// end at CR LF, sections lie between marker lines, rows are cut at commas and "-"-lists
// at dashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/save_check.h"

constexpr const char* TotalSavePath = "Datas/TotalSave.txt";
// The largest totals file read, as for a save (the game writes a few KiB at most); a
// larger one is refused like a damaged one and kept aside by the next write.
constexpr std::size_t TotalSaveMaxBytes = std::size_t{1} << 20;
// Where a totals file that fails its check is kept before a new one replaces it: path +
// ".bad", or when that name is taken (an earlier copy, a folder) ".bad.1", ".bad.2", ... up
// to TotalSaveKeptCopies names in all.
constexpr const char* TotalSaveDamagedSuffix = ".bad";
constexpr int TotalSaveKeptCopies = 5;

// The name the next copy kept aside takes: the first of the names above that nothing holds,
// or, when every one is taken, the last, so that the first copy and the newest stay.
std::string TotalSaveAsideName(const std::string& path);

struct TotalSaveValues {
  std::vector<std::int32_t> totalSwitches;  // event flags ever set, in the order first recorded
  bool gameCleared = false;
  unsigned char bestClearDifficulty = 0;
  unsigned char bestSoloClearDifficulty = 0;
};

// Appends every set event flag that the list does not hold yet, in ascending order.
void MergeEventFlags(std::vector<std::int32_t>& totalSwitches, const std::vector<bool>& eventFlags);

// The three check numbers of the totals file; the reader passes the difficulties as read.
SaveCheckNumbers ComputeTotalCheck(const std::vector<std::int32_t>& totalSwitches, bool gameCleared,
                                   std::int32_t bestClear, std::int32_t bestSoloClear);

// The file's first line: the three check numbers back to back.
std::string TotalSaveCheckLine(const std::vector<std::int32_t>& totalSwitches, bool gameCleared, std::int32_t bestClear,
                               std::int32_t bestSoloClear);

// The whole file: the check line and the sections, every line ended with CR LF.
std::string BuildTotalSaveText(const TotalSaveValues& values);

// Merges the set flags into `values`, then replaces the file at `path` atomically. A file
// already there that fails its check, or cannot be read, is first renamed to
// TotalSaveAsideName(path), so that it is not lost, and the name is logged. False when the
// file could not be written or kept aside; nothing is shown.
bool WriteTotalSaveFile(const std::string& path, TotalSaveValues& values, const std::vector<bool>& eventFlags);

enum class TotalSaveStatus {
  kMissing,  // no file: a first start
  kRefused,  // the check line does not agree (or the file is too damaged to compute it)
  kLoaded,
};

struct TotalSaveRead {
  TotalSaveStatus status = TotalSaveStatus::kMissing;
  std::string checkLine;  // the file's first line as read (empty without one)
  // The switches and the two difficulties are taken only from a file that passes its check;
  // gameCleared tells whether the file has its ENDINGDATA section, passed or refused.
  TotalSaveValues values;
};

// Reads a totals file's bytes and verifies its check line.
TotalSaveRead ReadTotalSave(std::string_view bytes);
// Reads the file at `path`; one that cannot be read or is larger than TotalSaveMaxBytes
// reads as missing.
TotalSaveRead LoadTotalSave(const std::string& path);

// --- Reading rules of the save and totals files ---
// The section-file reading (screen/section_file.h), with zero bytes kept in the lines.

// Lines ended by CR LF; a lone CR or LF stays inside its line, and whatever follows the last
// CR LF is not a line.
std::vector<std::string> SplitCrLfLines(std::string_view bytes);

// The rows of a section: the lines between its start and end marker lines (each found by
// whole-line comparison, the last occurrence counting). Without a start marker the rows
// begin after the first line; without an end marker, or with the end before the start,
// there are none.
struct SectionRows {
  bool startFound = false;
  bool endFound = false;
  std::size_t first = 0;  // index of the first row line
  std::size_t count = 0;
};
SectionRows FindSection(const std::vector<std::string>& lines, std::string_view name);

// The pieces of a row: the texts between consecutive separators, in order, and last the
// text after the last separator; the text before the first one is skipped. A row without
// any separator is one piece, the whole row.
std::vector<std::string_view> CutRow(std::string_view row, char separator = ',');

// A "-"-list: every non-empty piece after a "-", read as a decimal number; what stands
// before the first "-" is ignored.
std::vector<std::int32_t> ParseDashList(std::string_view text);
