// Family encounters in the area being played: the henchmen, the battle start, the talk
// trigger and the talk of a running battle; families elsewhere roam.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "story/family.h"

Family* CScreenStage::EncounterFamily() {
  for (Family* f : families)
    if (f->stage == stageNo && f->area == areaNo) return f;
  return nullptr;
}

// All henchmen came and went, no battle runs or was left half wound up, and nobody of
// the enemy side, of whatever kind, is on the field.
bool CScreenStage::EncounterBattleCanStart() const {
  if (familyBattle || !memberCandidates.empty() || !membersPresent.empty()) return false;
  for (const Chara* c : charas)
    if (c->status->side < 0) return false;
  return true;
}

// The talk screen opens once every enemy stands inside the screen, as the camera of the
// last tick left them.
void CScreenStage::EncounterTalkTrigger() {
  if (!familyBattle || !battleStarted) return;
  for (const Chara* c : charas) {
    const Status& s = *c->status;
    if (s.side < 0 && !(s.screenX > 0 && s.screenX < 608)) return;
  }
  screenMode = ScreenModeEventTalk;
}

void CScreenStage::RunFamilyEncounters() {
  // 1. The enemies on the field, defeated ones still in the list included.
  enemyCount = 0;
  for (const Chara* c : charas)
    if (c->status->charaType == CharaTypeHuman && c->status->side <= 0) ++enemyCount;
  enemyPresence = false;
  // 2. Each family in turn; nothing moves during a duel.
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (g_duelActive) continue;
    Family& f = *families[i];
    if (f.stage != stageNo || f.area != areaNo) {
      RoamFamily(static_cast<int>(i));
      continue;
    }
    enemyPresence = true;
    EncounterHenchmen(f);
    if (EncounterBattleCanStart()) EncounterBattleStart(f);
    EncounterTalkTrigger();
    if (!familyBattle) continue;
    RunSubduedTalk();
    RunLeaderTalk();
    CheckFamilyMembersGone();
  }
}
