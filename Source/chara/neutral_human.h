// The townsfolk who never fight: passers-by, visitors of the event scenes, the hostess of the
// betting house and the actors of the opening and the ending. A head over a body, moved by
// whoever made it; it only keeps its animation cycle, moves, picks its pose and draws.
#pragma once

#include <string>
#include <vector>

#include "chara/chara.h"

class CScreenStage;

// Where a bystander's head comes from (Status::charaIndex).
constexpr int BystanderLayoutGirl = 0;  // girl-face sheet, 24-pixel rows
constexpr int BystanderLayoutFace = 1;  // face sheet, 16-pixel rows

class NeutralHuman : public Chara {
 public:
  NeutralHuman(HDC* drawDC, HDC* faceImage, HDC* faceMask, HDC* girlFaceImage, HDC* girlFaceMask, HDC* actionImage,
               HDC* actionMask, const BITMAP* faceRecord, const BITMAP* girlFaceRecord, const BITMAP* actionRecord,
               HDC* turned1Image, HDC* turned1Mask, const BITMAP* turned1Record, HDC* turned2Image, HDC* turned2Mask,
               const BITMAP* turned2Record, HDC* turned3Image, HDC* turned3Mask, const BITMAP* turned3Record,
               const std::string& name, int headRow, int layout, int storyCharaId, double x, double y, double z,
               double topographyZ, const std::vector<unsigned char>* clothes, const std::vector<unsigned char>* skin,
               const std::vector<unsigned char>* line, const std::vector<unsigned char>* eye, int facing);
  ~NeutralHuman() override;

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

  // Writes the head and body cells of one pose of the layout; parts 1 and 3 stay empty.
  void SetPose(int pose);

  int partX[4] = {};
  int partY[4] = {};
  double cut1 = 0;  // pixels of part 1 under water this frame
  double cut3 = 0;
  double drawX = 0;  // screenX rounded to a whole pixel
  std::vector<unsigned char> clothesColor;
  std::vector<unsigned char> skinColor;
  std::vector<unsigned char> lineColor;
  std::vector<unsigned char> eyeColor;
};

// A bystander on the screen's sheets with the given colour rows; the general girl face is
// the passers-by's head sheet. Null when a colour row is missing or short.
NeutralHuman* MakeBystander(CScreenStage& screen, bool generalGirlFace, const std::string& name, int headRow,
                            int layout, int storyCharaId, double x, double y, double z, double topographyZ,
                            int clothesRow, int skinRow, int lineRow, int eyeRow, int facing);

// The bystander of a NEUTRALCHARADATA row: its name, layout, head and colours. Null when the
// row or one of its colour rows is missing.
NeutralHuman* MakeNeutralChara(CScreenStage& screen, int row, int storyCharaId, double x, double y, double z,
                               double topographyZ, int facing);
