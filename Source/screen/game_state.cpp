/*
 * Gives the shared settings, match state and clear totals their one definition and their values at
 * program start; code elsewhere reads and writes them directly through the extern declarations.
 */
#include "screen/game_state.h"

int g_difficulty = 0;
bool g_techniqueAcquisition = false;
int g_attackBalance = 0;
int g_defenceBalance = 0;
int g_hardnessBalance = 0;
bool g_enemyHits = false;
// Supply compares its count of loose objects with this: at 7 another is made, at 8 none.
int g_weaponLimit = 8;

unsigned char g_versusMode = 0;
int g_lowestDifficulty = 0;
unsigned char g_soloPlay = 0;
unsigned char g_limitRelease = 0;
int g_medicineTimer = 0;
unsigned char g_duelActive = 0;
int g_duelKind = 0;
unsigned char g_arenaMatch = 0;
bool g_routePlannedThisFrame = false;
unsigned char g_statusTendency = 0;
int g_techniqueLearnTimer = 0;

bool g_gameCleared = false;
unsigned char g_bestClearDifficulty = 0;
unsigned char g_bestSoloClearDifficulty = 0;

int g_duelDifficulty = 0;
int g_duelWeaponMax = 0;
unsigned char g_duelPartyHit = 0;
int g_duelAttackBalance = 0;
int g_duelDefenseBalance = 0;
int g_duelHardnessBalance = 0;
unsigned char g_duelHoleLose = 0;
