// Hostile stage files made from a shipped one.
#include "support/stage_bloat.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "stage/stage.h"

namespace StageBloat {

// The CR LF lines of a stage file (bytes after the last CR LF are not a line).
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // Each hit moves pos past the CR LF, so two in a row yield an empty line: "a", CR LF, CR LF, "b"
  // gives "a" and "", and the "b" is dropped.
  for (std::size_t end; (end = text.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.emplace_back(text, pos, end - pos);
  return lines;
}

// The inverse of LinesOf as long as no line holds a CR LF itself. The first pass adds up the sizes
// so that the text is allocated once, which counts when a caller passes millions of rows.
std::string TextOf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& l : lines) size += l.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& l : lines) text.append(l).append("\r\n");
  return text;
}

// The fields of a row, split at every comma (a row ending in a comma ends in an empty one).
std::vector<std::string> FieldsOf(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  // The piece after the last comma is added below the loop, so the result is never empty: "a,b,"
  // gives "a", "b" and "", and an empty row gives one empty field.
  for (std::size_t comma; (comma = row.find(',', pos)) != std::string::npos; pos = comma + 1)
    fields.push_back(row.substr(pos, comma - pos));
  fields.push_back(row.substr(pos));
  return fields;
}

namespace {

// The size test comes first because substr needs at least four characters. It also asks for a name
// between the marks, so a bare "#END#" is no marker.
bool isEndMarker(std::string_view line) {
  return line.size() > 5 && line.front() == '#' && line.substr(line.size() - 4) == "END#";
}

// Index of the last line equal to `marker`, or the line count when there is none.
std::size_t lastLine(const std::vector<std::string>& lines, const std::string& marker) {
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i] == marker) return i;
  return lines.size();
}

}  // namespace

