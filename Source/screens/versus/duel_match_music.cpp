// The music of a versus match: the stage's own, or the boss music of a fighter drawn at
// random when the stage's cannot be read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sound.h"
#include "platform/random.h"
#include "play/stage_start_shared.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_setup.h"

namespace {

constexpr std::size_t kVersusBossMusic = 11;   // column of a first-table versus row
constexpr std::size_t kVersus2BossMusic = 16;  // column of a second-table versus row

template <typename T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Column `column` of table row `row`; false when either is missing.
bool Column(const std::vector<std::vector<std::int16_t>>& table, int row, std::size_t column, int& out) {
  const auto* r = At(table, row);
  if (!r || r->size() <= column) return false;
  out = (*r)[column];
  return true;
}

}  // namespace

void CScreenStage::StartDuelMusic() {
  if (music) music->Pause();
  ReplaceStageMusic(*this, music, duelStageIsDuel ? "Duel" : "Stage", stageNo);
  if (!music->buffer) PickFallbackMusic();
}

// An underling, or a fighter whose rows are missing, leaves the match silent.
void CScreenStage::PickFallbackMusic() {
  if (duelCharaChoice.empty()) return;
  randomIndex = plat::RandBelow(static_cast<int>(duelCharaChoice.size()));
  const DuelEntrant d = ResolveDuelEntrant(duelCharaChoice[static_cast<std::size_t>(randomIndex)]);
  int number = 0;
  bool found = false;
  if (d.source == DuelEntrantImported) {
    const auto* slot = At(importCharaNumbers, d.slot);
    const auto* row = slot ? At(*slot, d.position) : nullptr;
    found = row && !row->empty() && Column(charaData, row->front(), StoryCharaBossMusic, number);
  } else if (d.source == DuelEntrantVersus) {
    found = Column(duelCharaData, d.row, kVersusBossMusic, number);
  } else if (d.source == DuelEntrantVersus2) {
    found = Column(duelCharaData2, d.row, kVersus2BossMusic, number);
  }
  if (found) ReplaceStageMusic(*this, music, "Boss", number);
}
