// Codes and constants that the story tables use and their readers share: talk codes,
// the main-character substitution, the kinds of scenario processes and the columns of a
// computer fighting style.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A talk code: line number × 10 + speaker slot (0 to 9). The line number indexes the
// talk line table and is also the voice number. In a family's talk lists the slot is a
// position in the family's member list; in an event scene slot 0 is a character of the
// players' side and any other slot the visitor. The value -1 stands for "no code".
struct TalkCode {
  int value = -1;
  constexpr int line() const { return value / 10; }
  constexpr int slot() const { return value % 10; }
  static constexpr int Make(int line, int slot) { return line * 10 + slot; }
};

// The numbers that stand for the main characters of players 1 to 4 in the event tables.
constexpr int MainCharaStandIns[4] = {0, 2, 4, 5};

// A story-character number from the event tables, as the story uses it: compared with the
// main character of player 1, 2, 3 and 4 in that order, it becomes 0, 2, 4 or 5 on a
// match, and the comparison goes on with the replaced number for the later players.
int SubstituteMainChara(int chara, const std::vector<int>& mainCharas);

// Kinds of scenario processes (processKinds) and what their parameter names.
enum ProcessKind : int {
  // A process made harmless because its row names nothing: like every number outside
  // 0 to 21 it has no action, never completes and sets no flags.
  ProcessKindNone = -1,
  ProcessKindFamilies = 0,          // row of FAMILYTYPEDATA
  ProcessKindPartyJoin = 1,         // row of PARTYJOINDATA
  ProcessKindEventTalk = 2,         // row of EVENTTALKDATA
  ProcessKindDirectJoin = 3,        // row of PARTYDIRECTJOINDATA
  ProcessKindHomeTalk = 4,          // row of HOMETALKDATA
  ProcessKindTimer = 5,             // not read
  ProcessKindPartyLeave = 6,        // row of PARTYLEAVEDATA
  ProcessKindEndFamily = 7,         // a family id
  ProcessKindReopenSwap = 8,        // a process number
  ProcessKindReopenRepeat = 9,      // a process number
  ProcessKindCancel = 10,           // a process number
  ProcessKindCancelRepeat = 11,     // a process number
  ProcessKindPartyComeBack = 12,    // row of PARTYCOMEBACKDATA
  ProcessKindGamblingSwitch = 13,   // 0 sets the switch
  ProcessKindAddMapPoint = 14,      // row of MAPCHANGE
  ProcessKindAddMapChange = 14,     // (the same kind, named after the map change entry it adds)
  ProcessKindShopEvent = 15,        // row of SHOPEVENT
  ProcessKindVisitMapPoint = 16,    // a map point number
  ProcessKindRandomMapChange = 16,  // (the same kind: that map change entry turns random)
  ProcessKindItemGift = 17,         // row of ITEMEVENT
  ProcessKindTeachTechnique = 18,   // row of SPECIALEVENT
  ProcessKindHomeSwitch = 19,       // not read
  ProcessKindStoryClear = 20,       // not read
  ProcessKindAddTipster = 21,       // 0 sets the switch
};

// Whether process i of a record of n processes, the last `extraCount` of them extra, may
// run: an extra process only after a clear, and only when its gate is at most the best
// difficulty cleared.
bool ProcessEligible(std::size_t i, std::size_t n, const std::vector<std::uint8_t>& gates, bool gameCleared,
                     unsigned char bestClearDifficulty);

// Columns of a computer fighting style (a row of comStyles, 58 values).
constexpr int ComStyleColumnCount = 58;
enum ComStyleColumn : int {
  ComStyleAngerLimit = 0,
  ComStylePressLimit = 1,
  ComStylePersonality = 2,
  ComStyleDuelObey = 3,
  // Per-mood values, at mood offset + column.
  ComStyleTargetPolicy = 4,
  ComStyleRetargetRate = 5,
  ComStyleAttackStyle = 6,
  ComStyleAttackRate = 7,
  ComStyleAttackRateCarrying = 8,
  ComStyleSpeed = 9,
  ComStyleWeaponUse = 10,
  ComStyleWeaponRate = 11,
  ComStyleWeaponMask = 12,
  ComStyleObjectMask = 13,
  ComStyleKickRate = 14,
  ComStyleJumpRate = 15,
  ComStyleRunRate = 16,
  ComStyleTechniqueRate = 17,
  ComStyleThrowChoice = 18,
  ComStyleThreatResponse = 19,
  ComStyleHoldChoice = ComStyleThreatResponse,
  ComStyleDownActions = 20,
  ComStyleFleeRate = 21,
};
// Mood offsets of the per-mood blocks.
enum ComMood : int { ComMoodNormal = 0, ComMoodAngry = 18, ComMoodPressed = 36 };

// Technique numbers in a character's technique list: 0 to 143, or 255 for every one.
constexpr int LearnableTechniqueCount = 144;
constexpr int TechniqueAll = 255;
// Skill numbers 0 to 39 (the handicap skills of versus mode), in the order of the handicap page.
enum HandicapSkill : int {
  HandicapSnow = 0,
  HandicapSpike = 1,
  HandicapCamel = 2,
  HandicapKappa = 3,
  HandicapSeeThrough = 4,
  HandicapMagic = 5,
  HandicapKnuckle = 6,
  HandicapSticky = 7,
  HandicapJujutsu = 8,
  HandicapCooler = 9,
  HandicapDrain = 10,
  HandicapThorns = 11,
  HandicapCritical = 12,
  HandicapKungFu = 13,
  HandicapNumbing = 14,
  HandicapTengu = 15,
  HandicapGoddess = 16,
  HandicapTumble = 17,
  HandicapSlimy = 18,
  HandicapMaster = 19,
  HandicapVuv = 20,
  HandicapCareless = 21,
  HandicapIron = 22,
  HandicapDovu = 23,
  HandicapBlowAway = 24,
  HandicapBomber = 25,
  HandicapDemon = 26,
  HandicapWrath = 27,
  HandicapReverse = 28,
  HandicapStagger = 29,
  HandicapChip = 30,
  HandicapPinch = 31,
  HandicapFloaty = 32,
  HandicapEndurance = 33,
  HandicapIronCutter = 34,
  HandicapFireFighter = 35,
  HandicapMedusa = 36,
  HandicapElbow = 37,
  HandicapPoison = 38,
  HandicapCancel = 39,
};
constexpr int HandicapSkillCount = 40;
