// A save slot's file, written from the running game and read into the load buffers.
#include "screen/screen_stage.h"

bool CScreenStage::WriteSaveSlot(int) { return false; }
bool CScreenStage::ReadSaveSlot(int) { return false; }
bool CScreenStage::LoadedCheckMatches() { return false; }
