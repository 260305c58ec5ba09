#include "screen/section_file.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"

namespace SectionFile {

std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLineLength) {
  std::vector<std::string> lines;
  ForEachTextLine(
      bytes, [&](std::string_view line) { lines.emplace_back(line); }, maxLineLength);
  return lines;
}

std::vector<std::string> SplitCrLfLines(std::string_view bytes, ZeroBytes zeroBytes) {
  std::vector<std::string> lines;
  ForEachCrLfLine(
      bytes, [&](std::string_view line) { lines.emplace_back(line); }, zeroBytes);
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::size_t maxBytes) {
  auto bytes = plat::ReadFileBytes(path, maxBytes);
  if (!bytes) return std::nullopt;
  return SplitTextLines(*bytes);
}

Range Find(const std::vector<std::string>& lines, std::string_view name) {
  std::string startMarker = "#" + std::string(name) + "START#";
  std::string endMarker = "#" + std::string(name) + "END#";
  Range r;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == startMarker) r.start = static_cast<int>(i), r.startFound = true;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == endMarker) r.end = static_cast<int>(i), r.endFound = true;
  }
  return r;
}

std::vector<std::string> Rows(const std::vector<std::string>& lines, std::string_view name) {
  Range r = Find(lines, name);
  std::vector<std::string> rows;
  for (int i = 0; i < r.rows(); ++i) {
    std::size_t index = static_cast<std::size_t>(r.line(i));
    if (index < lines.size()) rows.push_back(lines[index]);
  }
  return rows;
}

std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name) {
  Range r = Find(lines, name);
  std::size_t index = static_cast<std::size_t>(r.start) + 1;
  if (index >= lines.size()) return std::nullopt;
  return lines[index];
}

std::vector<std::string_view> Cut(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t first = text.find(separator);
  std::size_t s = first == std::string_view::npos ? 0 : first + 1;
  for (;;) {
    std::size_t e = text.find(separator, s);
    if (e == std::string_view::npos) {
      parts.push_back(text.substr(s));
      break;
    }
    parts.push_back(text.substr(s, e - s));
    s = e + 1;
  }
  return parts;
}

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string_view> cut = Cut(text, separator);
  return std::vector<std::string>(cut.begin(), cut.end());
}

}  // namespace

std::vector<std::string> SplitRow(std::string_view row) { return split(row, ','); }
std::vector<std::string> SplitList(std::string_view text) { return split(text, '-'); }

std::vector<std::int32_t> SkipEmptyList(std::string_view text) {
  std::vector<std::int32_t> out;
  for (const std::string& e : SplitList(text)) {
    if (!e.empty()) out.push_back(plat::ParseDecimal(e));
  }
  return out;
}

std::vector<std::int32_t> DropLastList(std::string_view text) {
  std::vector<std::int32_t> out;
  for (const std::string& e : SplitList(text)) out.push_back(plat::ParseDecimal(e));
  if (!out.empty()) out.pop_back();
  return out;
}

std::vector<std::int32_t> NumberRow(std::string_view row) {
  std::vector<std::int32_t> out;
  for (const std::string& f : SplitRow(row)) out.push_back(plat::ParseDecimal(f));
  if (!out.empty()) out.pop_back();
  return out;
}

std::vector<std::string_view> CommaFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t comma = line.find(',');
  while (comma != std::string_view::npos) {
    std::size_t next = line.find(',', comma + 1);
    if (next == std::string_view::npos) break;
    fields.push_back(line.substr(comma + 1, next - comma - 1));
    comma = next;
  }
  return fields;
}

std::vector<std::int32_t> CommaValues(std::string_view line) {
  std::vector<std::int32_t> out;
  for (std::string_view field : CommaFields(line)) out.push_back(plat::ParseDecimal(field));
  return out;
}

}  // namespace SectionFile

// The screen's own reading steps, on its scratch members.
bool CScreenStage::ReadLines(const std::string& path) {
  lines.clear();
  auto read = SectionFile::ReadTextLines(path, Tables::TableFileMaxBytes);
  if (!read) return false;
  lines = std::move(*read);
  return true;
}

void CScreenStage::FindSection(const std::string& name) {
  SectionFile::Range r = SectionFile::Find(lines, name);
  sectionStart = r.start;
  sectionEnd = r.end;
}

int CScreenStage::SectionRowCount() const {
  int n = sectionEnd - sectionStart - 1;
  return n > 0 ? n : 0;
}

const std::string* CScreenStage::SectionRow(int r) const {
  if (r < 0) return nullptr;
  long index = static_cast<long>(sectionStart) + 1 + r;
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return nullptr;
  return &lines[static_cast<std::size_t>(index)];
}

void CScreenStage::ReleaseLines() {
  lines.clear();
  lines.shrink_to_fit();
  token.clear();
}
