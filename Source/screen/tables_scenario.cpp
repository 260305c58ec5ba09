// The scenario process record of "Datas/scenario.txt": the processes of every game
// (PROCESS), then those that exist only after a clear (EXTRAPROCESS), each with its
// conditions, kind, parameter and the two flag lists it sets.
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screen/tables_load.h"
#include "screen/tables_rows.h"

bool ProcessEligible(std::size_t i, std::size_t n, const std::vector<std::uint8_t>& gates, bool gameCleared,
                     unsigned char bestClearDifficulty) {
  if (i >= n) return false;
  std::size_t extras = gates.size() < n ? gates.size() : n;
  if (i < n - extras) return true;
  return gameCleared && gates[i - (n - extras)] <= bestClearDifficulty;
}

namespace Tables {

namespace {

// Reads the rows of one section into the record. `gated` rows carry the gate in column 0
// and the rest one column further on.
void ReadProcesses(CScreenStage& s, const char* name, bool gated) {
  s.FindSection(name);
  int rows = s.SectionRowCount();
  std::size_t first = s.processConditions.size();
  std::size_t shift = gated ? 1 : 0;
  s.processTexts.assign(static_cast<std::size_t>(rows), {});
  for (int r = 0; r < rows; ++r) {
    const std::string* line = s.SectionRow(r);
    std::vector<std::string> fields = SectionFile::SplitRow(line ? *line : std::string());
    CheckColumns(fields, 5 + shift, name, static_cast<std::size_t>(r));
    std::vector<std::string>& texts = s.processTexts[static_cast<std::size_t>(r)];
    bool hasKind = false, hasParam = false;
    std::int16_t kind = ProcessKindNone, param = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (gated && k == 0) {
        s.processGates.push_back(Decimal8(fields[k]));
      } else if (k == 1 + shift) {
        kind = Decimal16(fields[k]);
        hasKind = true;
      } else if (k == 2 + shift) {
        param = Decimal16(fields[k]);
        hasParam = true;
      } else {
        texts.push_back(fields[k]);
      }
    }
    if (!texts.empty()) texts.pop_back();  // the field after the last comma never reaches the record
    // A row cut short before its parameter names nothing: it is left without action.
    s.processKinds.push_back(hasKind && hasParam ? kind : static_cast<std::int16_t>(ProcessKindNone));
    s.processParams.push_back(param);
  }
  // The three flag lists: conditions, flags to set, second flags.
  std::vector<std::vector<std::int16_t>>* lists[3] = {&s.processConditions, &s.processSetFlags, &s.processSecondFlags};
  for (std::size_t l = 0; l < 3; ++l) {
    lists[l]->resize(first + static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      const std::vector<std::string>& texts = s.processTexts[static_cast<std::size_t>(r)];
      (*lists[l])[first + static_cast<std::size_t>(r)] =
          Narrowed<std::int16_t>(SectionFile::DropLastList(l < texts.size() ? texts[l] : std::string()));
    }
  }
  s.processTexts.clear();
}

}  // namespace

void LoadScenarioProcesses(CScreenStage& s) {
  s.processTexts.clear();
  s.processConditions.clear();
  s.processKinds.clear();
  s.processParams.clear();
  s.processSetFlags.clear();
  s.processSecondFlags.clear();
  s.processGates.clear();
  if (!ReadTableLines(s, "Datas/scenario.txt")) return;
  ReadProcesses(s, "PROCESS", false);
  ReadProcesses(s, "EXTRAPROCESS", true);
  s.ReleaseLines();
}

}  // namespace Tables
