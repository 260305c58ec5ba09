// The steps of the betting house, its menu entries and its ticket limit.
#pragma once

enum BetState : int {
  BetStateGreeting = 0,
  BetStateMenu = 1,
  BetStateWinPick = 2,
  BetStateWinAmount = 3,
  BetStateWinShort = 4,
  BetStateWinConfirm = 5,
  BetStateWinBought = 6,
  BetStateWinFull = 7,
  BetStatePairPick = 8,
  BetStatePairAmount = 9,
  BetStatePairShort = 10,
  BetStatePairConfirm = 11,
  BetStatePairBought = 12,
  BetStatePairFull = 13,
  BetStateTipster = 14,
  BetStateTicketList = 15,
  BetStateWatchConfirm = 16,
  BetStateMemberDone = 17,
  BetStateBuildMatch = 18,
  BetStateSettle = 19,
  BetStateSettleDone = 20,
  BetStateQuitConfirm = 21,
  BetStateFarewell = 22,
};

constexpr int BetTicketMax = 8;  // tickets one member may hold, win and quinella together
