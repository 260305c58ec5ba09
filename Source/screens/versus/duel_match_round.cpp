// The family a round of a series fights: the offered families cut into one share per
// match, the round drawing within its own share, and announced as play begins.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/random.h"
#include "play/family_line.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"

void CScreenStage::PickDuelRoundFamily() {
  fieldedMembers.clear();
  memberCandidates.clear();
  matchClockFrames = 0;
  matchClockSeconds = 0;
  matchClockMinutes = 0;
  if (duelFamilies.empty()) return;
  // Round R of M draws among families lo .. hi - 1 of the F offered; an empty share
  // takes its first.
  const auto f = static_cast<unsigned>(duelFamilies.size());
  const auto m = static_cast<unsigned>(std::max<int>(duelMatchNum, 1));
  const auto r = static_cast<unsigned>(std::clamp<int>(duelRoundNo, 1, static_cast<int>(m)));
  const unsigned lo = f * (r - 1) / m;
  const unsigned hi = f * r / m;
  const unsigned i = lo + static_cast<unsigned>(plat::RandBelow(static_cast<int>(hi - lo)));
  duelRoundFamily = static_cast<std::int16_t>(duelFamilies[i]);

  std::string text = "いっかの　とせいにんだ！";
  const auto family = static_cast<std::size_t>(duelRoundFamily);
  if (duelRoundFamily >= 0 && family < familyNames.size()) text.insert(0, familyNames[family]);
  if (speechSlots.empty() || countdowns.empty()) return;
  delete speechSlots[0];
  speechSlots[0] = new SpeakChara(StageFieldFont(*this), text);
  countdowns[0] = MessageFrames(messageSpeed);
}
