// The controller of one computer fighter. Once per play tick its Think fills the
// controlled character's pad exactly as a player's keys would; everything it knows
// between two ticks lives here. It owns its containers and its speech bubble, not the
// character, targets, stage, font or line table it points to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "com/com_platform_cells.h"

class Chara;
class Stage;
class StringChara;
class Speech;
class SpeakChara;

class COMAction {
 public:
  COMAction(Chara* chara, Stage* stage, StringChara* font, Speech* lines, const std::string& styleName,
            const std::vector<short>& style);
  COMAction(const COMAction&) = delete;
  COMAction& operator=(const COMAction&) = delete;
  // Clears the controlled character's pad and deletes a bubble the HUD has not taken.
  ~COMAction();

  void AddCandidate(Chara* other);  // every character but the controlled one
  void SetScroll(double scroll);
  void Reset(Stage* newStage);  // idle again, on a new stage
  void Think();                 // one decision per tick
  void ChooseWeapon();          // the object the fighter comes in with
  void AvoidHazards();          // keeps it out of deletion boxes and off deadly floors

  // Shared by every stage of the think.
  // A draw of 0..n-1 (r * n / 32768 in 64 bits, truncated toward zero, also for n <= 0),
  // kept in `draw`.
  int Draw(int n);
  // Style column k: columns 0-3 as they stand, the others in the block of the current
  // mood (mood + k); 0 for a column the row lacks.
  int StyleValue(int column) const;
  // The bubble "name「line" of talk line `line` with its voice, played at the fighter.
  // Replaces a bubble still held; a line or voice beyond its table makes none.
  void Speak(int line);

  // --- think: set-up, moods, tactics, hits, end (com_think.cpp) ---
  void ThinkSetup();
  void UpdateMood();
  void DecideObey();
  void ReactToHitBy();
  void RunMoodTimer();
  void EndOfThink();
  // --- targets and distance bands (com_target.cpp) ---
  void ChooseTarget();
  void MeasureBands();
  // --- end think ---

  // --- probes, weapon wish, hazards, final pad (com_probe.cpp, com_weapon.cpp, com_final.cpp) ---
  void ProbeTargetX(Chara* probeTarget, char direction, double rise, double reach);
  void ProbeWaypointX(int col, int row, double height, char direction, double rise, double reach);
  void ProbeTargetZ(Chara* probeTarget, char direction, double rise, double reach);
  void ProbeWaypointZ(int col, int row, double height, char direction, double rise, double reach);
  void CheckJumpLanding(char direction, double rise, double reach);
  void FinalAdjust();
  // --- end probes ---

  // --- route planner (com_route*.cpp) ---
  void PlanRoute(double targetX, double targetY, double targetZ, double targetHalfWidth, double targetBoxHeight,
                 double rise, double reach);
  void PlanRouteToCell(int col, int row, double height, double rise, double reach);
  bool FindPlatformRoute(double targetX, double targetY, double targetZ, double targetHalfWidth, double targetBoxHeight,
                         double stepLimit);
  void TraceRoute(char direction, int startCol, int startRow, double startX, double startY, double startZ,
                  double targetX, double targetY, double targetZ, double targetHalfWidth, double targetBoxHeight,
                  double stepLimit, double reach);
  // --- end route ---

  // --- basic actions, tactic choice, action lists (com_basic.cpp, com_tactic.cpp, com_lists.cpp) ---
  void ChooseTactic();    // with the nearest loose object
  void ChooseAction();    // skips itself when its entry test fails
  void RunBasicAction();  // |actionId| below 100
  // --- end choice ---

  // --- movement, threats and carry states, following (com_move.cpp, com_threat.cpp, com_follow.cpp) ---
  void MoveFetch();       // goes for a loose object and picks it up (com_move_fetch.cpp)
  void MoveCallWeapon();  // walks off through an open side and calls a weapon (com_move_call.cpp)
  void FollowPlayer();    // keeps up with one of the human players (com_follow_walk.cpp)
  void MoveByTactic();
  void CountTimers();
  void ReactToThreats();
  void HoldStates();  // the take and hold states of the final pad adjustments
  void NoFight();
  // --- end movement ---

