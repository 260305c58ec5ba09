// The home base's step on return from its two selection screens, and the states of the
// members' figures on those screens.
#pragma once

constexpr int HomeStateWelcomeBack = 1;

enum FigureState : int {
  FigureChoosing = 0,
  FigureConfirmed = 1,
  FigureCancelled = 2,
};
