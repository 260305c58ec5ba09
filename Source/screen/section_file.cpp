#include "screen/section_file.h"

#include <algorithm>
#include <cstring>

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
      bytes,
      [&](const CrLfLine& line) {
        lines.emplace_back(line.text);
        return true;
      },
      zeroBytes);
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::size_t maxBytes) {
  auto bytes = plat::ReadFileBytes(path, maxBytes);
  if (!bytes) return std::nullopt;
  return SplitTextLines(*bytes);
}

std::optional<std::string_view> TextWithoutZeros(std::string_view bytes, std::string& kept, std::size_t longest) {
  kept.clear();
  std::size_t from = 0;  // the first byte not kept yet
  for (std::size_t block = 0; block < bytes.size(); block += 64) {
    if (block > from && kept.size() + (block - from) > longest) return std::nullopt;
    for (std::uint64_t zeros = Places(bytes, block, '\0', '\0'); zeros; zeros &= zeros - 1) {
      const std::size_t zero = block + static_cast<std::size_t>(std::countr_zero(zeros));
      if (zero < from) continue;  // in a run of zeros already passed
      std::size_t after = zero;   // the first byte after the run
      while (after < bytes.size() && bytes[after] == '\0') ++after;
      const bool pair = zero > 0 && bytes[zero - 1] == '\r' && after < bytes.size() && bytes[after] == '\n';
      const std::size_t count = zero - from - (pair ? 1 : 0);
      if (kept.size() + count > longest) return std::nullopt;
      kept.append(bytes.data() + from, count);
      if (pair) return kept;
      from = after;
    }
  }
  if (kept.size() + (bytes.size() - from) > longest) return std::nullopt;
  kept.append(bytes.data() + from, bytes.size() - from);
  return kept;
}

SectionSearch::SectionSearch(std::string_view name) : startMarker_("#"), endMarker_("#") {
  startMarker_.append(name).append(kStartTail);
  endMarker_.append(name).append(kEndTail);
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

namespace {

// Where a stretch of whole byte-wise lines that ends at `end` (a line's start or the end of
// the file) begins: the first line start at least `stretch` bytes before `end`, further back
// when there is none, or the start of the file.
std::size_t stretchStart(std::string_view bytes, std::size_t end, std::size_t stretch) {
  for (; stretch < end; stretch *= 2) {
    // The first LF after a CR past `end - stretch` that leaves a line before `end`.
    for (std::size_t at = end - stretch + 1; at + 1 < end; ++at) {
      const void* lineFeed = std::memchr(bytes.data() + at, '\n', end - 1 - at);
      if (!lineFeed) break;
      at = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes.data());
      if (bytes[at - 1] == '\r') return at + 1;
    }
  }
  return 0;
}

}  // namespace

