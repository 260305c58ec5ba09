// The fighting person: players, companions, enemies, versus fighters and story figures.
// Its members are laid out by topic; each topic's code lives in its own files.
#pragma once

#include <string>
#include <vector>

#include "chara/chara.h"

// The marker colour of versus side `side` (1-8) as a colour-table entry; false outside 1-8.
bool SideMarkerColor(int side, RGBQUAD& out);

class Human : public Chara {
 public:
  // Construction and upkeep
  // Builds a fighter from a character-table row; a player's pad stays the screen's.
  Human(HDC* drawDC, HDC* faceImage, HDC* faceMask, HDC* altFaceImage, HDC* altFaceMask, HDC* actionImage,
        HDC* actionMask, BITMAP* faceRecord, BITMAP* altFaceRecord, BITMAP* actionRecord, HDC* turned1Image,
        HDC* turned1Mask, BITMAP* turned1Record, HDC* turned2Image, HDC* turned2Mask, BITMAP* turned2Record,
        HDC* turned3Image, HDC* turned3Mask, BITMAP* turned3Record, HDC* altTurned1Image, HDC* altTurned1Mask,
        BITMAP* altTurned1Record, HDC* altTurned2Image, HDC* altTurned2Mask, BITMAP* altTurned2Record,
        HDC* altTurned3Image, HDC* altTurned3Mask, BITMAP* altTurned3Record, const std::string& name, Inputconvert* pad,
        short playerNumber, short side, int style, int faceRow, bool firstFaceSheet, int storyCharaId, bool named,
        int money, double x, double y, double z, double groundZ, short facing, short punch, short kick, short weapon,
        short weaponThrow, short speed, short spring, short defense, short toughness, short spirit, short spiritMax,
        short life, short lifeMax, std::vector<unsigned char> techniqueList, const std::vector<unsigned char>& clothes,
        const std::vector<unsigned char>& skin, const std::vector<unsigned char>& line,
        const std::vector<unsigned char>& eye, short panelIndex);
  ~Human() override;

  void Action() override;
  void Touch(Status* other) override;
  void Move() override;
  void EnterStage(int stageWidth, int stageDepth) override;
  void ChangeArea(int stageWidth, int stageDepth) override;
  void ResetState() override;
  void CountDown() override;
  void DrawDebugText(PelurianDll::CText2D* text) override;
  void SetWaterCurrent(short current, int currentCycle, short influence) override;
  void StartTechnique(short attackType);
  void StartReaction(short hitType);
  void SetMoveState(short movestate);

  double walkSpeed = 0;  // speed / 60 + 1.75, kept by the action code
  double jumpSpeed = 0;  // spring / 60 + 8, kept by the action code
  // The bouncing coins of the vanish reaction: speeds and heights (negative is up).
  double coinSpeed1 = 0;
  double coinHeight1 = 0;
  double coinSpeed2 = 0;
  double coinHeight2 = 0;
  double coinSpeed3 = 0;
  double coinHeight3 = 0;
  int mashLock = 0;  // frames before another press may shorten a knock-down
  int nextLevelExp = 0;
  std::vector<unsigned char> techniqueCandidates;  // scratch of the level-up

  // Body box
  void SetBodyBox() override;
  // The standing box and footprint of a fighter between fights: 16 wide, 32 high, 8 deep.
  static void StandUp(Status& s);

  // Forces and motion
  void ApplyForces() override;

  // Poses
  void ChoosePose() override;
  void SetPose(int pose);

  // Drawing
  void Draw(HDC dest) override;
  void DrawAlternate(HDC dest) override;
  int faceScreenX = 0;
  int face2ScreenX = 0;
  int bodyScreenX = 0;
  int body2ScreenX = 0;
  int faceScreenY = 0;
  int face2ScreenY = 0;
  int bodyScreenY = 0;
  int body2ScreenY = 0;
  double drawX = 0;

  // Recolouring
  void Recolor() override;
  std::vector<unsigned char> clothesColor;
  std::vector<unsigned char> skinColor;
  std::vector<unsigned char> lineColor;
  std::vector<unsigned char> eyeColor;

  // Gauges
  void DrawGauges(HDC dest, int panelX) override;
  void DrawGaugesTransparent(HDC dest, int panelX) override;
  void SetGaugeGraphics(HDC* gauge, HDC* gaugeOver, BITMAP* gaugeRecord, HDC* damage, HDC* damageMask,
                        BITMAP* damageRecord) override;
  void DrawBodyBox(HDC dest) override;
  HDC gaugeDC = nullptr;
  HDC gaugeOverDC = nullptr;
  HDC damageDC = nullptr;
  HDC damageMaskDC = nullptr;

  // Effect sprites
  std::vector<int> effectOffsetX;
  std::vector<int> effectOffsetY;
  std::vector<int> effectSourceX;
  std::vector<int> effectSourceY;
  std::vector<int> effectWidth;
  std::vector<int> effectHeight;
};
