// A character that does nothing, for tests that only need characters in the screen's lists.
#pragma once

#include "chara/chara.h"

// Every override is empty, so calling one neither changes state nor draws. If Chara gains a pure
// virtual method, an empty body is needed here too, or the class becomes abstract and tests can no
// longer create it.
class IdleChara final : public Chara {
 public:
  void Action() override {}
  void Touch(Status*) override {}
  void SetBodyBox() override {}
  void ApplyForces() override {}
  void Move() override {}
  void EnterStage(int, int) override {}
  void ChangeArea(int, int) override {}
  void ResetState() override {}
  void ChoosePose() override {}
  void CountDown() override {}
  void DrawDebugText(PelurianDll::CText2D*) override {}
  void SetWaterCurrent(short, int, short) override {}
  void Draw(HDC) override {}
  void DrawAlternate(HDC) override {}
  void DrawBodyBox(HDC) override {}
  void DrawGauges(HDC, int) override {}
  void DrawGaugesTransparent(HDC, int) override {}
  void SetGaugeGraphics(HDC*, HDC*, BITMAP*, HDC*, HDC*, BITMAP*) override {}
  void Recolor() override {}
};
