// The state record of one character: position, motion, body box, action, stats, links,
// terrain, timers, one-frame requests, ability flags and the small lists it carries.
// Every subsystem reads and writes it directly; copies are member-wise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32.h"

// Movement states (Status::movestate); 9 to 14 and -1 are scene poses.
constexpr short MoveStand = 0;
constexpr short MoveWalk = 1;
constexpr short MoveRun = 2;
constexpr short MoveJump = 3;
constexpr short MoveRunJump = 4;
constexpr short MoveLand = 5;
constexpr short MoveRunLand = 6;
constexpr short MoveDepthWalk = 7;
constexpr short MoveSit = 8;

// Hit reactions of a fighter (Status::hitType); the other numbers are plain.
constexpr short HitLight = 1;
constexpr short HitStrong = 2;
constexpr short HitStun = 3;
constexpr short HitStumble = 10;
constexpr short HitDown = 11;
constexpr short HitCarried = 12;
constexpr short HitDefeated = 25;
constexpr short HitVanish = 27;

// Take values (Status::takeType of a taker, Status::holdType of the held one); TakeCarry is
// also the idle grip a weapon technique returns to.
constexpr short TakeNone = 0;
constexpr short TakeCarry = 2;
constexpr short TakeStraddle = 12;
constexpr short TakeCartPush = 31;
constexpr short TakeWearBucket = 35;
constexpr short TakeShoulderRide = 36;
constexpr short HoldLimp = 55;
constexpr short TakeCatch = 72;
// The holds and releases the techniques name: a release value makes the holder let go and
// sets the held one's reaction. A flying object carrying a caught fighter holds it at
// TakeWeaponCatch or TakeSkewer.
constexpr short TakeWheelRelease = 103;
constexpr short TakeYawaraHold = 142;
constexpr short TakeWeaponCatch = 151;
constexpr short TakeYawaraKickRelease = 164;
constexpr short TakeBackFlipRelease = 169;
constexpr short TakeNeckDropRelease = 173;
constexpr short TakeSkewer = 176;
constexpr short TakeShoulderRelease = 182;
constexpr short TakeSonicRelease = 186;
// reactions: the rest of the fighter's reactions, on the ground and in flight.
constexpr short HitStagger = 4;
constexpr short HitThrown = 13;
constexpr short HitThrownFar = 14;
constexpr short HitThrownUp = 15;
constexpr short HitSwungThrow = 16;
constexpr short HitPopUp = 22;
constexpr short HitBlownBack = 23;
constexpr short HitBlownUp = 24;
constexpr short HitDefeatedWait = 26;
constexpr short HitRollForward = 28;
constexpr short HitRollBack = 29;
constexpr short HitRollNear = 30;
constexpr short HitRollFar = 31;
constexpr short HitRunOver = 32;
constexpr short HitDazed = 33;
constexpr short HitThrownBack = 34;
constexpr short HitLaunchHigh = 35;
constexpr short HitHurled = 36;
constexpr short HitBlownFar = 37;
constexpr short HitHurledHigh = 38;
constexpr short HitCrumple = 39;
constexpr short HitKnockedOff = 40;
constexpr short HitHurledThrough = 43;
constexpr short HitRolled = 44;
constexpr short HitWheelThrown = 45;
constexpr short HitBlownAway = 48;
constexpr short HitCaughtByWeapon = 57;
constexpr short HitFloorBounce = 61;
constexpr short HitYawaraKicked = 62;
constexpr short HitLariat = 63;
constexpr short HitTumbling = 64;
constexpr short HitTumbleStruck = 65;
constexpr short HitFrozen = 67;
constexpr short HitPulled = 68;
constexpr short HitHazardSplash = 69;
constexpr short HitLaunched = 70;
constexpr short HitFloorLaunch = 71;
constexpr short HitLaunchedLong = 72;
constexpr short HitBackFlipThrown = 74;
constexpr short HitTrapSprung = 75;
constexpr short HitNeckDropped = 76;
constexpr short HitPounded = 77;
constexpr short HitSkewered = 78;
constexpr short HitShoulderThrown = 83;
constexpr short HitDropIn = 84;
constexpr short HitSonicThrown = 89;
// reactions: the plain take states a hit leaves a holder in (Status::takeType).
constexpr short TakeHolding = 2;
constexpr short TakeLegGrab = 6;
constexpr short TakeSitting = TakeStraddle;  // seated on a downed fighter

