// Hostile stage files made from a shipped one.
#include "support/stage_bloat.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "stage/stage.h"

namespace StageBloat {

namespace {

// The CR LF lines of a stage file (bytes after the last CR LF are not a line).
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  for (std::size_t end; (end = text.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.emplace_back(text, pos, end - pos);
  return lines;
}

std::string textOf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& l : lines) size += l.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& l : lines) text.append(l).append("\r\n");
  return text;
}

bool isEndMarker(std::string_view line) {
  return line.size() > 5 && line.front() == '#' && line.substr(line.size() - 4) == "END#";
}

// Index of the last line equal to `marker`, or the line count when there is none.
std::size_t lastLine(const std::vector<std::string>& lines, const std::string& marker) {
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i] == marker) return i;
  return lines.size();
}

// The rows of section `name` (its last markers), or nothing when it lacks one.
std::vector<std::string> rowsOf(const std::vector<std::string>& lines, const std::string& name) {
  const std::size_t start = lastLine(lines, "#" + name + "START#");
  const std::size_t end = lastLine(lines, "#" + name + "END#");
  if (start >= lines.size() || end >= lines.size() || end <= start) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(start) + 1, lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

// The file with section `name` holding `rows` (appended at the end when it has none).
std::vector<std::string> withSection(std::vector<std::string> lines, const std::string& name,
                                     const std::vector<std::string>& rows) {
  const std::size_t start = lastLine(lines, "#" + name + "START#");
  const std::size_t end = lastLine(lines, "#" + name + "END#");
  if (start >= lines.size() || end >= lines.size() || end <= start) {
    lines.push_back("#" + name + "START#");
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("#" + name + "END#");
    return lines;
  }
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start) + 1, lines.begin() + static_cast<std::ptrdiff_t>(end));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(start) + 1, rows.begin(), rows.end());
  return lines;
}

}  // namespace

std::string ReadStageText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SharedRows(const std::string& stage, std::size_t emptyRows) {
  std::vector<std::string> kept, ends;
  for (std::string& line : linesOf(stage)) (isEndMarker(line) ? ends : kept).push_back(std::move(line));
  std::string text = textOf(kept);
  text.reserve(text.size() + emptyRows * 2 + textOf(ends).size());
  for (std::size_t i = 0; i < emptyRows; ++i) text += "\r\n";
  return text + textOf(ends);
}

std::string ManyObjects(const std::string& stage, std::size_t rows) {
  std::vector<std::string> lines = linesOf(stage);
  std::vector<std::string> objects = rowsOf(lines, "OBJECTDATA");
  objects.resize(objects.size() + rows);
  return textOf(withSection(std::move(lines), "OBJECTDATA", objects));
}

std::string RepeatedSound(const std::string& stage, std::size_t rows, const std::string& soundPath) {
  std::vector<std::string> lines = linesOf(stage);
  std::string path = soundPath;
  if (path.empty()) {
    const std::vector<std::string> sounds = rowsOf(lines, "MOVESOUND");
    if (!sounds.empty()) {
      // Field 1: between the first and the second comma.
      const std::string& row = sounds[0];
      const std::size_t first = row.find(',');
      const std::size_t second = first == std::string::npos ? std::string::npos : row.find(',', first + 1);
      if (first != std::string::npos)
        path = row.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    }
  }
  const std::string row = "," + path;
  if (rows == 0) {
    const std::size_t room = StageFileMaxBytes - 1 - textOf(withSection(lines, "MOVESOUND", {})).size();
    rows = room / (row.size() + 2);
  }
  return textOf(withSection(std::move(lines), "MOVESOUND", std::vector<std::string>(rows, row)));
}

std::string TimerTimesMoveRows(const std::string& stage, std::size_t rows) {
  std::vector<std::string> lines = withSection(linesOf(stage), "TIME", {"t,32767,32767,1,"});
  std::vector<std::string> objects = rowsOf(lines, "MOVEOBJECT");
  objects.resize(1, "o,1,0,4,4,0,2,1,8,0,0,0,0,0,0,0,0,");
  lines = withSection(std::move(lines), "MOVEOBJECT", objects);
  // Timer 0, time k, object 0, a velocity of 1/100 along x (the row's short end reads 0).
  std::vector<std::string> script;
  script.reserve(rows);
  for (std::size_t k = 0; k < rows; ++k) script.push_back("m,0," + std::to_string(k % 32767) + ",0,0,1,");
  return textOf(withSection(std::move(lines), "MOVE", script));
}

std::string TerrainEveryFrame(const std::string& stage, int columns, int depth, std::size_t rows) {
  std::string first = "h,";
  for (int c = 0; c < columns; ++c) first += "1,";
  std::vector<std::string> grid(static_cast<std::size_t>(std::max(depth, 1)), "h,");
  grid[0] = first;
  std::vector<std::string> lines = withSection(linesOf(stage), "HEIGHT", grid);
  lines = withSection(std::move(lines), "TIME", {"t,0,0,1,"});
  // Timer 0, time 0, the main grid (ffff reads -1), set terrain over every cell.
  std::vector<std::string> script;
  script.reserve(rows);
  for (std::size_t k = 0; k < rows; ++k)
    script.push_back("m,0,0,ffff,4,0,0,32767,32767," + std::to_string(k % 9) + ",-1,-1,");
  return textOf(withSection(std::move(lines), "MOVE", script));
}

void CapFurtherMemory(std::uint64_t bytes) {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  const std::uint64_t now = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = now + bytes;
  ::setrlimit(RLIMIT_AS, &limit);
}

void CapCpuSeconds(unsigned seconds) {
  rlimit limit{};
  ::getrlimit(RLIMIT_CPU, &limit);
  rusage used{};
  ::getrusage(RUSAGE_SELF, &used);
  limit.rlim_cur = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1) + seconds;
  ::setrlimit(RLIMIT_CPU, &limit);
}

std::string Padded(const std::string& stage, std::size_t bytes) {
  std::string text = stage;
  if (text.size() >= bytes) return text;
  text.reserve(bytes);
  if ((bytes - text.size()) % 2 != 0) text += ' ';
  while (text.size() < bytes) text += "\r\n";
  return text;
}

}  // namespace StageBloat
