// The home base's steps (the greeting to the farewell, then the storage), its menu entries,
// and the states of the members' figures on its two selection screens.
#pragma once

enum HomeState : int {
  HomeStateGreeting = 0,
  HomeStateWelcomeBack = 1,  // also the step the selection screens come back to
  HomeStateMenu = 2,
  HomeStateFarewell = 3,
  HomeStateLeave = 4,
  HomeStatePartySelect = 5,
  HomeStateWeaponSelect = 6,
  HomeStateStorage = 7,
  HomeStateMoney = 8,
  HomeStateMoneyDeposit = 9,
  HomeStateMoneyWithdraw = 10,
  HomeStateItems = 11,
  HomeStateItemDeposit = 12,
  HomeStateItemWithdraw = 13,
};

enum HomeMenu : int {
  HomeMenuParty = 0,
  HomeMenuWeapon = 1,
  HomeMenuStorage = 2,
  HomeMenuNothing = 3,
};

enum FigureState : int {
  FigureChoosing = 0,
  FigureConfirmed = 1,
  FigureCancelled = 2,
};
