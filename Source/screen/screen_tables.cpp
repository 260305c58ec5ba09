// The text tables of the folders Stages and Datas read at construction, one file after
// the other, then checked against one another.
#include "screen/screen_stage.h"
#include "screen/tables_load.h"

void CScreenStage::LoadDataTables() {
  Tables::LoadStageCatalogue(*this);
  Tables::LoadStoryCharaTables(*this);
  Tables::LoadFamilyAndStyleTables(*this);
  Tables::LoadEventTables(*this);
  Tables::LoadScenarioProcesses(*this);
  Tables::LoadTotals(*this);
  Tables::LoadDuelCharaTables(*this);
  Tables::LoadDuelSettings(*this);
  Tables::LoadColorTables(*this);
  Tables::CheckDataTables(*this);
}
