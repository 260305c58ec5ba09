// The pieces of the event scene: its two poses, where the visitor comes in and the camera
// that holds the view while nobody acts.
#pragma once

class CScreenStage;
class Stage;

// The scene poses of Status::movestate: the speaker talks, the other one listens.
constexpr short MoveTalk = 9;
constexpr short MoveListen = 10;
// A talking character's cycle: standing while the count is above 8, talking below.
constexpr int SceneTalkCycle = 14;

// The first spawn area that lies wholly in the columns the scroll `cameraX` shows; 0 when
// none does.
int SceneVisitorArea(const Stage& stage, double cameraX);

// One frame of the scene's camera: one player held inside the middle of the screen, several
// centred, none drifting back to the left end; every screen x rounded, halves upward.
void SceneCameraStep(CScreenStage& s);