// Moves (Status::attackType): the basic moves 1 to 34 (there is no 9), technique n at
// AttackTechniqueBase + n; a negative value is a variant of the move of that magnitude.
// AttackClear is only an argument of Human::StartTechnique and clears the move.
constexpr short AttackNone = 0;
constexpr short AttackPunch = 1;
constexpr short AttackKick = 2;
constexpr short AttackFinishPunch = 3;
constexpr short AttackFinishKick = 4;
constexpr short AttackWeaponStrike = 5;
constexpr short AttackThrow = 6;
constexpr short AttackGiantSwing = 7;
constexpr short AttackGiantSwingThrow = 8;
constexpr short AttackGuard = 10;
constexpr short AttackGuardDash = 11;
constexpr short AttackThrowUp = 12;
constexpr short AttackThrowDown = 13;
constexpr short AttackSitPunch = 14;
constexpr short AttackSitKick = 15;
constexpr short AttackSitFinisher = 16;
constexpr short AttackStomp = 17;
constexpr short AttackWeaponFinish = 18;
constexpr short AttackCarryRushAlt = 19;
constexpr short AttackCarryRush = 20;
constexpr short AttackToss = 21;
constexpr short AttackCatch = 22;
constexpr short AttackCatchFlying = 23;
constexpr short AttackKnucklePunch = 24;
constexpr short AttackKnuckleFinish = 25;
constexpr short AttackCancel = 26;
constexpr short AttackFlyingKick = 27;
constexpr short AttackStunThrow = 28;
constexpr short AttackStunRelease = 29;
constexpr short AttackDemonMiss = 30;
constexpr short AttackDemonPunch = 31;
constexpr short AttackSlopeSlide = 32;
constexpr short AttackSlopeSlideFront = 33;
constexpr short AttackSlopeSlideBack = 34;
constexpr short AttackTechniqueBase = 100;
constexpr short AttackClear = -1000;

// Kinds of character (Status::charaType); the weapon kinds 2-6 and 11-17 are the stage's.
constexpr short CharaTypeNone = 0;
constexpr short CharaTypeHuman = 1;

// Floors under a character (Status::resistType); 1 to 20 are water with a current.
constexpr short ResistNone = 0;
constexpr short ResistIce = 21;
constexpr short ResistDeepWater = 22;
constexpr short ResistSnow = 23;
constexpr short ResistSand = 24;
constexpr short ResistConveyorRight = 29;
constexpr short ResistConveyorLeft = 30;
constexpr short ResistConveyorFront = 31;
constexpr short ResistConveyorBack = 32;

// Stat indices, the order of the status tables' columns and of Status::statLevel: the eight
// stats, then spirit and stamina, raised as spiritMax and lifeMax.
constexpr int StatPunch = 0;
constexpr int StatKick = 1;
constexpr int StatWeapon = 2;
constexpr int StatThrow = 3;
constexpr int StatSpeed = 4;
constexpr int StatSpring = 5;
constexpr int StatDefence = 6;
constexpr int StatToughness = 7;
constexpr int StatSpirit = 8;
constexpr int StatStamina = 9;

// Entries of the per-character lists; the technique tables hold TechniqueCount
// (engine/inputconvert.h).
constexpr int StatCount = 10;          // punch .. lifeMax, in stat-index order
constexpr int BoostEntryCount = 9;     // Status::boostActive
constexpr int SpecialPointCount = 36;  // Status::specialPoint

class Status {
 public:
  // A bomb's or firework's fuse burns; an object keeps it in the byte of the knuckle skill.
  bool& fuseLit() { return skillKnuckle; }
  bool fuseLit() const { return skillKnuckle; }

