// The stage catalogue: which stage files exist, the map graph from the first area of
// every stage, and the name and introduction of every stage area and duel stage.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"
#include "stage/stage.h"

namespace Tables {

namespace {

std::string StagePath(int stageNo, int area) {
  char name[100];
  std::snprintf(name, sizeof name, "Stages/Stage%d-%d.txt", stageNo, area);
  return name;
}

std::string DuelStagePath(int duelStage) {
  char name[100];
  std::snprintf(name, sizeof name, "Stages/DuelStage%d.txt", duelStage);
  return name;
}

// The bytes of a stage file, or nothing when it is not a readable regular file. An entry
// that is there but cannot be read as one (a folder, no read access, larger than any stage
// the loader reads) is logged once.
std::optional<std::string> ReadStageFile(const std::string& path) {
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = plat::ReadFileBytes(path, StageFileMaxBytes, &fault);
  if (!bytes && fault != plat::FileFault::kMissing)
    plat::LogOnce(path + " " + plat::FileFaultText(fault) + "; the catalogue ends the stage before it");
  return bytes;
}

// The CONNECT row as SectionFile::SingleRow finds it in the text-mode lines (the line
// after the last start marker, or the second line without one), no other line kept.
std::optional<std::string> ConnectRow(std::string_view bytes) {
  const std::string start = "#CONNECTSTART#";
  std::optional<std::string> second;
  std::optional<std::string> afterStart;
  bool started = false;
  bool takeNext = false;
  std::size_t i = 0;
  SectionFile::ForEachTextLine(bytes, [&](std::string_view line) {
    if (takeNext) afterStart = std::string(line);
    takeNext = false;
    if (i++ == 1) second = std::string(line);
    if (line == start) {
      started = true;
      afterStart.reset();
      takeNext = true;
    }
  });
  return started ? afterStart : second;
}

// The name (followed by the full-width digits of `area`, when given) and introduction of
// one stage file: the field-0 texts of each section's rows (SectionFile::Find's rows),
// found in two passes over the byte-wise lines so that a file of millions of lines keeps
// none of them.
void AddNameAndIntroduction(CScreenStage& s, std::string_view bytes, int area) {
  struct Text {
    std::string start, end;
    SectionFile::Range range;
    std::string text;
  } texts[2] = {{"#COUNTRYNAMESTART#", "#COUNTRYNAMEEND#", {}, {}}, {"#INTRODUCESTART#", "#INTRODUCEEND#", {}, {}}};
  int i = 0;
  SectionFile::ForEachCrLfLine(bytes, [&](std::string_view line) {
    for (Text& t : texts) {
      if (line == t.start) t.range.start = i;
      if (line == t.end) t.range.end = i;
    }
    ++i;
  });
  i = 0;
  SectionFile::ForEachCrLfLine(bytes, [&](std::string_view line) {
    for (Text& t : texts)
      if (i > t.range.start && i < t.range.end) t.text += SectionFile::Cut(line, ',').front();
    ++i;
  });
  std::string number;
  if (area >= 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d0", area);
    number = digits;
  }
  s.countryNames.push_back(texts[0].text + number);
  s.introductions.push_back(texts[1].text);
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
  std::vector<int>* neighbours[4] = {&s.mapUp, &s.mapDown, &s.mapLeft, &s.mapRight};
  for (int stageNo = 0;; ++stageNo) {
    s.pathBuffer = StagePath(stageNo, 0);
    std::optional<std::string> bytes = ReadStageFile(s.pathBuffer);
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
      s.pathBuffer = StagePath(stageNo, area);
      bytes = ReadStageFile(s.pathBuffer);
    } while (bytes);
    s.areaCounts.push_back(area);
  }
  for (int duelStage = 0;; ++duelStage) {
    s.pathBuffer = DuelStagePath(duelStage);
    std::optional<std::string> bytes = ReadStageFile(s.pathBuffer);
    if (!bytes) break;
    AddNameAndIntroduction(s, *bytes, -1);
  }
  s.ReleaseLines();
}

}  // namespace Tables