std::vector<std::string> RowsOf(const std::vector<std::string>& lines, const std::string& name) {
  const std::size_t start = lastLine(lines, "#" + name + "START#");
  const std::size_t end = lastLine(lines, "#" + name + "END#");
  // The two markers are sought separately, so the last END may stand before the last START; that
  // counts as no section. Callers get the same empty result for a missing section and for one
  // without rows.
  if (start >= lines.size() || end >= lines.size() || end <= start) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(start) + 1, lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<std::string> WithSection(std::vector<std::string> lines, const std::string& name,
                                     const std::vector<std::string>& rows) {
  const std::size_t start = lastLine(lines, "#" + name + "START#");
  const std::size_t end = lastLine(lines, "#" + name + "END#");
  // Without a proper pair of markers a new pair goes at the end. Being the last of that name, it
  // is the pair that RowsOf finds afterwards, even if a stray marker stays further up.
  if (start >= lines.size() || end >= lines.size() || end <= start) {
    lines.push_back("#" + name + "START#");
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("#" + name + "END#");
    return lines;
  }
  // Only the rows between the markers go. The START line lies before the erased range, so its
  // index still holds for the insert, while the iterators are made afresh because erasing
  // invalidates the old ones.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start) + 1, lines.begin() + static_cast<std::ptrdiff_t>(end));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(start) + 1, rows.begin(), rows.end());
  return lines;
}

namespace {

// Undoes FieldsOf: a comma goes before each field but the first, so a trailing empty field brings
// back the comma at the row's end.
std::string rowOf(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + fields[i];
  return row;
}

}  // namespace

std::string Hex(int v) {
  // Room for a sign, eight digits and the closing zero. The sign is written apart because %X
  // prints an unsigned value: -3 would come out as FFFFFFFD instead of "-3".
  char text[16];
  std::snprintf(text, sizeof text, v < 0 ? "-%X" : "%X", v < 0 ? -v : v);
  return text;
}

namespace {

// The grid's shape: the values of its first row (the one after the last comma is dropped)
// and its rows.
int gridWidth(const std::vector<std::string>& rows) {
  // One comma follows the label, so it is taken off: "h,1,1,1," has four commas and three values.
  // A row without commas gives -1, which is why callers raise the result to at least 1.
  return rows.empty() ? 0 : static_cast<int>(std::count(rows[0].begin(), rows[0].end(), ',')) - 1;
}

// A timer of its own added after the stage's (its index), looping through the counts 0
// and 1, and `script` added after the stage's own MOVE rows.
std::vector<std::string> withTwoCountTimer(std::vector<std::string> lines,
                                           const std::function<std::vector<std::string>(int timer)>& script) {
  std::vector<std::string> timers = RowsOf(lines, "TIME");
  // Timers are counted from 0, so the number of rows before the push is the index of the new one.
  // Adding at the end keeps the indices that the stage's own MOVE rows use.
  const int timer = static_cast<int>(timers.size());
  timers.push_back("t,2,0,1,");
  lines = WithSection(std::move(lines), "TIME", timers);
  std::vector<std::string> moves = RowsOf(lines, "MOVE");
  for (std::string& row : script(timer)) moves.push_back(std::move(row));
  return WithSection(std::move(lines), "MOVE", moves);
}

// A block of `depth` rows of `width` values `value`.
std::vector<std::string> block(int width, int depth, const char* value) {
  // Every value brings its own comma, so a width of 3 with "0" gives "b,0,0,0,". The depth must
  // not be negative, since it is cast to an unsigned count.
  std::string row = "b,";
  for (int c = 0; c < width; ++c) row.append(value).append(",");
  return std::vector<std::string>(static_cast<std::size_t>(depth), row);
}

}  // namespace

std::string ReadStageText(const std::string& path) {
  // Binary mode keeps each CR LF as it is, which LinesOf depends on.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int SectionRows(const std::string& stage, const std::string& name) {
  return static_cast<int>(RowsOf(LinesOf(stage), name).size());
}

std::string SharedRows(const std::string& stage, std::size_t emptyRows) {
  std::vector<std::string> kept, ends;
  // With sections A and B the result runs A START, A's rows, B START, B's rows, the empty rows, A
  // END, B END. RowsOf for A then also returns B's START line and B's rows.
  for (std::string& line : LinesOf(stage)) (isEndMarker(line) ? ends : kept).push_back(std::move(line));
  std::string text = TextOf(kept);
  text.reserve(text.size() + emptyRows * 2 + TextOf(ends).size());
  for (std::size_t i = 0; i < emptyRows; ++i) text += "\r\n";
  return text + TextOf(ends);
}

std::string ManyObjects(const std::string& stage, std::size_t rows) {
  std::vector<std::string> lines = LinesOf(stage);
  std::vector<std::string> objects = RowsOf(lines, "OBJECTDATA");
  // The added strings are empty, so TextOf writes each as a bare CR LF: two bytes a row, about 4
  // MB for the default two million.
  objects.resize(objects.size() + rows);
  return TextOf(WithSection(std::move(lines), "OBJECTDATA", objects));
}

std::string RepeatedSound(const std::string& stage, std::size_t rows, const std::string& soundPath) {
  std::vector<std::string> lines = LinesOf(stage);
  std::string path = soundPath;
  if (path.empty()) {
    const std::vector<std::string> sounds = RowsOf(lines, "MOVESOUND");
    if (!sounds.empty()) {
      // Field 1: between the first and the second comma.
      const std::string& row = sounds[0];
      const std::size_t first = row.find(',');
      // Without a first comma the search must be skipped: npos + 1 wraps to 0 and would start
      // again at the front of the row. Without a second comma the path runs to the end of the row.
      const std::size_t second = first == std::string::npos ? std::string::npos : row.find(',', first + 1);
      if (first != std::string::npos)
        path = row.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    }
  }
  const std::string row = "," + path;
  if (rows == 0) {
    // The room is measured with MOVESOUND present but empty, so its markers are already paid for,
    // and one byte is kept back to stay under the limit. A 12-character path takes 15 bytes a row:
    // comma, path, CR LF. The stage without these rows must be below the limit, as the subtraction
    // is unsigned.
    const std::size_t room = StageFileMaxBytes - 1 - TextOf(WithSection(lines, "MOVESOUND", {})).size();
    rows = room / (row.size() + 2);
  }
  return TextOf(WithSection(std::move(lines), "MOVESOUND", std::vector<std::string>(rows, row)));
}

std::string TimerTimesMoveRows(const std::string& stage, std::size_t rows) {
  // TIME is replaced, not extended, so this timer is sure to be number 0, the one the MOVE rows
  // below name.
  std::vector<std::string> lines = WithSection(LinesOf(stage), "TIME", {"t,32767,32767,1,"});
  std::vector<std::string> objects = RowsOf(lines, "MOVEOBJECT");
  // Keeps the first moving object, or puts this row in when the stage has none, so object 0 exists
  // for the script either way.
  objects.resize(1, "o,1,0,4,4,0,2,1,8,0,0,0,0,0,0,0,0,");
  lines = WithSection(std::move(lines), "MOVEOBJECT", objects);
  // Timer 0, time k, object 0, a velocity of 1/100 along x (the row's short end reads 0).
  std::vector<std::string> script;
  script.reserve(rows);
  // Times run from 0 to 32766 and start over. With 160000 rows, times 0 to 28931 get five rows
  // each and the later ones four.
  for (std::size_t k = 0; k < rows; ++k) script.push_back("m,0," + std::to_string(k % 32767) + ",0,0,1,");
  return TextOf(WithSection(std::move(lines), "MOVE", script));
}

std::string TerrainEveryFrame(const std::string& stage, int columns, int depth, std::size_t rows) {
  std::string first = "h,";
  for (int c = 0; c < columns; ++c) first += "1,";
  // At least one row is made, so that grid[0] exists for the full-width row even when the depth is
  // 0.
  std::vector<std::string> grid(static_cast<std::size_t>(std::max(depth, 1)), "h,");
  grid[0] = first;
  std::vector<std::string> lines = WithSection(LinesOf(stage), "HEIGHT", grid);
  lines = WithSection(std::move(lines), "TIME", {"t,0,0,1,"});
  // Timer 0, time 0, the main grid (ffff reads -1), set terrain over every cell.
  const std::string whole = "0,0," + std::to_string(columns - 1) + "," + std::to_string(depth - 1) + ",";
  std::vector<std::string> script;
  script.reserve(rows);
  // The height goes 0 to 8 and back to 0, so two neighbouring rows never ask for the same one. At
  // the default size each row covers 1024 x 1024 = 1048576 cells.
  for (std::size_t k = 0; k < rows; ++k) script.push_back("m,0,0,ffff,4," + whole + std::to_string(k % 9) + ",-1,-1,");
  return TextOf(WithSection(std::move(lines), "MOVE", script));
}

std::string WithAirObjects(const std::string& stage, const AirObjects& air) {
  std::vector<std::string> lines = LinesOf(stage);
  const std::vector<std::string> ground = RowsOf(lines, "HEIGHT");
  const int columns = std::max(gridWidth(ground), 1), depth = std::max(static_cast<int>(ground.size()), 1);
  std::vector<std::string> coords = RowsOf(lines, "AIROBJECTCOORDINATE");
  // The index of the first added object, taken before the rows are pushed; the script below
  // reaches object i as first + i.
  const int first = static_cast<int>(coords.size());
  for (int i = 0; i < air.count; ++i) {
    int col = 0, row = 0, base = 0;
    if (air.width >= columns) {
      // Centred over the grid, a few columns and rows apart, roofs from level 40 up.
      col = (columns - air.width) / 2 + i % 7 - 3;
      row = (depth - air.depth) / 2 + i % 5 - 2;
      base = 40 + 4 * (i % 16);
    } else {
      // The steps of 37 and 11 scatter the objects, and the remainder keeps them inside: 320
      // columns and a width of 16 leave 305 places, so object 9 lands on 333 % 305 = 28. The lower
      // bound of 1 avoids a remainder by zero or less when an object is deeper than the grid.
      col = (i * 37) % std::max(columns - air.width + 1, 1);
      row = (i * 11) % std::max(depth - air.depth + 1, 1);
      base = 12 + 3 * (i % 12);
    }
    coords.push_back("air," + Hex(col) + "," + Hex(row) + "," + Hex(base) + ",");
  }
  lines = WithSection(std::move(lines), "AIROBJECTCOORDINATE", coords);
  if (air.shifted || air.cellRewritten) {
    lines = withTwoCountTimer(std::move(lines), [&](int timer) {
      std::vector<std::string> script;
      const std::string head = "m," + Hex(timer) + ",";
      // Wins when both flags are set, since it returns before the shifting rows are made. The
      // object needs at least 6 x 6 cells to have this one.
      if (air.cellRewritten) {
        // Cell (5, 5) of the first added object rises and falls.
        script.push_back(head + "0," + Hex(first) + ",4,5,5,5,5,2,-1,-1,");
        script.push_back(head + "1," + Hex(first) + ",4,5,5,5,5,0,-1,-1,");
        return script;
      }
      // The row for count 1 takes back what the row for count 0 added, so the objects do not drift
      // however long the stage runs.
      for (int i = 0; i < air.count; ++i) {
        script.push_back(head + "0," + Hex(first + i) + ",5,1,0,1,0,0,0,0,");
        script.push_back(head + "1," + Hex(first + i) + ",5,-1,0,-1,0,0,0,0,");
      }
      return script;
    });
  }
  // The blocks last: every added object takes a copy of the last block of each kind.
  for (const char* kind : {"AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR"}) {
    const std::string name = kind;
    // Pushed as new sections rather than through WithSection, which would overwrite the rows of
    // the stage's own last block.
    lines.push_back("#" + name + "START#");
    for (std::string& row : block(air.width, air.depth, "0")) lines.push_back(std::move(row));
    lines.push_back("#" + name + "END#");
  }
  return TextOf(lines);
}

std::string ManyScenery(const std::string& stage, int count) {
  std::vector<std::string> lines = LinesOf(stage);
  const std::vector<std::string> ground = RowsOf(lines, "HEIGHT");
  const int columns = std::max(gridWidth(ground), 1), depth = std::max(static_cast<int>(ground.size()), 1);
  std::vector<std::string> objects = RowsOf(lines, "OBJECTDATA");
  const std::size_t own = objects.size();
  // Copies are drawn from the first `own` rows only, although the list grows meanwhile. The test
  // of `own` guards the remainder: a stage without scenery gets none.
  for (int i = static_cast<int>(own); own > 0 && i < count; ++i) {
    std::vector<std::string> fields = FieldsOf(objects[static_cast<std::size_t>(i) % own]);
    // The fields up to number 7 are rewritten below, so a shorter row is passed over; the total
    // can then stay under `count`.
    if (fields.size() < 8) continue;
    // Draw types 1, 3, 5 and 7 are solid; 3 is not drawn at all.
    const long type = std::strtol(fields[5].c_str(), nullptr, 16);
    // Clearing the lowest bit makes a solid type the even one below it: 5 becomes 4, 7 becomes 6.
    // Type 3 goes to 0 instead of 2.
    fields[5] = Hex(type == 3 ? 0 : static_cast<int>(type & ~1L));
    fields[6] = Hex(i % columns);
    // Copies run diagonally, and each full pass over the columns shifts them five rows more. On a
    // 320 x 240 grid copy 1 stands at (1, 1) and copy 320 at (0, 85).
    fields[7] = Hex((i / columns * 5 + i) % depth);
    objects.push_back(rowOf(fields));
  }
  return TextOf(WithSection(std::move(lines), "OBJECTDATA", objects));
}

std::string WholeGridRows(const std::string& stage, int columns, int depth, int wholeRows) {
  std::vector<std::string> lines = LinesOf(stage);
  for (const char* kind : {"HEIGHT", "SLOPE", "FLOOR"}) {
    std::vector<std::string> grid = RowsOf(lines, kind);
    if (grid.empty()) continue;
    std::vector<std::string> grown;
    for (int r = 0; r < depth; ++r) {
      std::vector<std::string> fields =
          FieldsOf(grid[std::min<std::size_t>(static_cast<std::size_t>(r), grid.size() - 1)]);
      // Label, values, and the empty field after the last comma.
      if (fields.size() < 3) fields = {"h", "0", ""};
      // The empty field is taken off so that the last value is at the back to be repeated, then
      // put back for the closing comma: "h,1,2," grown to 4 columns becomes "h,1,2,2,2,". Rows
      // must end in a comma, or their last value is lost here. Longer rows are cut to the width.
      fields.pop_back();
      const std::string last = fields.back();
      fields.resize(static_cast<std::size_t>(columns) + 1, last);
      fields.emplace_back();
      grown.push_back(rowOf(fields));
    }
    lines = WithSection(std::move(lines), kind, grown);
  }
  lines = withTwoCountTimer(std::move(lines), [&](int timer) {
    std::vector<std::string> script;
    for (int count = 0; count < 2; ++count) {
      const std::string head = "m," + Hex(timer) + "," + std::to_string(count) + ",ffff,4,";
      for (int k = 0; k < wholeRows; ++k)
        script.push_back(head + "0,0," + std::to_string(columns - 1) + "," + std::to_string(depth - 1) + ",0,-1,-1,");
      // The cell's height is the count itself, 0 and then 1, so it changes every time the timer
      // steps. The grid needs at least 4 x 4 cells to hold it.
      script.push_back(head + "3,3,3,3," + std::to_string(count) + ",-1,-1,");
    }
    return script;
  });
  return TextOf(lines);
}

std::string WithTerrainScript(const std::string& stage, const TerrainScript& script) {
  std::vector<std::string> lines = LinesOf(stage);
  std::string first = "h,";
  for (int c = 0; c < script.columns; ++c) first += "0,";
  std::vector<std::string> grid(static_cast<std::size_t>(std::max(script.depth, 1)), "h,");
  grid[0] = first;
  for (const char* kind : {"HEIGHT", "SLOPE", "FLOOR"}) lines = WithSection(std::move(lines), kind, grid);
  std::vector<std::string> timers = RowsOf(lines, "TIME");
  // Taken before the script's timers are added, as the offset for its rows: with three timers in
  // the stage, the script's timer 1 is written as 4.
  const int own = static_cast<int>(timers.size());
  for (const int period : script.periods) timers.push_back("t," + std::to_string(period) + ",0,1,");
  lines = WithSection(std::move(lines), "TIME", timers);
  std::vector<std::string> coords = RowsOf(lines, "AIROBJECTCOORDINATE");
  const int ownAir = static_cast<int>(coords.size());
  // Without air objects the section is left alone, as WithSection would add an empty one to a
  // stage that has none.
  if (!script.air.empty()) {
    for (const TerrainAir& a : script.air)
      coords.push_back("air," + Hex(a.col) + "," + Hex(a.row) + "," + Hex(a.base) + ",");
    lines = WithSection(std::move(lines), "AIROBJECTCOORDINATE", coords);
  }
  std::vector<std::string> moves = RowsOf(lines, "MOVE");
  // Timer and target hexadecimal (ffff, -1, is the main grid), the rest decimal.
  for (const TerrainRow& r : script.rows)
    moves.push_back("m," + Hex(own + r.timer) + "," + std::to_string(r.time) + "," +
                    (r.target < 0 ? std::string("ffff") : Hex(ownAir + r.target)) + ",4," + std::to_string(r.col1) +
                    "," + std::to_string(r.row1) + "," + std::to_string(r.col2) + "," + std::to_string(r.row2) + "," +
                    std::to_string(r.height) + "," + std::to_string(r.slope) + "," + std::to_string(r.floor) + ",");
  lines = WithSection(std::move(lines), "MOVE", moves);
  // The air objects' blocks last, each its own, so the stage's own keep theirs; row 0 of
  // each written, the others short (their cells read 0).
  for (const char* kind : {"AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR"})
    for (const TerrainAir& a : script.air) {
      lines.push_back(std::string("#") + kind + "START#");
      lines.push_back(block(a.width, 1, "0")[0]);
      // A depth of 4 gives one full row and three short ones. A depth of 0 still gets the full
      // row, and the lower bound keeps the count from wrapping.
      lines.insert(lines.end(), static_cast<std::size_t>(std::max(a.depth - 1, 0)), "b,");
      lines.push_back(std::string("#") + kind + "END#");
    }
  return TextOf(lines);
}

std::string SpelledSound(const std::string& stage, const std::string& path, int spellings) {
  std::vector<std::string> rows;
  std::string prefix;
  // Row k carries k times "./", so the text grows with the square of the count: 1000 spellings add
  // 999000 bytes of prefixes alone.
  for (int k = 0; k < spellings; ++k, prefix += "./") rows.push_back("s," + prefix + path + ",");
  return TextOf(WithSection(LinesOf(stage), "MOVESOUND", rows));
}

std::string NamesAndIntroductions(std::size_t bytes) {
  const std::string head = "#CONNECTSTART#\r\nconnect,-1,-1,-1,-1,\r\n#CONNECTEND#\r\n";
  const std::string name = "n,\x82\xa0,\r\n";  // one hiragana glyph
  std::string tail[2] = {"#COUNTRYNAMESTART#\r\n", "#INTRODUCESTART#\r\n"};
  const std::string ends[2] = {"#COUNTRYNAMEEND#\r\n", "#INTRODUCEEND#\r\n"};
  // All bytes that are not name rows; the 2 is the CR LF of the first line. A name row takes 7
  // bytes, so dividing what is left leaves 0 to 6 over, which become the blanks. If `bytes` is no
  // more than this frame, no rows are written and the frame alone is returned.
  const std::size_t frame = head.size() + tail[0].size() + tail[1].size() + ends[0].size() + ends[1].size() + 2;
  const std::size_t rows = bytes > frame ? (bytes - frame) / name.size() : 0;
  std::string text;
  text.reserve(bytes);
  // A first line of blanks makes the file exactly `bytes` long.
  text.append(bytes > frame ? (bytes - frame) % name.size() : 0, ' ').append("\r\n").append(head);
  for (int section = 0; section < 2; ++section) {
    text += tail[section];
    // An odd number of rows gives the extra one to the introductions: 5 rows split into 2 and 3.
    for (std::size_t k = 0; k < (section == 0 ? rows / 2 : rows - rows / 2); ++k) text += name;
    text += ends[section];
  }
  return text;
}

void CapFurtherMemory(std::uint64_t bytes) {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  // The first number in statm is the whole virtual size in pages. RLIMIT_AS limits that size and
  // not the resident memory, so this is the figure to add to.
  statm >> pages;
  const std::uint64_t now = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  // Only the soft limit is changed; the hard one goes back as it was read.
  limit.rlim_cur = now + bytes;
  ::setrlimit(RLIMIT_AS, &limit);
}

void CapCpuSeconds(unsigned seconds) {
  rlimit limit{};
  ::getrlimit(RLIMIT_CPU, &limit);
  rusage used{};
  ::getrusage(RUSAGE_SELF, &used);
  // The limit counts from the start of the process, so the time already used is added. Fractions
  // are dropped and one second stands in for them: 1.2 s of user and 0.3 s of system time with
  // `seconds` at 10 set the limit to 12.
  limit.rlim_cur = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1) + seconds;
  ::setrlimit(RLIMIT_CPU, &limit);
}

long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(in, line)) {
    // Matches the start of a line, so the field's full name is needed: a shorter one takes the
    // first line that begins with it.
    if (line.compare(0, n, field) != 0) continue;
    const char* rest = line.c_str() + n;
    if (*rest == ':') ++rest;
    // strtol skips the blanks before the number and stops at the unit after it.
    return std::strtol(rest, nullptr, 10);
  }
  return -1;
}

std::string Padded(const std::string& stage, std::size_t bytes) {
  std::string text = stage;
  // A stage that is already long enough comes back whole, never cut.
  if (text.size() >= bytes) return text;
  text.reserve(bytes);
  // Rows are two bytes each, so an odd gap takes one blank first to end exactly on `bytes`: from
  // 101 to 110 that is one blank and four CR LFs.
  if ((bytes - text.size()) % 2 != 0) text += ' ';
  while (text.size() < bytes) text += "\r\n";
  return text;
}

}  // namespace StageBloat
