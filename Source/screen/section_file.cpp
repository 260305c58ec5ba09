#include "screen/section_file.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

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

std::uint64_t ByteFinder::NextBlock(std::size_t& block) {
  const char* const data = bytes_.data();
  const std::size_t size = bytes_.size();
  for (; next_ < size; next_ += kBlock) {
    const std::size_t count = std::min(kBlock, size - next_);
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    if (count == kBlock) {
      const __m128i byte = _mm_set1_epi8(byte_), otherByte = _mm_set1_epi8(otherByte_);
      for (std::size_t k = 0; k < kBlock; k += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + next_ + k));
        const __m128i either = _mm_or_si128(_mm_cmpeq_epi8(sixteen, byte), _mm_cmpeq_epi8(sixteen, otherByte));
        bits |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(either))} << k;
      }
    } else
#endif
    {
      for (std::size_t k = 0; k < count; ++k)
        bits |= std::uint64_t{data[next_ + k] == byte_ || data[next_ + k] == otherByte_} << k;
    }
    if (bits) {
      block = next_;
      next_ += kBlock;
      return bits;
    }
  }
  return 0;
}

SectionSearch::SectionSearch(std::string_view name) : startMarker_("#"), endMarker_("#") {
  startMarker_.append(name).append("START#");
  endMarker_.append(name).append("END#");
}

Range Find(const std::vector<std::string>& lines, std::string_view name) {
  SectionSearch search(name);
  for (const std::string& line : lines) search.Next(line);
  return search.range();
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

void TextSectionScan::Marker(SectionSearch::Seen seen, std::string_view line) {
  if (seen == SectionSearch::Seen::kStartMarker) {
    rows_.clear();
    return;
  }
  text_ = rows_;
  if (rows_.size() < maxBytes_ && search_.lineCount() > 1) Row(line);
}

std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name) {
  SingleRowScan scan(name);
  for (const std::string& line : lines) scan.Next(line);
  return scan.Row();
}

std::vector<std::string_view> Cut(std::string_view text, char separator) {
  // The first part, then every part after the separator that ends the one before.
  const std::string_view first = FirstField(text, separator);
  std::vector<std::string_view> parts = {first};
  std::size_t end = static_cast<std::size_t>(first.data() - text.data()) + first.size();
  while (end < text.size()) {
    const std::size_t next = text.find(separator, end + 1);
    parts.push_back(text.substr(end + 1, next == std::string_view::npos ? std::string_view::npos : next - end - 1));
    end = next == std::string_view::npos ? text.size() : next;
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
