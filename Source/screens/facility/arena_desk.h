// The arena's desk: each member is asked in turn whether it takes part, and the takers are
// handed to the betting house.
#pragma once

enum ArenaState : int {
  ArenaStateGreeting = 0,
  ArenaStateMenu = 1,
  ArenaStateDecline = 2,
  ArenaStateConfirm = 3,
  ArenaStateMenuAgain = 4,
  ArenaStateJoined = 5,
  ArenaStateToBetting = 6,
};

enum ArenaMenu : int {
  ArenaMenuJoin = 0,
  ArenaMenuDecline = 1,
};