std::vector<std::string> TextSections(std::string_view bytes, const std::vector<std::string_view>& names,
                                      std::size_t maxBytes, std::size_t stretch) {
  // 1. Where each section stands: its last end marker and the last start marker before it
  // (without one, its rows begin at the second line); a start marker after its last end
  // marker leaves it no text. The last markers are what count, so the file is read from its
  // end back, a stretch of lines at a time, until every section knows where it stands. Only
  // lines no longer than a marker that hold the letter before a marker's closing '#' where
  // a marker's may stand are looked at.
  struct Section {
    SectionSearch search;
    bool endFound = false, startFound = false, known = false;
    std::size_t rowsBegin = 0, rowsEnd = 0;  // after its start marker; where its end marker begins
    // In the stretch: its last start marker, its last end marker and the start marker before that.
    bool start = false, end = false, startBeforeEnd = false;
    std::size_t startNext = 0, endBegin = 0, startBeforeEndNext = 0;
  };
  std::vector<Section> sections;
  std::size_t shortest = std::string_view::npos, longest = 0;  // of the markers
  for (std::string_view name : names) {
    sections.push_back({SectionSearch(name)});
    shortest = std::min(shortest, sections.back().search.ShortestMarker());
    longest = std::max(longest, sections.back().search.LongestMarker());
  }
  // A marker line holds its closing letter after at least all but the last two bytes of the
  // shortest marker, zero bytes aside.
  constexpr std::string_view startTail = SectionSearch::kStartTail, endTail = SectionSearch::kEndTail;
  const LineFilter mayBeMarker = LineFilter::Holding(startTail[startTail.size() - 2], endTail[endTail.size() - 2])
                                     .PastTheFirst(shortest - 2)
                                     .NoLongerThan(longest);
  const auto allKnown = [&] {
    return std::all_of(sections.begin(), sections.end(), [](const Section& s) { return s.known; });
  };
  for (std::size_t stretchEnd = bytes.size(); stretchEnd > 0 && !allKnown();) {
    const std::size_t stretchBegin = stretchStart(bytes, stretchEnd, stretch);
    for (Section& s : sections) s.start = s.end = s.startBeforeEnd = false;
    ForEachCrLfLine(
        bytes.substr(stretchBegin, stretchEnd - stretchBegin),
        [&](const CrLfLine& line) {
          if (line.text.empty() || line.text[0] != '#') return true;  // no marker, whatever its section
          // A line is the marker of one section at most: the names differ.
          for (Section& s : sections) {
            if (s.known) continue;
            const SectionSearch::Seen seen = s.search.Next(line.text);
            if (seen == SectionSearch::Seen::kStartMarker) {
              s.start = true;
              s.startNext = stretchBegin + line.next;
            } else if (seen == SectionSearch::Seen::kEndMarker) {
              s.end = true;
              s.endBegin = stretchBegin + line.begin;
              s.startBeforeEnd = s.start;
              s.startBeforeEndNext = s.startNext;
            } else {
              continue;
            }
            break;
          }
          return true;
        },
        ZeroBytes::kDrop, mayBeMarker);
    for (Section& s : sections) {
      if (s.known) continue;
      if (s.endFound) {
        // The last end marker is known: the last start marker before it is the last one here.
        s.startFound = s.known = s.start;
        s.rowsBegin = s.startNext;
      } else if (s.end) {
        const bool startAfterEnd = s.start && s.startNext > s.endBegin;  // no text
        s.endFound = !startAfterEnd;
        s.rowsEnd = s.endBegin;
        s.known = s.startBeforeEnd || startAfterEnd;
        s.startFound = s.startBeforeEnd;
        s.rowsBegin = s.startBeforeEndNext;
      } else {
        s.known = s.start;  // a start marker after every end marker
      }
    }
    stretchEnd = stretchBegin;
  }

  // 2. Field 0 of the rows, up to `maxBytes`; a line of commas and zero bytes alone has none.
  std::optional<std::size_t> secondLine;  // where it begins, once a section without a start marker asks
  std::vector<std::string> texts;
  for (Section& s : sections) {
    std::string& text = texts.emplace_back();
    if (!s.endFound) continue;
    if (!s.startFound && !secondLine) {
      secondLine = 0;
      ForEachCrLfLine(bytes, [&](const CrLfLine& line) {
        secondLine = line.next;
        return false;
      });
    }
    if (!s.startFound) s.rowsBegin = *secondLine;
    if (s.rowsBegin >= s.rowsEnd) continue;
    ForEachCrLfLine(
        bytes.substr(s.rowsBegin, s.rowsEnd - s.rowsBegin),
        [&](const CrLfLine& line) {
          text.append(FirstField(line.text).substr(0, maxBytes - text.size()));
          return text.size() < maxBytes;
        },
        ZeroBytes::kDrop, LineFilter::HoldingOtherThan(',', '\0'));
  }
  return texts;
}

std::optional<std::string> SingleRow(const std::vector<std::string>& lines, std::string_view name) {
  SingleRowScan scan(name);
  for (const std::string& line : lines) scan.Next(line);
  const std::optional<std::string_view> row = scan.Row();
  if (!row) return std::nullopt;
  return std::string(*row);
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
