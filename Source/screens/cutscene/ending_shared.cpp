// The pieces the ending's files share: the figure slots, checked look-ups of the cast,
// the bystanders and the voices, and the music changes.
#include <cstddef>

#include "chara/chara.h"
#include "engine/effect_sound.h"
#include "engine/sound.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/ending_steps.h"

namespace {

// A missing entry counts as no offset, so a figure without one stands at its plain slot.
int entryOf(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

void EndingSlotA(const CScreenStage& s, std::size_t i, int& x, int& y) {
  static const int kSlots[10][2] = {{432, 274}, {464, 322}, {496, 242}, {528, 290}, {304, 226},
                                    {208, 306}, {272, 290}, {144, 322}, {80, 274},  {112, 226}};
  x = i < 10 ? kSlots[i][0] : 0;
  y = i < 10 ? kSlots[i][1] : 0;
  // The offsets of all figures grow in step 6, but only figures 0-3 move by them: figure 0 goes
  // from x 432 to 442 after ten frames.
  if (i < 4) x += entryOf(s.slotFigureX, i);
}

void EndingSlotB(const CScreenStage& s, std::size_t i, int& x, int& y) {
  // Slots lie 64 pixels apart, with odd figures 16 pixels higher: figure 3 starts at 192, 226.
  x = 64 * static_cast<int>(i) + entryOf(s.slotFigureX, i);
  y = i % 2 == 0 ? 242 : 226;
}

Chara* EndingFigure(const CScreenStage& s, std::size_t i) {
  return i < s.partyCharas.size() ? s.partyCharas[i] : nullptr;
}

Chara* EndingBystander(const CScreenStage& s, std::size_t i) {
  return i < s.sceneCharas.size() ? s.sceneCharas[i] : nullptr;
}

void SetEntry(std::vector<int>& list, std::size_t i, int value) {
  // StartEnding skips a cast member it cannot make, so these lists can be shorter than the fixed
  // indices and namingList loops used by the steps expect.
  if (i < list.size()) list[i] = value;
}

std::string EndingHeroName(const CScreenStage& s) {
  if (s.mainCharas.empty()) return {};
  const int c = s.mainCharas[0];
  if (c < 0 || static_cast<std::size_t>(c) >= s.charaNames.size()) return {};
  return s.charaNames[static_cast<std::size_t>(c)];
}

void PlayEventVoice(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= g_eventVoices.size()) return;
  if (EffectSound* v = g_eventVoices[static_cast<std::size_t>(n)]) v->Play(false);
}

void EndingMusic(CScreenStage& s, const char* wavePath, const char* loopPath) {
  // The stage owns its music, so the old track is freed before the new one is created.
  delete s.music;
  s.music = nullptr;
  s.pathBuffer = wavePath;
  if (loopPath) {
    s.pathBuffer2 = loopPath;
    s.music = new Sound(wavePath, loopPath);
    s.music->Play(true);
  } else {
    s.music = new Sound(wavePath);
    s.music->Play(false);
  }
}
