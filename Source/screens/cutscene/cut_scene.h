// The pieces the opening and the ending are built from: the frame's input, the near-black
// frame fill, the voice lines of a sequence, the scene lines, and the resets of the actors.
#pragma once

#include <string>
#include <vector>

class CScreenStage;
class Chara;
class EffectSound;

// The presses of one cut-scene frame, from the first pad with any press (holds not counted).
struct SceneInput {
  int x = 0, y = 0;  // -1, 0 or 1
  int punch = 0, kick = 0, select = 0, start = 0;
};

// Every pad of the screen in player order; the first with a press supplies all six values.
SceneInput ReadSceneInput(const CScreenStage& s);

// Frame start of a cut-scene: the Direct3D scene opens and the back buffer is filled with
// RGB(5, 5, 5) through a new solid brush and the null pen.
void SceneFrameBegin(CScreenStage& s);
// The blink and frame counters of a cut-scene frame (+ 1 each, the blink back to 0 at 32).
void SceneAdvanceCounters(CScreenStage& s);
// The end of every cut-scene frame: the figure timers and the step timer count down, then the
// frame is handed over.
void SceneFrameEnd(CScreenStage& s);

// The voice tables are first made at least `size` entries long, then voices first..last of
// `pattern` are loaded into them (a voice the slot held before is freed).
void LoadSceneVoices(std::vector<EffectSound*>& voices, std::size_t size, const char* pattern, int first, int last);
// Frees voices first..last where the table has them; the entries become null.
void FreeSceneVoices(std::vector<EffectSound*>& voices, int first, int last);
// Plays voice `n` of a table once; a missing entry stays silent.
void PlaySceneVoice(const std::vector<EffectSound*>& voices, int n);

// Line `n` of dialogue table `table`, empty when the table lacks it.
std::string SceneLineText(const CScreenStage& s, int table, int n);

// Posts event line `n` as a speech window said by `speaker` (named before "「" and in the
// first "○○○○○"); "△△△△△" becomes `nameA` and, when given, "□□□□□" `*nameB`. With
// `indentSpaces` above 0 the second row has that fixed indent.
void PostSceneLineAs(CScreenStage& s, const std::string& speaker, int n, const std::string& nameA,
                     const std::string* nameB, int indentSpaces);

// Every bystander back to standing still (count and movestate 0).
void StillBystanders(CScreenStage& s);
// Every scenery object of the scene area is freed and the list emptied.
void DropSceneObjects(CScreenStage& s);
// The stage goes; the party's controllers let go of it.
void DropSceneStage(CScreenStage& s);
// The party's controllers point at the current stage.
void PointControllersAtStage(CScreenStage& s);

// The character shown as figure `i`: the party entry named by entry i of the naming list,
// or null when either is missing.
Chara* SceneFigure(const CScreenStage& s, int i);
// Bystander `k`, or null when there is none.
Chara* SceneBystander(const CScreenStage& s, int k);
