// A loose object of the stage: planks, buckets, stumps, rocks, carts, pebbles, blades,
// spears, darts, chain weights, bombs and fireworks. Its kind is charaType, its state hitType.
//
// A loose object gives some Status fields a meaning of its own:
//   count, reactionCount, objectTimer  the state's three timers (CountDown runs them down)
//   objectFrame   rotation frame                            stumpFlag  turns while it moves
//   objectFree    the next landing is one more hop          flying    above its ground
//   comboStep     landings counted by the hopping states    objectRoll  this frame's random draw
//   actionStart   a new flight starts this frame            objectBounced  a bounce or slide begins
//   fuseLit()     the fuse burns, regenTimer the frames left  objectMark  burst or broken
//   objectCount   flash frames                              floatCount  bob cycle on water
//   pushX, pushY  the floor's current                       currentStrength  a water current's strength
//   actionPhase, throwerStats  the thrower's movestate and stats at the release
//   thrownNumb .. thrownPoison  the thrower's six carried skills
//   aimLinkRequest, aimLinkFrontRequest, bindActive, bindRelease  one-frame requests to the play tick
//   targetX/Y/Z (all 0: no aim), targetGroundZ, objectLink  the aim of a homing state
#pragma once

#include <vector>

#include "chara/chara.h"
#include "chara/weapon_states.h"

constexpr int WeaponFragmentListCount = 6;

class Weapon : public Chara {
 public:
  Weapon(HDC* image, HDC* mask, HBITMAP* sheetHandle, const BITMAP* sheetInfo, int index, short kind, double x,
         double y, double z, double topographyZ, short facing);
  ~Weapon() override;

  void Action() override;
  void Touch(Status* other) override;
  void SetBodyBox() override;
  void ApplyForces() override;
  void Move() override;
  void EnterStage(int stageWidth, int stageDepth) override;
  void ChangeArea(int stageWidth, int stageDepth) override;
  void ResetState() override;
  void ChoosePose() override;
  void CountDown() override;
  void DrawDebugText(PelurianDll::CText2D* text) override;
  void SetWaterCurrent(short current, int currentCycle, short influence) override;
  void Draw(HDC dest) override;
  void DrawAlternate(HDC dest) override;
  void DrawBodyBox(HDC dest) override;
  void DrawGauges(HDC dest, int panelX) override;
  void DrawGaugesTransparent(HDC dest, int panelX) override;
  void SetGaugeGraphics(HDC* gauge, HDC* gaugeOver, BITMAP* gaugeRecord, HDC* damage, HDC* damageMask,
                        BITMAP* damageRecord) override;
  void Recolor() override;

  // Enters a bounce, lying, hop, slide or broken state.
  void SetState(short state);

  // Box upkeep of the flying states: a threat zone of the given lead and an attack box,
  // each made only when the object has none; RenewGuard makes the zone afresh.
  void KeepGuard(int lead);
  void KeepHit();
  void RenewGuard(int lead);
  // Deletes every threat zone, then every attack box, each list from the back.
  void DropGuards();
  void DropHits();
  // Asks the play tick for a new aim and forgets the old one.
  void Seek();
  // Makes a pick-up zone when the object has none.
  void KeepHoldSphere();

  // Steps of the action: a landing by kind, the turn of a flight, the rule of the state
  // (the ordinary states first; false when the state is a shot's, whose rule ShotRule runs).
  void Land();
  void TurnInAir();
  bool StateRule();
  void ShotRule();
  void ShotRuleLate();
  // One more hop of a seeking shot: while fewer than 7, it waits `wait` frames and seeks
  // anew; the 7th ends it in a bounce.
  void NextHop(int wait);
  // Turns a shattered object into a pebble.
  void BecomePebble();
  // The flight rule of a thrown shot state: sets this frame's velocities and gravity.
  // False when the current state has no rule of its own.
  bool ShotFlight();

  HDC imageDC = nullptr;  // borrowed
  HDC maskDC = nullptr;   // borrowed
  HBITMAP sheetHandle = nullptr;
  BITMAP sheetInfo = {};  // one copy of the prepared sheet
  // The main cell, in half pixels of the sheet.
  int spriteWidth = 0;
  int spriteHeight = 0;
  int spriteX = 0;
  int spriteY = 0;
  int spriteOffsetX = 0;
  int spriteOffsetY = 0;
  // The firework's burning fuse (all 0 when there is none).
  int sparkWidth = 0;
  int sparkHeight = 0;
  int sparkX = 0;
  int sparkY = 0;
  int sparkOffsetX = 0;
  int sparkOffsetY = 0;
  // The unrotated cell the pose choice works from.
  int baseX = 0;
  int baseY = 0;
  int baseWidth = 0;
  int baseHeight = 0;
  unsigned char spinTick = 0;  // 0-4
  double drawX = 0;
  std::vector<int> fragmentLists[WeaponFragmentListCount];
};
