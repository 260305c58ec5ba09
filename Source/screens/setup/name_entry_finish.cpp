// Finishing a name on the name-entry screen: two reserved names are refused until the story
// has been cleared well enough and otherwise reward the character and its party.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/name_entry.h"
#include "screens/setup/name_grid.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

constexpr const char* kEverything = "ぜんぶくれ";
constexpr const char* kRich = "おかねもち";
constexpr unsigned char kEverythingDifficulty = 3;
constexpr int kRewardMoney = 9999999;
constexpr int kRewardChips = 999999;
constexpr std::size_t kRewardTechniques = 144;

void playSound(int sound) {
  if (g_effectSounds[sound]) g_effectSounds[sound]->Play(false);
}

bool contains(const std::string& name, const char* text) { return name.find(text) != std::string::npos; }

// Owned but switched off: the player turns them on in the pause menu.
void ownAll(std::vector<unsigned char>& toggles, std::size_t count) {
  for (std::size_t i = 0; i < std::min(count, toggles.size()); ++i) {
    if (toggles[i] == ToggleNone) toggles[i] = ToggleOff;
  }
}

void reward(CScreenStage& s, Status& st, bool everything) {
  ownAll(st.techniques, kRewardTechniques);
  ownAll(st.learnedTechniques, kRewardTechniques);
  if (st.purse) *st.purse = kRewardMoney;
  if (everything) {
    if (Party* party = PartyOf(s, st)) party->chips = kRewardChips;
    ownAll(s.effects, s.effects.size());
  }
  playSound(SoundUp);
}

void leaveScreen(CScreenStage& s) {
  NameEntryReset(s);
  s.screenMode = s.namingList.empty() ? ScreenModeGameModeChange : ScreenModeGameModeSetup;
  MenuStartMusic(s, "Bgms/Menu.wav", "Bgms/Menu.txt");
}

}  // namespace

void NameEntryFinish(CScreenStage& s, bool leave) {
  // 1. The next name starts at its first letter.
  s.namePos = 0;

  // 2. and 3. A reserved name not yet earned stays as typed, with the refusal.
  Chara* c = NameEntryChara(s);
  std::string none;
  std::string& name = c ? c->status->name : none;
  if ((contains(name, kEverything) && g_bestClearDifficulty < kEverythingDifficulty) ||
      (contains(name, kRich) && !g_gameCleared)) {
    s.nameFigurePose = 4;
    s.nameFigureCount = 12;
    playSound(SoundHit2);
    s.token = "そのなまえは　つかえません";
    MenuSayLine(s, s.token);
    return;
  }

  // 4. The reward of an earned reserved name, each time it is finished.
  if (c && contains(name, kRich)) {
    reward(s, *c->status, false);
  } else if (c && contains(name, kEverything)) {
    reward(s, *c->status, true);
  }

  // 5. The blanks the name was filled up with go.
  NameTrim(name);

  // 6. Start or the finish cell leaves; Select walks on to the next character.
  if (leave) {
    leaveScreen(s);
    return;
  }
  ++s.nameNextChara;
  if (static_cast<std::size_t>(s.nameNextChara) >= s.partyCharas.size()) s.nameNextChara = 0;
  playSound(SoundStart);
  s.step = 0;
}