  HDC drawDC = nullptr;  // the back buffer; not read
  short playerNumber = 0;
  short side = 0;
  short comStyle = 0;
  int charaIndex = 0;
  int accessory = 0;
  int accessoryInit = 0;
  bool accessoryOn = false;
  bool accessoryOnInit = false;
  int storyCharaId = 0;
  bool named = false;
  double x = 0;
  double y = 0;
  double z = 0;
  short boxX = 0;
  short boxWidth = 0;
  short footWidth = 0;
  short boxDepth = 0;
  short boxHeight = 0;
  double moveX = 0;
  double moveY = 0;
  double moveZ = 0;
  double reboundX = 0;
  double previousZ = 0;
  double fallSpeed = 0;
  short facing = 0;
  double gravity = 0.5;
  int count = 0;
  short movestate = 0;
  int runWindow = 0;
  int runTime = 0;
  int runSpeedUp = 0;
  bool actionStart = false;
  short jumpFacing = 0;
  short attackType = AttackNone;
  short hitType = 0;
  short hitDirection = 0;
  double topographyZ = 0;
  short panelIndex = 0;
  short downCount = 0;
  short punch = 0;
  short kick = 0;
  short weapon = 0;
  short weaponThrow = 0;
  short speed = 0;
  short spring = 0;
  short defense = 0;
  short toughness = 0;
  short spirit = 0;
  short spiritMax = 0;
  short life = 0;
  short lifeMax = 0;
  short statLevel[StatCount] = {};
  unsigned char statGrowth[StatCount] = {};
  int experience = 0;
  double damage = 0;
  int stunThreshold = 0;
  int stunRecovery = 0;
  bool removed = false;
  short wantedWeapon = 0;
  bool finishable = false;
  unsigned char underThreat = 0;  // 2 inside an attack's threat zone, 1 facing the attack
  unsigned char holdOffer = 0;
  unsigned char takeOfferLow = 0;
  unsigned char takeOfferMid = 0;
  unsigned char takeOfferHigh = 0;
  short holdType = TakeNone;
  short takeType = TakeNone;
  int queuedMove = TakeNone;
  short poseFaceOffsetY = 0;
  short poseBodyOffsetY = 0;
  short charaType = 0;
  short carryType = 0;
  short actionPhase = 0;
  int throwerStats[StatCount] = {};
  bool keepDown = false;
  int comboStep = 0;
  int objectRoll = 0;
  bool stumpFlag = false;  // objects: spins while it moves (a stump: its upright look)
  bool objectFree = true;
  unsigned char objectFrame = 0;
  int prevAreaXLA = 1;
  int prevAreaXMA = 0;
  int prevAreaXRA = 0;
  int prevAreaYA = 0;
  int prevAreaXOA = 0;
  int areaXLA = 1;
  int areaXMA = 0;
  int areaXRA = 0;
  int areaYA = 0;
  int areaXOA = 0;
  int areaA = 0;
  bool smoothOn = false;
  bool flying = false;
  short groundSlope = 0;
  short groundFloor = 0;
  double waterDepth = 0;
  bool shadowBlink = false;
  int splashCount = 0;
  int rippleCount = 0;
  double floatZ = 0;
  int floatCount = 0;
  bool objectBounced = false;
  double footing = 1.0;
  double slideX = 0;
  double slideY = 0;
  bool onBase = false;
  int footingCount = 0;
  int footingCountY = 0;
  short resistType = 0;
  short currentStrength = 0;
  short currentInfluence = 0;
  double pushX = 0;
  double pushY = 0;
  Status* takeStatus = nullptr;  // not owned
  Status* holdStatus = nullptr;  // not owned
  short backDrawType = 0;
  short scenery = 0;
  short solid = 0;
  bool exitRequest = false;
  int exitStage = -1;
  int exitArea = -1;
  int exitPoint = -1;
  double screenX = 0;
  std::string name;  // Shift-JIS
  int angryCount = 0;
  int pressCount = 0;
  Status* hitBy = nullptr;  // not owned
  std::vector<unsigned char> techniques;
  std::vector<unsigned char> learnedTechniques;
  bool attackConnected = false;
  bool attackLanded = false;
  bool blockedX = false;
  bool blockedY = false;
  int tapWindowX = 0;
  int tapWindowY = 0;
  int techniqueCount = 0;
  bool chargeReleased = false;
  double chargePower = 0;
  bool charging = false;
  int preserveCount = 0;
  bool followUpReady = false;
  int stageWidth = 0;
  int stageDepth = 0;
  bool flashRequest = false;
  bool aimRequest = false;
  double targetX = 0;
  double targetY = 0;
  double targetZ = 0;
  double targetGroundZ = 0;
  bool neutral = false;
  bool fellOut = false;
  bool defeated = false;
  bool defeatNotice = false;
  int objectTimer = 0;
  int money = 0;
  bool suspended = false;
  short exitFacility = -1;
  short exitFacilityParam = -1;
  int* purse = nullptr;  // not owned: a Party's money
  bool inExitZone = false;
  bool weaponRequest = false;
  short riderWeight = 0;
  short loadWeight = 0;
  std::vector<bool> boostActive;
  int boostTimer = 0;

