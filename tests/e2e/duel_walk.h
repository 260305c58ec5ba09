// The versus set-up walked with the keyboard from the title: one key every few frames,
// chosen from the page on screen and what it shows, until the match is built. The walk
// says what the match is to be; each page is left once its part of that is in place.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/dinput.h"
#include "platform/headless/script.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_setup.h"

namespace e2e {

// Player 1's and player 2's keys of the shipped configuration.
constexpr int kP1Up = DIK_UP, kP1Down = DIK_DOWN, kP1Left = DIK_LEFT, kP1Right = DIK_RIGHT;
constexpr int kP1A = DIK_RETURN, kP1B = DIK_RSHIFT, kP1Start = DIK_SPACE;
constexpr int kP2A = DIK_F;

// The stage page's entry of the first duel stage: "らんだむ" is entry 0, then every story
// area, stage by stage, then the duel stages.
inline int FirstDuelStageCursor(const CScreenStage& s) {
  int areas = 0;
  for (int n : s.areaCounts) areas += n;
  return 1 + areas;
}

struct DuelWalk {
  int kind = DuelKindBattle;
  bool familyZero = false;  // switch the first underling family on
  int fighters = 2;
  int players = 2;
  int teams = -1;        // -1: one team per fighter, as the page starts
  int weaponLimit = -1;  // -1: leave the settings alone
  int difficulty = -1;
  std::vector<int> skills;   // handicap skills to switch on
  std::vector<int> weapons;  // per player slot, the weapon to pick (0 none)
  bool randomAll = false;    // Start on the character select
  int stageCursor = 0;       // the stage page's entry to confirm
  bool titleDone = false, familyDone = false, settingsDone = false, handicapDone = false;

  static void Tap(int key) { plat::headless::TapKey(key); }

  // Moves a value toward a target with up/down (down raises it); false once it is there.
  static bool Toward(int now, int target, int raise = kP1Down, int lower = kP1Up) {
    if (now == target) return false;
    Tap(now < target ? raise : lower);
    return true;
  }

  void Step(const CScreenStage* s, int frame) {
    if (!s || frame % 4 != 0) return;
    if (s->screenMode == ScreenModeTitle && !titleDone) {
      if (s->cursor != 2) return Tap(s->cursor < 2 ? kP1Down : kP1Up);
      titleDone = true;
      return Tap(kP1A);
    }
    if (s->screenMode != ScreenModeDuelSetup) return;
    switch (s->step) {
      case DuelPageKind:
        if (Toward(s->cursor, kind)) return;
        return Tap(kP1A);
      case DuelPageSource: {
        const int want = familyZero && !familyDone ? 1 : 3;
        if (Toward(s->cursor, want)) return;
        return Tap(kP1A);
      }
      case DuelPageFamilies:
        if (Toward(s->cursor, 0)) return;
        if (!s->duelFamilyOn.empty() && !s->duelFamilyOn[0]) return Tap(kP1A);
        familyDone = true;
        return Tap(kP1B);
      case DuelPageMainCharas:
      case DuelPageImportSlot:
      case DuelPageImportCharas: return Tap(kP1B);
      case DuelPageFighterNum:
        if (Toward(s->duelFighterNum, fighters)) return;
        return Tap(kP1A);
      case DuelPagePlayerNum:
        if (Toward(s->playerNum, players)) return;
        return Tap(kP1A);
      case DuelPageTeamNum:
        if (teams > 0 && Toward(static_cast<int>(s->duelTeamSizes.size()), teams)) return;
        return Tap(kP1A);
      case DuelPageTeamAssign:
      case DuelPagePlayerAssign:
      case DuelPageMatchNum: return Tap(kP1A);
      case DuelPageHub: {
        const int want = (weaponLimit >= 0 || difficulty >= 0) && !settingsDone ? 1
                         : !skills.empty() && !handicapDone                     ? 2
                                                                                : 0;
        if (Toward(s->cursor, want)) return;
        return Tap(kP1A);
      }
      case DuelPageSettings:
        if (difficulty >= 0 && g_duelDifficulty != difficulty) {
          if (Toward(s->cursor, 0)) return;
          return Tap(g_duelDifficulty < difficulty ? kP1Right : kP1Left);
        }
        if (weaponLimit >= 0 && g_duelWeaponMax != weaponLimit) {
          if (Toward(s->cursor, 4)) return;
          return Tap(g_duelWeaponMax < weaponLimit ? kP1Right : kP1Left);
        }
        settingsDone = true;
        return Tap(kP1A);
      case DuelPageHandicap:
        for (int k : skills) {
          if (static_cast<std::size_t>(k) < s->handicapSkills.size() &&
              !s->handicapSkills[static_cast<std::size_t>(k)]) {
            if (Toward(s->cursor, k)) return;
            return Tap(kP1A);
          }
        }
        handicapDone = true;
        return Tap(kP1B);
      case DuelPageCharaSelect: {
        if (randomAll) return Tap(kP1Start);
        const std::size_t slot = static_cast<std::size_t>(s->operatingPlayer);
        const int player = slot < s->duelFighterPlayers.size() ? s->duelFighterPlayers[slot] : 0;
        if (player == 1 && slot < weapons.size() && slot < s->duelWeaponChoice.size() &&
            s->duelWeaponChoice[slot] != weapons[slot])
          return Tap(kP1Down);
        return Tap(player == 2 ? kP2A : kP1A);
      }
      case DuelPageStageSelect:
        if (Toward(s->duelStageCursor, stageCursor, kP1Down, kP1Up)) return;
        return Tap(kP1A);
      default: return;
    }
  }
};

}  // namespace e2e