  // --- technique actions (com_technique*.cpp) ---
  void RunTechnique();  // |actionId| 100 and above
  // --- end techniques ---

  Chara* chara = nullptr;
  std::vector<Chara*> candidates;
  Chara* target = nullptr;
  Chara* objectTarget = nullptr;
  std::string styleName;
  std::vector<short> style;
  Stage* stage = nullptr;
  double jumpRise[3] = {};
  double jumpReach[3] = {};
  int draw = 0;
  unsigned int routeDraw = 0;
  bool inReach = false;
  bool bandNear = false;
  bool bandMid = false;
  bool bandFar = false;
  bool opponentClose = false;
  unsigned char nearestSideX = 0;
  unsigned char nearestSideY = 0;
  bool inJumpReach = false;
  bool jumpReachEntered = false;
  short tacticTimer = 0;
  short actionTimer = 0;
  int runMode = 0;
  int tactic = 0;
  int actionId = 0;
  bool actionDone = false;
  bool jumpAhead = false;
  bool blockedAhead = false;
  bool blockedDepth = false;
  short depthDetour = 0;
  short xDetour = 0;
  short backOff = 0;
  double edgeSurfaceLeft = 0.0;
  double edgeSurfaceRight = 0.0;
  double edgeSurfaceNear = 0.0;
  double edgeSurfaceFar = 0.0;
  double edgeCeiling = 0.0;
  double edgeFloorLeft = 0.0;
  double edgeFloorRight = 0.0;
  int objectCount = 0;
  int voiceCooldown = 0;
  bool active = false;
  StringChara* font = nullptr;
  SpeakChara* bubble = nullptr;
  Speech* lines = nullptr;
  std::string bubbleText;
  int bubbleTimer = 0;
  int intent = 0;
  int intentTimer = 0;
  bool rethink = false;
  int jumpPlan = 0;
  bool jumpStarted = false;
  int jumpHoldTimer = 0;
  int sideStep = 0;
  int sideStepTimer = 0;
  int threatReaction = 0;
  char retreatSide = 0;
  unsigned char mood = 0;
  int moodTimer = 0;
  unsigned char calledWeapon = 0;
  unsigned char wantedObject = 0;
  int retargetTimer = 0;
  int dodgeTimer = 0;
  bool weaponFetched = false;
  bool unsafeLanding = false;
  bool probeJumped = false;
  unsigned char tacticTarget = 0;
  unsigned char tacticStyle = 0;
  unsigned char tacticSpeed = 0;
  unsigned char tacticWeapon = 0;
  bool obeyTactics = false;
  char mixedStyle = 0;
  int leaveTimer = 1200;
  int specialCooldown = 0;
  double scrollX = 0.0;
  bool routeBlocked = false;
  bool hasWaypoint = false;
  int waypointCol = 0;
  int waypointRow = 0;
  double waypointHeight = 0.0;
  bool waypointRight = false;
  bool waypointNear = false;
  short replanTimer = 0;
  bool hazardAhead = false;
  bool intermediateWaypoint = false;
  int routeFirstCol = -1;
  int routeFirstRow = -1;
  int routeLastCol = -1;
  int routeLastRow = -1;
  bool hazardStop = false;
  std::vector<int> actionLists[7];
  std::vector<int> routeLists[4];
  std::vector<bool> visitedPlatforms;
  std::vector<short> platformQueue;
  std::vector<bool> queuedPlatforms;
  PlatformCells groupCells;  // the group last searched, by the cells beside its members
  // Groups searched before it, the latest first, kept while the air objects stay as they
  // are: a fighter asks about its own group and its target's in turn.
  std::array<PlatformCells, 3> groupsKept;
};
