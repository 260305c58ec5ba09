// The stage catalogue: which stage files exist, the map graph from the first area of
// every stage, and the name and introduction of every stage area and duel stage.
#include <cstdio>
#include <fstream>

#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"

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

bool Exists(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return file.is_open();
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

  // Every stage whose first area exists, up to the first that does not.
  std::vector<int>* neighbours[4] = {&s.mapUp, &s.mapDown, &s.mapLeft, &s.mapRight};
  for (int stageNo = 0;; ++stageNo) {
    s.pathBuffer = StagePath(stageNo, 0);
    if (!s.ReadLines(s.pathBuffer)) break;
    // CONNECT: up, down, left, right; a direction the row lacks has no neighbour.
    std::optional<std::string> row = SectionFile::SingleRow(s.lines, "CONNECT");
    std::vector<std::string> fields = row ? SectionFile::SplitRow(*row) : std::vector<std::string>{};
    if (fields.size() < 4) NoteRepair(s.pathBuffer + ": CONNECT lacks a direction; it leads nowhere");
    for (std::size_t k = 0; k < 4; ++k)
      neighbours[k]->push_back(k < fields.size() ? plat::ParseDecimal(fields[k]) : -1);
    s.ReleaseLines();

    int area = 1;
    while (Exists(StagePath(stageNo, area))) ++area;
    s.areaCounts.push_back(area);
  }

  // Names and introductions: the story stage areas, each name followed by its area
  // number in full-width digits, then the duel stages.
  for (std::size_t stageNo = 0; stageNo < s.areaCounts.size(); ++stageNo) {
    for (int area = 0; area < s.areaCounts[stageNo]; ++area) {
      s.pathBuffer = StagePath(static_cast<int>(stageNo), area);
      if (!s.ReadLinesCrLf(s.pathBuffer)) continue;
      char number[16];
      std::snprintf(number, sizeof number, "%d0", area);
      s.countryNames.push_back(TextSection(s.lines, "COUNTRYNAME") + number);
      s.introductions.push_back(TextSection(s.lines, "INTRODUCE"));
      s.ReleaseLines();
    }
  }
  for (int duelStage = 0;; ++duelStage) {
    s.pathBuffer = DuelStagePath(duelStage);
    if (!s.ReadLinesCrLf(s.pathBuffer)) break;
    s.countryNames.push_back(TextSection(s.lines, "COUNTRYNAME"));
    s.introductions.push_back(TextSection(s.lines, "INTRODUCE"));
    s.ReleaseLines();
  }
}

}  // namespace Tables
