// Characters imported from the story's saved games, and their pages.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::ProbeSaveSlots() {}
void CScreenStage::OpenImportSlot(int) {}
void CScreenStage::ImportSlotCharacters(int) {}
void CScreenStage::UpdateDuelImportSlot(const MenuInput&) {}
void CScreenStage::DrawDuelImportSlot() {}
void CScreenStage::UpdateDuelImportCharas(const MenuInput&) {}
void CScreenStage::DrawDuelImportCharas() {}
