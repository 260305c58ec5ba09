// A loose object of the stage: planks, buckets, stumps, rocks, carts, pebbles, blades,
// spears, darts, chain weights, bombs and fireworks. Its kind is charaType, its state hitType.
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
