// The frame of a cut-scene: its input, its fill and its counters, the voice lines of a
// sequence and the resets of its actors.
#include "screens/cutscene/cut_scene.h"

#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/scene_frame.h"
#include "stage/stage.h"
#include "text/speech.h"

namespace {

// Supplies the shared steps of a cut-scene frame and the upkeep of what its sequences use.
// SceneFrameBegin opens the frame and SceneFrameEnd hands it over, so drawing belongs between
// them; SceneAdvanceCounters is a separate call. The lookups for voices, lines and figures check
// their indices and give silence, an empty string or null for a missing entry. The stage, the
// scenery objects and the voices are owned through the tables and pointers handled here, so the
// drop and free functions end their lives.
int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

SceneInput ReadSceneInput(const CScreenStage& s) {
  SceneInput in;
  for (const Inputconvert* pad : s.inputs) {
    if (!pad) continue;
    in.x = Sign(pad->xPush);
    in.y = Sign(pad->yPush);
    in.punch = pad->punchPush > 0;
    in.kick = pad->kickPush > 0;
    in.select = pad->selectPush > 0;
    in.start = pad->startPush > 0;
    // Values of two pads are never mixed: a direction on the first pad hides a punch on the second
    // in the same frame.
    if (in.x || in.y || in.punch || in.kick || in.select || in.start) return in;
  }
  return SceneInput();
}

void SceneFrameBegin(CScreenStage& s) {
  MenuOpenFrame(s, 0xFFC80000u, false);
  SceneFillNearBlack(s);
}

void SceneAdvanceCounters(CScreenStage& s) {
  // blinkCount runs 0-31, while sequenceCount is not reset here and goes on counting.
  if (++s.blinkCount >= 32) s.blinkCount = 0;
  ++s.sequenceCount;
}

void SceneFrameEnd(CScreenStage& s) {
  for (int& t : s.memberGestureTimers)
    if (t > 0) --t;
  if (s.animTimer > 0) --s.animTimer;
  MenuCloseFrame(s, false);
}

void LoadSceneVoices(std::vector<EffectSound*>& voices, std::size_t size, const char* pattern, int first, int last) {
  // Only grows the table; voices already loaded keep their places.
  if (voices.size() < size) voices.resize(size, nullptr);
  char path[100] = {};
  // A range past the end is cut short: in a table of 10, voices 8 to 12 load just 8 and 9. A
  // negative first loads nothing.
  for (int i = first; i <= last && i >= 0 && static_cast<std::size_t>(i) < voices.size(); ++i) {
    std::snprintf(path, sizeof path, pattern, i);
    ReplaceVoiceSound(voices[static_cast<std::size_t>(i)], new EffectSound(path));
  }
}

void FreeSceneVoices(std::vector<EffectSound*>& voices, int first, int last) {
  for (int i = first; i <= last && i >= 0 && static_cast<std::size_t>(i) < voices.size(); ++i)
    ReplaceVoiceSound(voices[static_cast<std::size_t>(i)], nullptr);
}

void PlaySceneVoice(const std::vector<EffectSound*>& voices, int n) {
  if (n >= 0 && static_cast<std::size_t>(n) < voices.size() && voices[static_cast<std::size_t>(n)])
    voices[static_cast<std::size_t>(n)]->Play(false);
}

std::string SceneLineText(const CScreenStage& s, int table, int n) {
  if (table < 0 || static_cast<std::size_t>(table) >= s.speeches.size() || !s.speeches[static_cast<std::size_t>(table)])
    return std::string();
  const std::vector<std::string>& texts = s.speeches[static_cast<std::size_t>(table)]->texts;
  return n >= 0 && static_cast<std::size_t>(n) < texts.size() ? texts[static_cast<std::size_t>(n)] : std::string();
}

void StillBystanders(CScreenStage& s) {
  for (Chara* c : s.sceneCharas) {
    if (!c) continue;
    c->status->count = 0;
    c->status->movestate = 0;
  }
}

void DropSceneObjects(CScreenStage& s) {
  // Frees the objects themselves, so no pointer to one may be used afterwards.
  for (Chara* c : s.charas) delete c;
  s.charas.clear();
}

void DropSceneStage(CScreenStage& s) {
  delete s.stage;
  s.stage = nullptr;
  // Must follow the reset to null, or the controllers would keep the address of the freed stage.
  PointControllersAtStage(s);
}

void PointControllersAtStage(CScreenStage& s) {
  for (COMAction* a : s.partyComActions)
    if (a) a->stage = s.stage;
}

Chara* SceneFigure(const CScreenStage& s, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= s.namingList.size()) return nullptr;
  // Two lookups: with a naming list of 2, 0, figure 0 is party entry 2.
  const int index = s.namingList[static_cast<std::size_t>(i)];
  if (index < 0 || static_cast<std::size_t>(index) >= s.partyCharas.size()) return nullptr;
  return s.partyCharas[static_cast<std::size_t>(index)];
}

Chara* SceneBystander(const CScreenStage& s, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < s.sceneCharas.size() ? s.sceneCharas[static_cast<std::size_t>(k)]
                                                                      : nullptr;
}
