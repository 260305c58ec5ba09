// The stage catalogue: which stage files exist, the map graph from the first area of
// every stage, and the name and introduction of every stage area and duel stage.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"
#include "stage/stage.h"

namespace Tables {

namespace {

// One buffer holds each stage file in turn: it grows to the largest file read and is
// freed with the catalogue.
class StageFileBuffer {
 public:
  // The bytes of a stage file, or nothing when it is not a readable regular file. An
  // entry that is there but cannot be read as one is logged once: a file larger than any
  // stage in the loader's words, so that it is named once.
  std::optional<std::string_view> Read(const std::string& path) {
    plat::FileFault fault = plat::FileFault::kNone;
    std::optional<std::string_view> bytes = plat::ReadFileBytesInto(path, StageFileMaxBytes, bytes_, &fault);
    if (fault == plat::FileFault::kTooLarge)
      plat::LogOnce(StageFileTooLargeMessage(path));
    else if (fault != plat::FileFault::kNone && fault != plat::FileFault::kMissing)
      plat::LogOnce(path + " " + plat::FileFaultText(fault) + "; the catalogue ends the stage before it");
    return bytes;
  }

 private:
  std::string bytes_;
};

// The CONNECT row as SectionFile::SingleRow finds it in the text-mode lines (the line
// after the last start marker, or the second line without one), no other line kept: the
// lines are those of SectionFile::ForEachTextLine.
std::optional<std::string> ConnectRow(std::string_view bytes) {
  constexpr std::string_view kStart = "#CONNECTSTART#";
  std::optional<std::string> second;
  std::optional<std::string> afterStart;
  bool started = false;
  bool takeNext = false;
  std::size_t index = 0;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    // Past the second line, and not right after a start marker, only a line that starts
    // with '#' or is too long for the reading changes anything: the lines that end within
    // the next 513 bytes are short, and are passed at once when none of them holds a '#'.
    if (index >= 2 && !takeNext) {
      const std::size_t window = std::min(static_cast<std::size_t>(end - p), SectionFile::kMaxLineLength + 2);
      const auto* lastLf = static_cast<const char*>(::memrchr(p, '\n', window));
      if (lastLf && lastLf - p <= static_cast<std::ptrdiff_t>(SectionFile::kMaxLineLength) &&
          !std::memchr(p, '#', static_cast<std::size_t>(lastLf - p))) {
        p = lastLf + 1;
        continue;
      }
    }
    // A line longer than the reading keeps ends it, so no line end is sought past that.
    const std::size_t rest = static_cast<std::size_t>(end - p);
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', std::min(rest, SectionFile::kMaxLineLength + 2)));
    std::string_view line(p, lf ? static_cast<std::size_t>(lf - p) : rest);
    if (lf && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > SectionFile::kMaxLineLength) break;
    if (takeNext) afterStart = std::string(line);
    takeNext = false;
    if (index++ == 1) second = std::string(line);
    if (line == kStart) {
      started = true;
      afterStart.reset();
      takeNext = true;
    }
    if (!lf) break;
    p = lf + 1;
  }
  return started ? afterStart : second;
}

// A text section (SectionFile::Find's rows, field 0 of each joined) read one byte-wise
// line at a time: the texts of the rows after the last start marker so far, and of those
// up to the last end marker after it, each cut at CatalogueTextMaxBytes.
class TextSectionScan {
 public:
  TextSectionScan(std::string_view start, std::string_view end) : start_(start), end_(end) {}

  // `first`: the file's first line, which stands for the start marker when there is none
  // and so is never a row.
  void Line(std::string_view line, bool first) {
    if (line == start_) {
      rows_.clear();
      ended_ = false;
      return;
    }
    if (line == end_) {
      untilEnd_.assign(rows_);
      ended_ = true;
    }
    if (!first && !Full()) {
      std::string_view field = line;
      const std::size_t comma = line.find(',');
      if (comma != std::string_view::npos) {
        field = line.substr(comma + 1);
        field = field.substr(0, field.find(','));
      }
      rows_.append(field.substr(0, CatalogueTextMaxBytes - rows_.size()));
    }
  }
  // Whether no row can add to the text any more (a start marker begins it anew).
  bool Full() const { return rows_.size() >= CatalogueTextMaxBytes; }
  // The section's text: nothing unless an end marker follows the last start marker.
  const std::string& Text() const { return ended_ ? untilEnd_ : none_; }

 private:
  std::string_view start_, end_;
  std::string rows_, untilEnd_, none_;
  bool ended_ = false;
};

// The flag (0x80) of every byte of the word `w` that equals `c`.
std::uint64_t bytesEqual(std::uint64_t w, char c) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t t = w ^ (0x0101010101010101ull * static_cast<unsigned char>(c));
  return ~(((t & kLow7) + kLow7) | t) & ~kLow7;
}

