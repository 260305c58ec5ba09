// The objects of the stage a story starts on: its loose weapons, its scenery and moving
// objects, and its background layer.
#include "screen/screen_stage.h"

// Story play lays a weapon on every weapon point (no match limit: no duel runs here); the
// old background layer gives way to this stage's.
void CScreenStage::BuildStageObjects() {
  PlaceStageWeapons();
  BuildStageScenery();
}
