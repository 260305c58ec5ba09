#include "engine/sound_globals.h"

#include <algorithm>

#include "engine/effect_sound.h"

std::vector<EffectSound*> g_qelvornteiVoices;
std::vector<EffectSound*> g_talkVoices;
std::vector<EffectSound*> g_eventVoices;
std::vector<EffectSound*> g_stageSounds;

void ReleaseVoiceSounds() {
  std::vector<EffectSound*> deleted;
  // The stage sounds are their stages' own: each stage takes its entries out and frees
  // them when it goes, so what is left in that list belongs to a stage still living.
  for (std::vector<EffectSound*>* list : {&g_qelvornteiVoices, &g_eventVoices, &g_talkVoices}) {
    for (EffectSound*& sound : *list) {
      if (sound && std::find(deleted.begin(), deleted.end(), sound) == deleted.end()) {
        deleted.push_back(sound);
        delete sound;
      }
      sound = nullptr;
    }
    list->clear();
  }
}

void ReplaceVoiceSound(EffectSound*& slot, EffectSound* sound) {
  EffectSound* old = slot;
  slot = sound;
  if (!old || old == sound) return;
  for (std::vector<EffectSound*>* list : {&g_stageSounds, &g_qelvornteiVoices, &g_eventVoices, &g_talkVoices})
    std::replace(list->begin(), list->end(), old, static_cast<EffectSound*>(nullptr));
  delete old;
}
