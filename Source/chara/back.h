// Scenery and trap objects of a stage: the background layer, the pieces of scenery
// drawn from the object picture, and the moving objects, hazards, senders and traps.
#pragma once

#include <vector>

#include "chara/chara.h"

// Draw types (Status::backDrawType): layers below 0, objects 0 to 7.
constexpr short BackDrawLayer = -1;
constexpr short BackDrawLayerSlow = -2;
constexpr short BackDrawLayerCurrent = -3;
constexpr short BackDrawLayerLong = -4;
constexpr short BackDrawLayerMedium = -5;
constexpr short BackDrawLayerFast = -6;
constexpr short BackDrawSprite = 0;
constexpr short BackDrawSpriteSolid = 1;
constexpr short BackDrawSpriteFar = 2;
constexpr short BackDrawHidden = 3;
constexpr short BackDrawSpriteCurrent = 4;
constexpr short BackDrawSpriteCurrentSolid = 5;
constexpr short BackDrawSpriteLong = 6;
constexpr short BackDrawSpriteLongSolid = 7;

// Behaviour kinds (Status::backKind); 6 and more behave like BackKindPlain.
constexpr short BackKindNone = -1;
constexpr short BackKindPlain = 0;
constexpr short BackKindSolid = 1;
constexpr short BackKindHazard = 2;
constexpr short BackKindSender = 3;
constexpr short BackKindRandomSender = 4;
constexpr short BackKindTrap = 5;

class Back : public Chara {
 public:
  // The scenery form: the background layer and the OBJECTDATA pieces.
  Back(HDC* drawDC, HDC* picture, HDC* mask, BITMAP* record, int index, short sourceX, short sourceY, short width,
       short height, short drawType, double x, double y, double z, double boxWidth, double boxDepth, double boxHeight);
  // The behaviour form: one MOVEOBJECT row with its kind's data list.
  Back(HDC* drawDC, HDC* picture, HDC* mask, BITMAP* record, int index, short kind, short param, double x, double y,
       double z, short sizeX, short sizeY, short sizeZ, std::vector<short> kindData);
  ~Back() override;

  // Gives the layer a new picture; the mask stays.
  void SetImage(HDC picture, BITMAP record);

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

  HDC pictureDC = nullptr;  // the screen's
  HDC maskDC = nullptr;     // the screen's
  BITMAP pictureInfo = {};
  int screenLeft = 0;
  int screenGround = 0;
  int sourceX = 0;  // cell of a scenery object, sheet units
  int sourceY = 0;
  int width = 0;
  int height = 0;
  int currentCycle = 0;
  int animCount = 0;
  int layerFrame = 0;
};
