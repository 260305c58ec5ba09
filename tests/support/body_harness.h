// A stage in play without the play screen: the screen object built from the game folder,
// a loaded stage with its background layer and scenery, and up to eight fighters stepped
// through the screen's own play tick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

class Back;
class CScreenStage;
class Chara;
class Human;
class Inputconvert;
class NeutralHuman;
class Stage;
class Weapon;

namespace harness {

// One fighter: its versus side (1-8, also its stand point), clothes colour and stats.
struct FighterSetup {
  short side = 1;
  unsigned char clothes[3] = {200, 0, 0};
  short stat = 10;  // the eight stats
  short life = 16;
  short spirit = 16;
  std::vector<unsigned char> techniques;  // the character table's list (255: the whole set)
  bool player = false;                    // a player's fighter: its pad (the harness's) turns presses into commands
};

class BodyHarness {
 public:
  // Builds the screen object; the current folder must be the game folder.
  BodyHarness();
  ~BodyHarness();
  BodyHarness(const BodyHarness&) = delete;
  BodyHarness& operator=(const BodyHarness&) = delete;

  // Loads a stage file as the game does and builds its layer and objects (false when the
  // file cannot be read). `pictureBase` names the stage's pictures without ".bmp"; when
  // empty or missing the layer is a plain grey picture and there are no object pictures.
  bool LoadStage(int stageNo, int subNo, bool duel, const std::string& pictureBase);
  // Puts up a fighter at its duel stand point (side - 1); at most eight.
  Human* AddFighter(const FighterSetup& setup);

  // Lays a loose object of `kind` on the ground at (x, y); it comes after the fighters.
  Weapon* AddWeapon(short kind, double x, double y);

  // Puts up a townsperson of NEUTRALCHARADATA row `row` walking at (x, y) with `moveX`;
  // null when the row is missing.
  NeutralHuman* AddBystander(int row, double x, double y, double moveX);

  // Runs `frames` ticks of the screen's play.
  void Step(int frames);
  // The layer, then every character nearest last and the damage numbers, into the back
  // buffer, seen from cameraX (the middle of the fighters when negative); with `showBoxes`
  // the outlines of every attack box, threat zone, finishing zone and take zone too.
  void Draw(double cameraX = -1);
  bool showBoxes = false;
  bool WritePng(const std::string& path) const;
  // The back buffer pixel as 0x00RRGGBB.
  std::uint32_t Pixel(int x, int y) const;
  double camera() const { return camera_; }

  // Runs every tick right before the characters' actions (then the stand-in); writes pads or state.
  std::function<void(BodyHarness&, int frame)> beforeAction;
  // Runs a small stand-in before each fighter's own action (off: the action alone).
  bool standInAction = false;
  // CPU time spent in the characters' actions, summed over every frame run.
  double actionSeconds = 0;
  // Time spent in the collision passes (hits, touches, zones, takes, holds, standing and
  // the box updates), likewise.
  double collisionSeconds = 0;
  // Time spent in the computer fighters' think pass and their hazard stops, likewise.
  double thinkSeconds = 0;

  CScreenStage* screen = nullptr;         // owned
  Stage* stage = nullptr;                 // owned by the screen's `stage` while loaded
  Back* layer = nullptr;                  // the screen's `scenery`
  std::vector<Human*> fighters;           // also in the screen's `charas`, which owns them
  std::vector<Back*> objects;             // likewise: scenery rows, then moving objects
  std::vector<Weapon*> weapons;           // likewise
  std::vector<NeutralHuman*> bystanders;  // likewise
  int frame = 0;

 private:
  std::vector<Inputconvert*> pads_;  // the players' pads, owned
  void FreeStage();
  void BuildPictures(const std::string& pictureBase);
  void Frame();
  static void Watch(void* data, int mark);
  void DropRemoved();
  void CopyMoveGraphics();

  double camera_ = 0;
  double markStart_ = 0;
  double thinkStart_ = 0;
  HDC layerDC_ = nullptr, objectDC_ = nullptr, objectMaskDC_ = nullptr;
  HBITMAP layerBitmap_ = nullptr, objectBitmap_ = nullptr, objectMaskBitmap_ = nullptr;
  BITMAP layerInfo_ = {}, objectInfo_ = {};
};

// CPU time of the calling thread, in seconds: what the harness's clocks and the benchmarks
// that time by hand read, so that other work on the machine does not show in them.
double ThreadSeconds();

// The stand-in of the fighter's action: speeds, turning with the pad and the count cycles
// of walking and running, as the body relies on them.
void StandInAction(Human& h);

}  // namespace harness
