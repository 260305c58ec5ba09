// Dialogue tables, voice lines and the item and shop lists made at construction.
#include <cstdio>

#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "story/item_list.h"
#include "story/shop_list.h"
#include "text/speech.h"

namespace {

// The voices loaded at start-up: the first lines of the narrator and of the talks.
constexpr int StartNarratorVoices = 2;
constexpr int StartTalkVoices = 36;

// Where each of the ten story stages lies on the map picture.
struct MapPoint {
  int x;
  int labelX;
  int y;
};
constexpr MapPoint MapPoints[10] = {
    {352, 334, 352}, {432, 398, 256}, {496, 462, 160}, {464, 446, 64},  {336, 302, 192},
    {256, 238, 288}, {242, 222, 128}, {144, 126, 96},  {160, 142, 320}, {112, 94, 224},
};

// Voices 0 .. count-1 of a table, as far as it has lines.
void LoadVoices(std::vector<EffectSound*>& voices, const char* pattern, int count) {
  char path[100];
  for (int i = 0; i < count; ++i) {
    std::snprintf(path, sizeof path, pattern, i);
    // A voice an earlier screen left in the slot is freed as it is replaced.
    if (static_cast<std::size_t>(i) < voices.size())
      ReplaceVoiceSound(voices[static_cast<std::size_t>(i)], new EffectSound(path));
  }
}

}  // namespace

void CScreenStage::LoadDialogueAndLists() {
  // 1. The four dialogue tables.
  for (const char* path :
       {"Speech/qelvorntei.txt", "Speech/serifu.txt", "Speech/eventserifu.txt", "Speech/shopserifu.txt"}) {
    speeches.push_back(new Speech(path));
  }
  // 2. One voice slot per line of the first three tables.
  g_qelvornteiVoices.resize(speeches[SpeechNarrator]->texts.size(), nullptr);
  g_talkVoices.resize(speeches[SpeechTalk]->texts.size(), nullptr);
  g_eventVoices.resize(speeches[SpeechEvent]->texts.size(), nullptr);
  // 3. and 4. The first voices; the screens that speak the others load them.
  LoadVoices(g_qelvornteiVoices, "Sounds/qelvtei%d.wav", StartNarratorVoices);
  LoadVoices(g_talkVoices, "Sounds/serifu%d.wav", StartTalkVoices);

  // 6. Two empty speech slots and their countdowns.
  speechSlots.assign(2, nullptr);
  countdowns.assign(2, 0);

  // 7. The item and shop tables.
  itemList = new ItemList();
  shopList = new ShopList();

  // 8. The map points.
  for (const MapPoint& p : MapPoints) {
    mapPointX.push_back(p.x);
    mapLabelX.push_back(p.labelX);
    mapPointY.push_back(p.y);
  }

  // 9. The yellow fill brush and no pen on the back buffer.
  brush = CreateSolidBrush(0x00FFFF);
  SelectObject(backBufferDC, reinterpret_cast<HGDIOBJ>(brush));
  SelectObject(backBufferDC, GetStockObject(NULL_PEN));
}
