#include "screen/section_file.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"

namespace SectionFile {

std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLineLength) {
  std::vector<std::string> lines;
  ForEachTextLine(
      bytes,
      [&](const Line& line) {
        lines.emplace_back(line.text);
        return true;
      },
      LineFilter::Every(), maxLineLength);
  return lines;
}

std::vector<std::string> SplitCrLfLines(std::string_view bytes, ZeroBytes zeroBytes) {
  std::vector<std::string> lines;
  ForEachCrLfLine(
      bytes,
      [&](const Line& line) {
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

std::uint64_t LineFilter::FieldZeroMarks(const Block& block, std::uint64_t ends, Carry& carry) {
  const std::uint64_t valid = block.valid(), zeros = block.Of('\0'), crs = block.Crs();
  const std::uint64_t lineFeeds = block.LineFeeds(), commas = block.Of(',');
  const std::uint64_t open = ~((ends << 1) | (carry.lineBegins ? 1 : 0));
  const std::uint64_t lineEnds = ends | (ends >> 1) | (std::uint64_t{block.EndsInPair()} << 63);  // CR LF pairs
  // The bytes of the line under way at the block's end (those after its last line end).
  const std::uint64_t lastLine = ends ? ~((std::uint64_t{2} << (63 - std::countl_zero(ends))) - 1) : ~std::uint64_t{0};
  // Spread inclusively or to the bytes after, within lines; nothing to spread gives nothing.
  const auto spread = [&](std::uint64_t bits, bool before) {
    return bits || before ? SpreadInLines(bits, ends, before) : 0;
  };
  const auto after = [&](std::uint64_t bits, bool before) {
    return bits || before ? ((SpreadInLines(bits, ends, before) << 1) | (before ? 1 : 0)) & open : 0;
  };
  // What the line under way holds at the block's end, from what it held before and its
  // bytes in the block.
  const auto goesOnWith = [&](std::uint64_t bits, bool before) {
    return (bits & lastLine & valid) != 0 || (before && !ends);
  };
  // The CRs with a zero byte after them, and where each run of zeros after one ends: at
  // an LF (a cut), or at a byte that then stands for the CR.
  const std::uint64_t crsBeforeZeros = crs & ((zeros >> 1) | (std::uint64_t{block.after() == 0} << 63));
  const std::uint64_t runs = (crsBeforeZeros << 1) | (carry.crBeforeZeros ? 1 : 0);
  const std::uint64_t sum = zeros + runs;
  // A run that goes on past the block, or begins after its last byte.
  carry.crBeforeZeros = sum < zeros || (crsBeforeZeros >> 63) != 0;
  const std::uint64_t landings = sum & ~zeros & valid;
  const std::uint64_t cut = spread(landings & lineFeeds, carry.cut);
  const std::uint64_t standIns = landings & ~lineFeeds & ~cut;
  const std::uint64_t text = ((~zeros & ~crsBeforeZeros & ~lineEnds & valid) | standIns) & ~cut;
  const std::uint64_t textCommas = commas & ~cut;
  // The bytes after one comma of the text, and after two.
  const std::uint64_t afterOne = after(textCommas, carry.comma);
  const std::uint64_t secondCommas = textCommas & afterOne;
  const std::uint64_t afterTwo = after(secondCommas, carry.secondComma);
  const std::uint64_t marks = ((text & ~textCommas) | (standIns & textCommas)) & afterOne & ~afterTwo;
  // The line ends of rows without a comma of the text, and of them those of rows with text.
  const std::uint64_t withoutComma = ends & ~afterOne;
  const std::uint64_t withText = withoutComma ? withoutComma & spread(text, carry.text) : 0;
  carry.lineBegins = (ends & ((valid >> 1) + 1)) != 0;
  carry.cut = goesOnWith(landings & lineFeeds, carry.cut);
  carry.comma = goesOnWith(textCommas, carry.comma);
  carry.secondComma = goesOnWith(secondCommas, carry.secondComma);
  carry.text = goesOnWith(text, carry.text);
  return marks | withText;
}

SectionMarkers::SectionMarkers(std::string_view name) : start_("#"), end_("#") {
  start_.append(name).append(kStartTail);
  end_.append(name).append(kEndTail);
}

Range Find(const std::vector<std::string>& lines, std::string_view name) {
  const SectionMarkers markers(name);
  Range r;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SectionMarkers::Seen seen = markers.Of(lines[i]);
    if (seen == SectionMarkers::Seen::kStartMarker) {
      r.start = static_cast<int>(i);
      r.startFound = true;
    } else if (seen == SectionMarkers::Seen::kEndMarker) {
      r.end = static_cast<int>(i);
      r.endFound = true;
    }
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
  const std::size_t row = static_cast<std::size_t>(Find(lines, name).start) + 1;
  if (row >= lines.size()) return std::nullopt;
  return lines[row];
}

namespace {

// The first line of the text-mode reading of `bytes`, if the reading gives one.
std::optional<Line> firstTextLine(std::string_view bytes) {
  std::optional<Line> first;
  ForEachTextLine(bytes, [&](const Line& line) {
    first = line;
    return false;
  });
  return first;
}

}  // namespace

std::optional<std::string_view> TextSingleRow(std::string_view bytes, std::string_view name) {
  // The row begins after the last start marker the reading reaches, or after the first
  // line without one. Only lines no longer than the marker that hold its letter before the
  // closing '#' where the marker's stands are looked at.
  const SectionMarkers markers(name);
  const std::string& marker = markers.start();
  const char letter = marker[marker.size() - 2];
  std::optional<std::size_t> row;
  ForEachTextLine(
      bytes,
      [&](const Line& line) {
        if (markers.Of(line.text) == SectionMarkers::Seen::kStartMarker) row = line.next;
        return true;
      },
      LineFilter::Holding(letter, letter).PastTheFirst(marker.size() - 2).NoLongerThan(marker.size()));
  if (!row) {
    const std::optional<Line> first = firstTextLine(bytes);
    if (!first) return std::nullopt;
    row = first->next;
  }
  const std::optional<Line> line = firstTextLine(bytes.substr(*row));
  if (!line) return std::nullopt;
  return line->text;
}

std::vector<std::string> TextSections(std::string_view bytes, const std::vector<std::string_view>& names,
                                      std::size_t maxBytes) {
  // Two readings, 64 bytes at a time (where the lines end, which bytes a filter marks, which
  // are zero): one for the markers over the whole file, one over the rows from the first
  // section's to the last's, which stops once no section takes more. For a file of B bytes
  // each byte is looked at in two blocks at most, and again only in a line handed over:
  // - the first reading hands over the lines that may be markers (the letter before a
  //   marker's closing '#' where a marker's may stand, and a text no longer than a marker),
  //   at most one in 15 bytes (13 and a CR LF); each is compared with the markers of its
  //   length, one holding zero bytes first made without them as far as 20 bytes (its bytes
  //   looked at once more);
  // - the second hands over only the rows whose field 0 is not empty, each of which adds to
  //   a text: at most `maxBytes` rows a section, their bytes looked at once more to cut the
  //   field (twice when they hold zero bytes).
  // So the cost is at most c1 * B / 64 blocks + c2 * B / 15 lines + c3 * B bytes, whatever
  // the lines hold.
  //
  // 1. Where each section's rows stand: after its last start marker (without one, the
  // file's first line stands for it) and before its last end marker.
  struct Section {
    explicit Section(std::string_view name) : markers(name) {}
    SectionMarkers markers;
    std::size_t rowsBegin = 0, rowsEnd = std::string_view::npos;
    bool HasRows() const { return rowsEnd != std::string_view::npos && rowsBegin < rowsEnd; }
  };
  std::vector<Section> sections;
  sections.reserve(names.size());
  std::size_t shortest = std::string_view::npos, longest = 0;  // of the markers
  for (std::string_view name : names) {
    const Section& s = sections.emplace_back(name);
    shortest = std::min({shortest, s.markers.start().size(), s.markers.end().size()});
    longest = std::max({longest, s.markers.start().size(), s.markers.end().size()});
  }
  // The markers by their length and whether the letter before their closing '#' is a start
  // marker's (their key): the first of each key, and the next of the same key after each.
  constexpr std::string_view startTail = SectionMarkers::kStartTail, endTail = SectionMarkers::kEndTail;
  const char startLetter = startTail[startTail.size() - 2], endLetter = endTail[endTail.size() - 2];
  const auto key = [&](std::string_view text) { return 2 * text.size() + (text[text.size() - 2] == startLetter); };
  struct Marker {
    std::string_view text;
    std::size_t* place;  // where its section's rows begin or end
    bool start;
  };
  std::vector<Marker> markers;
  std::vector<int> firstOfKey(2 * longest + 2, -1), nextOfKey;
  for (Section& s : sections) {
    for (const bool start : {true, false}) {
      const std::string& text = start ? s.markers.start() : s.markers.end();
      nextOfKey.push_back(firstOfKey[key(text)]);
      firstOfKey[key(text)] = static_cast<int>(markers.size());
      markers.push_back({text, start ? &s.rowsBegin : &s.rowsEnd, start});
    }
  }
  // A marker line holds its closing letter after at least all but the last two bytes of the
  // shortest marker, zero bytes aside.
  const int* const first = firstOfKey.data();
  const int* const next = nextOfKey.data();
  const Marker* const marker = markers.data();
  ForEachCrLfLine(
      bytes,
      [&](const Line& line) {
        // A line is one marker at most: the names differ.
        if (line.text.size() < 2) return true;
        for (int k = first[key(line.text)]; k >= 0; k = next[k]) {
          const Marker& m = marker[k];
          if (!SectionMarkers::Same(line.text, m.text)) continue;
          const std::size_t places[2] = {line.begin, line.next};
          *m.place = places[m.start];  // where an end marker begins, or after a start marker
          break;
        }
        return true;
      },
      ZeroBytes::kDrop, LineFilter::Holding(startLetter, endLetter).PastTheFirst(shortest - 2).NoLongerThan(longest));

  // 2. Field 0 of the rows, up to `maxBytes`: only rows whose field 0 is not empty.
  // The rows of all sections are read together, from the first to the last; where no
  // section that has begun takes more, the reading goes on from the next one's rows.
  std::vector<std::string> texts(sections.size());
  std::size_t at = std::string_view::npos, to = 0;
  for (const Section& s : sections) {
    if (!s.HasRows()) continue;
    at = std::min(at, s.rowsBegin);
    to = std::max(to, s.rowsEnd);
  }
  while (at < to) {
    std::size_t resume = to;  // where the reading goes on once it stops
    ForEachCrLfLine(
        bytes.substr(at, to - at),
        [&, from = at](const Line& line) {
          const std::size_t begin = from + line.begin, next = from + line.next;  // in the file
          const std::string_view field = FirstField(line.text);
          bool taking = false;
          std::size_t later = to;  // where the first section yet to begin begins
          for (std::size_t k = 0; k < sections.size(); ++k) {
            const Section& s = sections[k];
            std::string& text = texts[k];
            if (!s.HasRows() || text.size() >= maxBytes || begin >= s.rowsEnd) continue;
            if (begin < s.rowsBegin) {
              later = std::min(later, s.rowsBegin);
              continue;
            }
            // The file's first line is no row: a start marker, or what stands for one.
            if (begin > 0 && !field.empty()) text.append(field.substr(0, maxBytes - text.size()));
            taking = taking || (text.size() < maxBytes && next < s.rowsEnd);
          }
          if (!taking) resume = later;
          return taking;
        },
        ZeroBytes::kDrop, LineFilter::WithFieldZero());
    at = resume;
  }
  return texts;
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
