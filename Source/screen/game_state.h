// Game-state globals shared by the screens (start values set when the screen object
// is built).
#pragma once

#include <vector>

// Settings of the settings screen.
extern int g_difficulty;
extern bool g_techniqueAcquisition;
extern int g_attackBalance;
extern int g_defenceBalance;
extern int g_hardnessBalance;
extern bool g_enemyHits;
extern int g_weaponLimit;  // 8 at program start

// Story and match state.
extern unsigned char g_versusMode;
extern int g_lowestDifficulty;
extern unsigned char g_soloPlay;
extern unsigned char g_limitRelease;
extern int g_medicineTimer;
extern unsigned char g_duelActive;
extern int g_duelKind;  // a DuelKind
enum DuelKind : int { DuelKindBattle = 0, DuelKindContinuous = 1 };
extern unsigned char g_arenaMatch;
extern bool g_routePlannedThisFrame;
extern unsigned char g_statusTendency;
extern int g_techniqueLearnTimer;

// Totals kept between games.
extern bool g_gameCleared;
extern unsigned char g_bestClearDifficulty;
extern unsigned char g_bestSoloClearDifficulty;

// Versus settings.
extern int g_duelDifficulty;
extern int g_duelWeaponMax;
extern unsigned char g_duelPartyHit;
extern int g_duelAttackBalance;
extern int g_duelDefenseBalance;
extern int g_duelHardnessBalance;
extern unsigned char g_duelHoleLose;

// The screen object.
class CScreenStage;
extern CScreenStage* g_pScreen;