  // Ability flags, first block (skills 0 to 5).
  bool skillSnow = false;
  bool skillSpike = false;
  bool skillCamel = false;
  bool skillKappa = false;
  bool skillSeeThrough = false;
  bool skillMagic = false;
  int regenTimer = 0;
  // Ability flags, second block, with the item flags and what a held body carries.
  bool skillKnuckle = false;
  bool skillCooler = false;
  bool skillDrain = false;
  bool doubleGrowth = false;
  bool itemMarkA = false;
  bool skillMaster = false;
  bool skillVuv = false;
  bool doubleMoney = false;
  bool skillCritical = false;
  bool skillKungFu = false;
  bool skillJujutsu = false;
  bool skillThorns = false;
  bool skillSticky = false;
  bool skillNumb = false;
  bool thrownNumb = false;
  bool numbed = false;
  bool skillTumble = false;
  bool skillGoddess = false;
  bool skillTengu = false;
  bool skillSlimy = false;
  bool skillCareless = false;
  bool skillIron = false;
  bool itemMarkB = false;
  bool skillDovu = false;
  bool skillBlowAway = false;
  bool thrownBlowAway = false;
  bool skillBomber = false;
  bool thrownBomber = false;
  bool skillDemon = false;
  bool skillWrath = false;
  bool thrownWrath = false;
  bool angerTrigger = false;
  bool skillReverse = false;
  bool skillStagger = false;
  bool skillShave = false;
  bool skillFireScene = false;
  bool skillFluffy = false;
  bool skillEndure = false;
  bool thrownEndure = false;
  bool skillIronCutter = false;
  bool skillFireFighter = false;
  bool skillMedusa = false;
  bool priceUp = false;
  bool skillElbow = false;
  bool skillPoison = false;
  bool thrownPoison = false;
  bool poisoned = false;
  bool skillCancel = false;

  short commandCode = AttackNone;
  short commandStep = 0;
  bool commandFlag = false;
  int reactionCount = 0;
  bool commandLock = false;
  double carryShiftX = 0;
  double carryShiftY = 0;
  double carryShiftZ = 0;
  bool hitThisFrame = false;
  bool actionFlagA = false;
  bool revive = false;
  bool runStopPending = false;
  bool actionFlagC = false;
  bool aimBehindRequest = false;
  bool formUpdate = false;
  bool mimicking = false;
  bool formRestore = false;
  bool aimLinkRequest = false;
  bool objectMark = false;  // objects: burst; the box hits everyone in reach and it is never hit
  bool pullActive = false;
  bool aimAheadRequest = false;
  bool pullStart = false;
  bool targetOnHit = false;
  unsigned char throwChoice = 0;
  unsigned char throwKind = 0;
  bool guardSignal = false;
  bool actionFlagE = false;
  bool techniqueFlag = false;
  unsigned char effectCount = 0;
  bool bystander = false;
  unsigned char place = 0;
  short outsideLeft = 0;
  bool actionFlagB = false;
  unsigned char objectCount = 0;
  bool strikeSignal = false;
  unsigned char padX = 0;
  unsigned char padY = 0;
  bool actionFlagF = false;
  std::vector<short> specialPoint;
  bool techniqueMark = false;
  bool pitRespawn = false;
  bool shadowOn = false;
  bool unreachable = false;
  short newTechnique = -1;
  bool moveStateMark = false;
  bool bindActive = false;
  bool bindRelease = false;
  int objectLink = -1;
  short backKind = -1;
  short backKindParam = 0;
  bool blinkRequest = false;
  std::vector<short> backKindData;
  bool heavyHit = false;
  bool guardBroken = false;
  bool reboundOn = false;
  bool sceneryMark = false;
  short duelScore = 0;
  short duelScoreChange = 0;
  Status* attacker = nullptr;  // not owned
  unsigned char duelScoreTimer = 0;
  unsigned char knockoutFrames = 0;  // the match clock at the placing: frames, seconds (duelPoints), minutes (duelTime)
  unsigned char duelPoints = 0;
  short duelTime = 0;
  bool aimLinkFrontRequest = false;
  bool floating = false;
  bool guardSignal2 = false;

  // The action's own flags and counters.
  bool rushThreat = false;         // this frame's threat comes from a running attacker
  bool autoGuard = false;          // an automatic guard roll succeeded this frame
  unsigned char stepSide[2] = {};  // side stood on over a downed fighter, this frame and the last
  int airTime = 0;                 // frames spent jumping
  bool airTechniqueUsed = false;   // the one air technique of this jump is spent
  bool airJumpUsed = false;        // this jump began in the air
  bool dazeOnLanding = false;      // the landing ends in a daze
  bool invulnerable = false;       // life never falls; never defeated
  bool chargeStored = false;       // a charged punch waits for the next punch command
  bool punchFollowUp = false;      // the last frame of a punch: a held button may turn into a hold technique
  bool kickFollowUp = false;
  bool weaponFollowUp = false;
  bool techniqueOnce = false;   // one-shot event of the current technique
  bool hitMark = false;         // set by a hit's reaction, read by the damage
  bool keepHoldSphere = false;  // this frame the body must keep its pick-up zone

  // reactions: what the latest balance blow took off stunThreshold.
  int lastImpact = 0;
};