// From the line start `p` of a file without zero bytes, past the rows made of commas alone
// (empty ones too): their field 0 is empty and none is a marker. Whole words of eight such
// bytes are passed; gives the start of the first line not passed.
const char* passCommaRows(const char* begin, const char* p, const char* end) {
  if constexpr (std::endian::native != std::endian::little) return p;
  const char* lineStart = p;
  while (end - p > 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t cr = bytesEqual(w, '\r'), lf = bytesEqual(w, '\n');
    // A CR is part of a line end only before an LF, and an LF only after a CR.
    const std::uint64_t crBefore = cr << 8 | (p > begin && p[-1] == '\r' ? 0x80u : 0u);
    const std::uint64_t lfAfter = lf >> 8 | (p[8] == '\n' ? std::uint64_t{0x80} << 56 : 0u);
    if ((bytesEqual(w, ',') | (cr & lfAfter) | (lf & crBefore)) != ~(std::uint64_t{0x7F7F7F7F7F7F7F7F})) break;
    const std::uint64_t ends = lf & crBefore;
    if (ends) lineStart = p + (63 - std::countl_zero(ends)) / 8 + 1;
    p += 8;
  }
  return lineStart;
}

// The name and introduction of one stage file in one pass over its byte-wise lines
// (those of SectionFile::ForEachCrLfLine).
struct NameScan {
  TextSectionScan name{"#COUNTRYNAMESTART#", "#COUNTRYNAMEEND#"};
  TextSectionScan introduction{"#INTRODUCESTART#", "#INTRODUCEEND#"};

  void Line(std::string_view line, bool first) {
    name.Line(line, first);
    introduction.Line(line, first);
  }
  bool Full() const { return name.Full() && introduction.Full(); }

  void Run(std::string_view bytes) {
    // A zero byte is dropped and can part a CR from its LF: such a file takes the reader's
    // own byte-by-byte steps.
    if (std::memchr(bytes.data(), 0, bytes.size())) {
      bool first = true;
      SectionFile::ForEachCrLfLine(bytes, [&](std::string_view line) {
        Line(line, first);
        first = false;
      });
      return;
    }
    // Without one, every CR LF pair ends a line.
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* p = begin;
    bool first = true;
    while (p < end) {
      // Rows of commas alone add nothing; once both texts are full only a marker line
      // (one that starts with '#') changes anything.
      if (!first && !Full()) p = passCommaRows(begin, p, end);
      if (!first && Full()) {
        for (;;) {
          const auto* hash = static_cast<const char*>(std::memchr(p, '#', static_cast<std::size_t>(end - p)));
          if (!hash) return;
          p = hash;
          if (p[-2] == '\r' && p[-1] == '\n') break;
          ++p;
        }
      }
      const char* lf = p;
      for (;;) {
        lf = static_cast<const char*>(std::memchr(lf, '\n', static_cast<std::size_t>(end - lf)));
        if (!lf) return;  // the bytes after the last pair are no line
        if (lf > p && lf[-1] == '\r') break;
        ++lf;
      }
      Line(std::string_view(p, static_cast<std::size_t>(lf - 1 - p)), first);
      first = false;
      p = lf + 1;
    }
  }
};

// The name (followed by the full-width digits of `area`, when given) and introduction of
// one stage file, each cut at CatalogueTextMaxBytes.
void AddNameAndIntroduction(CScreenStage& s, std::string_view bytes, int area) {
  NameScan scan;
  scan.Run(bytes);
  std::string name = scan.name.Text();
  if (area >= 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d0", area);
    name += digits;
    if (name.size() > CatalogueTextMaxBytes) name.resize(CatalogueTextMaxBytes);
  }
  s.countryNames.push_back(std::move(name));
  s.introductions.push_back(scan.introduction.Text());
}

}  // namespace

void LoadStageCatalogue(CScreenStage& s) {
  s.areaCounts.clear();
  s.mapUp.clear();
  s.mapDown.clear();
  s.mapLeft.clear();
  s.mapRight.clear();
  s.countryNames.clear();
  s.introductions.clear();

  // Every stage whose first area exists, up to the first that does not; the areas of a
  // stage, up to the first that does not. Each file is read once, for its links (the first
  // area), its name and its introduction; the story areas' names come before the duel stages'.
  // The files are named as the stage loader names them.
  StageFileBuffer buffer;
  std::vector<int>* neighbours[4] = {&s.mapUp, &s.mapDown, &s.mapLeft, &s.mapRight};
  for (int stageNo = 0;; ++stageNo) {
    s.pathBuffer = StageFileName(stageNo, 0, false, false);
    std::optional<std::string_view> bytes = buffer.Read(s.pathBuffer);
    if (!bytes) break;
    // CONNECT: up, down, left, right; a direction the row lacks has no neighbour.
    std::optional<std::string> row = ConnectRow(*bytes);
    std::vector<std::string> fields = row ? SectionFile::SplitRow(*row) : std::vector<std::string>{};
    if (fields.size() < 4) NoteRepair(s.pathBuffer + ": CONNECT lacks a direction; it leads nowhere");
    for (std::size_t k = 0; k < 4; ++k)
      neighbours[k]->push_back(k < fields.size() ? plat::ParseDecimal(fields[k]) : -1);

    int area = 0;
    do {
      AddNameAndIntroduction(s, *bytes, area);
      ++area;
      s.pathBuffer = StageFileName(stageNo, area, false, false);
      bytes = buffer.Read(s.pathBuffer);
    } while (bytes);
    s.areaCounts.push_back(area);
  }
  for (int duelStage = 0;; ++duelStage) {
    s.pathBuffer = StageFileName(duelStage, 0, true, false);
    std::optional<std::string_view> bytes = buffer.Read(s.pathBuffer);
    if (!bytes) break;
    AddNameAndIntroduction(s, *bytes, -1);
  }
  s.ReleaseLines();
}

}  // namespace Tables
