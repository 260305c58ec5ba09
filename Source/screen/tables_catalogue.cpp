// The stage catalogue: which stage files exist, the map graph from the first area of
// every stage, and the name and introduction of every stage area and duel stage.
#include <cstdio>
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

// The name (followed by the full-width digits of `area`, when given) and introduction of
// one stage file from its byte-wise lines, each cut at CatalogueTextMaxBytes.
void addNameAndIntroduction(CScreenStage& s, std::string_view bytes, int area) {
  std::vector<std::string> texts =
      SectionFile::TextSections(bytes, {"COUNTRYNAME", "INTRODUCE"}, CatalogueTextMaxBytes);
  std::string& name = texts[0];
  if (area >= 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d0", area);
    name += digits;
    if (name.size() > CatalogueTextMaxBytes) name.resize(CatalogueTextMaxBytes);
  }
  s.countryNames.push_back(std::move(name));
  s.introductions.push_back(std::move(texts[1]));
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
    int area = 0;
    do {
      if (area == 0) {
        // CONNECT: up, down, left, right; a direction the row lacks has no neighbour.
        std::optional<std::string_view> row = SectionFile::TextSingleRow(*bytes, "CONNECT");
        std::vector<std::string> fields = row ? SectionFile::SplitRow(*row) : std::vector<std::string>{};
        if (fields.size() < 4) NoteRepair(s.pathBuffer + ": CONNECT lacks a direction; it leads nowhere");
        for (std::size_t k = 0; k < 4; ++k)
          neighbours[k]->push_back(k < fields.size() ? plat::ParseDecimal(fields[k]) : -1);
      }
      addNameAndIntroduction(s, *bytes, area);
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
    addNameAndIntroduction(s, *bytes, -1);
  }
  s.ReleaseLines();
}

}  // namespace Tables
