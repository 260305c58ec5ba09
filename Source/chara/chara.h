// The character base: fighters, bystanders, weapons and scenery are all characters,
// held in the screen's lists of Chara pointers and driven through the operations below.
#pragma once

#include <vector>

#include "platform/win32.h"

class BaseSphere;
class DamageChara;
class FinishSphere;
class GuardSphere;
class HitSphere;
class HoldSphere;
class Inputconvert;
class Status;
namespace PelurianDll {
class CText2D;
}

// One prepared sheet: image, mask and size record, all borrowed from the screen.
struct SpriteSet {
  HDC imageDC = nullptr;
  HDC maskDC = nullptr;
  BITMAP info = {};
};

constexpr int TurnedSheetCount = 6;  // three quarter turns of each of the two face sheets

class Chara {
 public:
  Chara();
  Chara(const Chara&) = delete;
  Chara& operator=(const Chara&) = delete;
  // Virtual so that the screens' lists can free any character through its base.
  virtual ~Chara();

  // The play tick's operations, in their fixed order.
  virtual void Action() = 0;
  virtual void Touch(Status* other) = 0;
  virtual void SetBodyBox() = 0;
  virtual void ApplyForces() = 0;
  virtual void Move() = 0;
  virtual void EnterStage(int stageWidth, int stageDepth) = 0;
  virtual void ChangeArea(int stageWidth, int stageDepth) = 0;
  virtual void ResetState() = 0;
  virtual void ChoosePose() = 0;
  virtual void CountDown() = 0;
  virtual void DrawDebugText(PelurianDll::CText2D* text) = 0;
  virtual void SetWaterCurrent(short current, int currentCycle, short influence) = 0;
  virtual void Draw(HDC dest) = 0;
  virtual void DrawAlternate(HDC dest) = 0;
  virtual void DrawBodyBox(HDC dest) = 0;
  virtual void DrawGauges(HDC dest, int panelX) = 0;
  virtual void DrawGaugesTransparent(HDC dest, int panelX) = 0;
  virtual void SetGaugeGraphics(HDC* gauge, HDC* gaugeOver, BITMAP* gaugeRecord, HDC* damage, HDC* damageMask,
                                BITMAP* damageRecord) = 0;
  virtual void Recolor() = 0;

  HBRUSH fillBrush = nullptr;  // the 0x050505 fill of a Back; owned by the Back that made it
  HPEN boxPen = nullptr;       // made and freed inside DrawBodyBox
  HDC faceDC = nullptr;
  HDC faceMaskDC = nullptr;
  HDC altFaceDC = nullptr;
  HDC altFaceMaskDC = nullptr;
  HDC actionDC = nullptr;
  HDC actionMaskDC = nullptr;
  HDC extraDC = nullptr;  // bystanders only
  HDC extraMaskDC = nullptr;
  BITMAP actionInfo = {};
  BITMAP faceInfo = {};
  BITMAP altFaceInfo = {};
  BITMAP extraInfo = {};
  BITMAP gaugeInfo = {};
  BITMAP damageInfo = {};
  SpriteSet turnedSheets[TurnedSheetCount];
  Status* status = nullptr;  // owned

  // The pose-frame parameters of this frame, in sheet units (written by the pose table).
  int faceWidth = 0;
  int faceHeight = 0;
  int face2Width = 0;
  int face2Height = 0;
  int bodyWidth = 0;
  int bodyHeight = 0;
  int body2Width = 0;
  int body2Height = 0;
  int faceSourceX = 0;
  int faceSourceY = 0;
  int face2SourceX = 0;
  int face2SourceY = 0;
  int bodySourceX = 0;
  int bodySourceY = 0;
  int body2SourceX = 0;
  int body2SourceY = 0;
  int faceOffsetX = 0;
  int faceOffsetY = 0;
  int face2OffsetX = 0;
  int face2OffsetY = 0;
  int bodyOffsetX = 0;
  int bodyOffsetY = 0;
  int bodyOffsetZ = 0;
  int body2OffsetX = 0;
  int body2OffsetY = 0;
  int faceClip = 0;
  int bodyClip = 0;
  int face2Clip = 0;
  int body2Clip = 0;
  int bodyBaseSourceX = 0;  // Back only: source x of animation frame 0
  signed char faceTurn = 0;
  RGBQUAD colorTable[256] = {};

  // The pad: a player's belongs to the screen, any other to the character (freed when
  // playerNumber is below 1).
  Inputconvert* inputconvert = nullptr;
  std::vector<HitSphere*> hitSpheres;      // elements owned
  std::vector<DamageChara*> damageCharas;  // elements owned
  std::vector<GuardSphere*> guardSpheres;  // elements owned
  FinishSphere* finishSphere = nullptr;    // owned, may be null
  HoldSphere* holdSphere = nullptr;        // owned, may be null
  BaseSphere* baseSphere = nullptr;        // owned, may be null
};
