// The versus reset: versus mode as a fresh start leaves it, with or without the counters
// of a series.
#include "play/stage_world.h"
#include "screen/free_once.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_defaults.h"
#include "text/chara_graphic.h"

void CScreenStage::ResetVersus(bool clearCounters) {
  // 1. The body sheets.
  FreeOnce<BodyGraphic>(bodyGraphicsA);

  // 2., 3. and 5. The settings of a fresh start, the imported characters, the teams and
  // every slot's choices; a series' counters at its end only, its clocks never.
  SetVersusDefaults(*this, {true, true, clearCounters ? DuelSeriesReset::Counters : DuelSeriesReset::Kept});

  // 4. The stage pictures.
  FreeStagePictures(*this);
}
