// A family's talk when its battle starts: one bubble a line, each with its voice, then
// the offer of the member who makes one, or the fight.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/encounter_talk.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/family.h"

namespace {

// A member whose offer byte is this asks the players a question once the talk is over.
constexpr std::uint8_t kOffers = 1;

// The talk of a first meeting or of a meeting again; none for any other encounter.
const std::vector<int>* talkOf(const Family& f) {
  if (f.encounter == 1) return &f.typeColumn5;
  if (f.encounter == 2) return &f.typeColumn6;
  return nullptr;
}

int offeringMember(const Family& f) {
  const auto at = std::find(f.typeColumn1.begin(), f.typeColumn1.end(), kOffers);
  return at == f.typeColumn1.end() ? -1 : static_cast<int>(at - f.typeColumn1.begin());
}

}  // namespace

void CScreenStage::RunEventTalk() {
  // 1. Nothing while a fighter still has a bubble up.
  if (!familyBattle) return;
  if (std::any_of(speechSlots.begin(), speechSlots.end(), [](const SpeakChara* b) { return b != nullptr; })) return;

  // 2. Each family standing here says its talk, a line whenever the last one is gone.
  for (Family* f : families) {
    if (f->stage != stageNo || f->area != areaNo) continue;
    const std::vector<int>* talk = talkOf(*f);
    if (!talk) continue;
    if (familyProgress >= 0 && static_cast<std::size_t>(familyProgress) < talk->size()) {
      if (!messageWindows.empty()) continue;
      // A code the tables let through negative says an empty line with no speaker.
      const int code = (*talk)[static_cast<std::size_t>(familyProgress)];
      SayFamilyLine(f, TalkCode{code}.slot(), code);
      ++familyProgress;
      continue;
    }
    if (!messageWindows.empty()) continue;

    // 3. The talk is over: the member with an offer asks it, or the fight begins.
    f->talked = true;
    battleStarted = 0;
    const int m = offeringMember(*f);
    if (m >= 0 && static_cast<std::size_t>(m) < choiceLinePos.size() &&
        choiceLinePos[static_cast<std::size_t>(m)] != -1) {
      TalkOpenChoice(*this, *f, m);
    } else {
      for (Chara* c : charas) c->status->neutral = false;
      familyProgress = 0;
      screenMode = ScreenModePlay;
    }
  }
}
