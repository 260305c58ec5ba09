// The opening of a new story game: its steps and the pieces of its frame.
#pragma once

#include <string>

class CScreenStage;

enum OpeningStep : int {
  OpeningStepNarrator = 0,
  OpeningStepScene1 = 1,
  OpeningStepScene2 = 2,
  OpeningStepScene3 = 3,
  OpeningStepLogo = 4,
};

enum LogoStyle : int { LogoStyleSlide = 0, LogoStyleDrop = 1, LogoStyleFade = 2 };

constexpr int OpeningLogoFrames = 320;

// The default main character of each player slot.
constexpr int OpeningDefaultCharas[4] = {0, 2, 4, 5};

// The first frame: a new story game with its party, voices and three bystanders.
void OpeningSetUp(CScreenStage& s);
// The story character the "□□□□□" of the scenes names: 3, unless a player plays it.
int OpeningTokenChara(const CScreenStage& s);

// The name of story character `id`, empty when the table lacks it.
std::string OpeningCharaName(const CScreenStage& s, int id);
// The teardown between the scenes: stage and scenery gone, figures and townsfolk still, the
// first townsman back at his place.
void OpeningClearScene(CScreenStage& s);

// The steps after the storyteller's card, one frame each.
void OpeningStartScene1(CScreenStage& s);
void OpeningScene1(CScreenStage& s, int token);
void OpeningScene2(CScreenStage& s, int token);
void OpeningScene3(CScreenStage& s, int token);
void OpeningLogo(CScreenStage& s);

// The opening music from its start; the logo step begins with it.
void OpeningRestartMusic(CScreenStage& s);
// The logo step begins: its timer, a style drawn at random and the music from its start.
void OpeningStartLogo(CScreenStage& s);

// Letter k's place in a logo frame at timer `t` with letters `h` pixels high.
int LogoSlideX(int t, int k);
int LogoDropY(int t, int k, int h);
// The fade's constant alpha at timer `t`, or -1 while the logo is still unseen.
int LogoFadeAlpha(int t);
