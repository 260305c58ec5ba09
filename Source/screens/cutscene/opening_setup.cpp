// The opening's first frame: a new story game with its party, the voices of the prologue
// and the three townsfolk who meet the party.
#include <cstddef>

#include "chara/neutral_human.h"
#include "engine/sound_globals.h"
#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/opening.h"

namespace {

// The voice tables reach the last line any cut-scene speaks, whatever the tables hold.
constexpr std::size_t kNarratorVoiceSlots = 14;
constexpr std::size_t kEventVoiceSlots = 35;
constexpr int kBystanders = 3;

}  // namespace

void OpeningSetUp(CScreenStage& s) {
  // 1. and 3. to 7. The settings, the possession records, the party with its controllers
  // and the effects of a new game.
  s.SetUpNewStoryParty();

  // 2. The storyteller's lines 2-9 and the scenes' lines 0-16.
  LoadSceneVoices(g_qelvornteiVoices, kNarratorVoiceSlots, "Sounds/qelvtei%d.wav", 2, 9);
  LoadSceneVoices(g_eventVoices, kEventVoiceSlots, "Sounds/event%d.wav", 0, 16);

  // 5. Four figures, 80 pixels apart, standing still.
  for (int k = 0; k < 4; ++k) {
    s.memberGestures.push_back(0);
    s.memberGestureTimers.push_back(0);
    s.slotFigureX.push_back(80 * k);
  }

  // 8. The townsfolk of NEUTRALCHARADATA rows 0-2; one whose row is missing keeps its
  // place empty, so the others stay who they are.
  for (int r = 0; r < kBystanders; ++r) {
    NeutralHuman* b = MakeNeutralChara(s, r, 0, 0.0, 0.0, 0.0, 0.0, 1);
    if (!b) plat::LogOnce("opening: a bystander's row is missing; its place stays empty");
    s.sceneCharas.push_back(b);
  }

  // 9. The card starts from its first frame.
  s.familyProgress = 0;
  s.firstFrame = 0;
  s.animStep = 0;
  s.sequenceCount = 0;
}
