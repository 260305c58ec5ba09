// The entries of the pause panel.
#include "screens/pause/pause_entries.h"

#include <cstddef>

#include "engine/sound.h"
#include "screen/screen_stage.h"
#include "story/special_effects.h"

namespace {

// Maps a panel position to its label and screen mode through one constant table, so the text drawn
// and the screen opened can't drift apart. Positions outside the panel get neutral answers instead
// of a table read. The remaining functions answer whether an effect is on and stop the battle
// music if there is any.
struct PauseEntry {
  const char* label;
  int mode;
};

const PauseEntry kEntries[2][PauseColumns] = {
    {{"もちもの", ScreenModeItems},
     {"すてーたす", ScreenModeStatus},
     {"わりふり", ScreenModeAllot},
     {"ひっさつわざ", ScreenModeTechniques},
     {"こうか", ScreenModeEffects}},
    {{"きろく", ScreenModeSave},
     {"さくせん", ScreenModeTactics},
     {"せってい", ScreenModeSettings},
     {"げーむもーど", ScreenModeGameModeChange},
     {"てきふっかつ", ScreenModeRevive}},
};

bool inPanel(int column, int line) { return column >= 0 && column < PauseColumns && (line == 0 || line == 1); }

}  // namespace

const char* PauseEntryLabel(int column, int line) { return inPanel(column, line) ? kEntries[line][column].label : ""; }

int PauseEntryMode(int column, int line) {
  return inPanel(column, line) ? kEntries[line][column].mode : ScreenModePause;
}

bool PauseEffectOn(const CScreenStage& s, int effect) {
  return effect >= 0 && static_cast<std::size_t>(effect) < s.effects.size() &&
         s.effects[static_cast<std::size_t>(effect)] == ToggleOn;
}

bool PauseReviveOffered(const CScreenStage& s) { return PauseEffectOn(s, EffectFamilyRevival); }

void PauseStopBattleMusic(CScreenStage& s) {
  if (s.battleMusic) s.battleMusic->Stop();
}
