// The picture of play: the drawing order of solid objects, free and held characters, the
// characters drawn over each other on a real stage, the flashes, the message windows and
// a stage without its picture.
#include <gtest/gtest.h>

#include <vector>

#include "bodies/harness_fixture.h"
#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "sphere/damage_chara.h"
#include "sphere/hold_sphere.h"
#include "text/speak_chara.h"

namespace {

// A body for the order tests: a scenery piece with no picture, solid or not.
struct Body {
  // y grows towards the viewer and marks the front of the body, which reaches back by its depth; z
  // is the height of its feet above the ground.
  double x, y, z;
  short width, depth, height;  // full sizes
  // 0 is free to walk through, 1 is sorted as a solid; the cases with 2 expect the body to be left
  // out of the order.
  short solid = 0;
  short charaType = CharaTypeNone;
  // The index counts within the same case's list, and -1 means that nobody holds the body.
  int heldBy = -1;  // index of the holder
  short holdType = 0;
};

// The null pictures do no harm here, because OrderOf only asks for the order and never draws these
// bodies.
Back* makeBody(const Body& b, int index) {
  auto* c = new Back(nullptr, nullptr, nullptr, nullptr, index, 0, 0, 0, 0, BackDrawSprite, b.x, b.y, b.z, b.width,
                     b.depth, b.height);
  c->status->solid = b.solid;
  c->status->charaType = b.charaType;
  c->status->holdType = b.holdType;
  return c;
}

class Hud : public HarnessTest {
 protected:
  CScreenStage& S() { return *h->screen; }

  // Replaces the stage's characters by the given bodies and returns the order as indexes into that
  // list, the first drawn first. A later entry therefore covers an earlier one.
  std::vector<int> OrderOf(const std::vector<Body>& bodies) {
    // The links are cut in a pass of their own before the first delete, so that no hold sphere
    // still names a holder while the characters go one by one.
    for (Chara* c : S().charas)
      if (c->holdSphere) c->holdSphere->taker = nullptr;
    for (Chara* c : S().charas) delete c;
    S().charas.clear();
    for (std::size_t i = 0; i < bodies.size(); ++i) S().charas.push_back(makeBody(bodies[i], static_cast<int>(i)));
    // Holding needs a second pass because a body may be held by one further down the list, as body
    // 0 is by body 2 in the "holder of a holder" case.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      if (bodies[i].heldBy < 0) continue;
      Chara* held = S().charas[i];
      held->holdSphere = new HoldSphere(held->status);
      held->holdSphere->taker = S().charas[static_cast<std::size_t>(bodies[i].heldBy)]->status;
    }
    S().BuildDrawOrder();
    return S().drawOrder;
  }

  // The camera puts the fighters' middle at screen x 320, as play would.
  void Frame() {
    // With fighters at x 200 and 400 the middle is 300, so the camera is 20 and they appear at 220
    // and 420. Without fighters the camera stays at 0, which also avoids dividing by zero.
    double sum = 0;
    for (Human* f : h->fighters) sum += f->status->x;
    S().cameraX = h->fighters.empty() ? 0 : 320 - sum / static_cast<double>(h->fighters.size());
    // The tests move fighters by hand between frames, so the screen positions have to be worked
    // out again before each drawing.
    for (Chara* c : S().charas) c->status->screenX = c->status->x + S().cameraX;
    if (S().scenery) S().scenery->status->screenX = S().cameraX;
    S().DrawHud();
  }

  // Counts exact matches over the whole picture, so it measures how much of a fighter shows only
  // if nothing else there has the colour of its clothes.
  int Count(std::uint32_t colour) {
    int n = 0;
    for (std::uint32_t p : Picture()) n += p == colour;
    return n;
  }

  Human* Fighter(short side, const unsigned char clothes[3]) {
    harness::FighterSetup setup;
    setup.side = side;
    for (int k = 0; k < 3; ++k) setup.clothes[k] = clothes[k];
    return h->AddFighter(setup);
  }
};

}  // namespace

TEST_F(Hud, DrawingOrderOfSolidsFreeAndHeldCharacters) {
  const Body crate{100, 300, 0, 100, 80, 60, 1};  // reaches back to y 220, top 60
  // Stands within the crate's depth, 220 to 300, and its top at 40 stays under the crate's 60, so
  // it goes behind. The same body 100 high rises above 60 and is drawn after the crate.
  const Body person{140, 250, 0, 20, 8, 40, 0, CharaTypeHuman};
  struct Case {
    const char* name;
    std::vector<Body> bodies;
    std::vector<int> order;
  } cases[] = {
      {"free by depth, ties by index",
       {{0, 300, 0, 20, 8, 40}, {0, 200, 0, 20, 8, 40}, {0, 300, 0, 20, 8, 40}},
       {1, 0, 2}},
      {"inside the crate, lower: behind it", {crate, person}, {1, 0}},
      {"inside the crate, taller: after it", {crate, {140, 250, 0, 20, 8, 100}}, {0, 1}},
      {"behind the crate, which reaches above the feet", {crate, {140, 200, 0, 20, 8, 40}}, {1, 0}},
      {"behind a crate lower than the raised feet", {crate, {140, 200, 80, 20, 8, 40}}, {0, 1}},
      {"overlapping solids: lower top first", {crate, {120, 300, 0, 60, 80, 40, 1}}, {1, 0}},
      {"overlapping solids, equal tops: later first", {crate, {120, 300, 0, 60, 80, 60, 1}}, {1, 0}},
      {"person held with type 4: behind the holder",
       {person, {140, 250, 0, 20, 8, 40, 0, CharaTypeHuman, 0, 4}},
       {1, 0}},
      {"person held with type 1: in front", {person, {140, 250, 0, 20, 8, 40, 0, CharaTypeHuman, 0, 1}}, {0, 1}},
      {"object held with type 50: behind", {person, {140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 0, 50}}, {1, 0}},
      {"object held with type 4: in front", {person, {140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 0, 4}}, {0, 1}},
      {"holder of a holder placed first",
       {{140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 2, 1}, person, {140, 250, 0, 20, 8, 40, 0, CharaTypeHuman, 1, 1}},
       {1, 2, 0}},
      {"a solid of kind 2 is not drawn; what it holds comes last",
       {{140, 250, 0, 20, 8, 40, 2}, {140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 0, 1}, {0, 300, 0, 20, 8, 40}},
       {2, 1}},
      {"two holding each other come last, in their order",
       {{140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 1, 1}, {140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 0, 1}, person},
       {2, 0, 1}},
      {"a chain under a holder left out comes last, by index",
       {{140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 1, 1},
        {140, 250, 0, 20, 8, 40, 0, CharaTypeNone, 2, 1},
        {140, 250, 0, 20, 8, 40, 2},
        person},
       {3, 0, 1}},
  };
  // Whole lists are compared, so a body wrongly left out or drawn twice fails as well as one in
  // the wrong place.
  for (const Case& c : cases) EXPECT_EQ(OrderOf(c.bodies), c.order) << c.name;
  // The unplaced ones keep ascending depth beside an unrelated solid far away.
  EXPECT_EQ(OrderOf({{900, 300, 0, 50, 20, 60, 1}, person, {140, 200, 0, 20, 8, 40}}), (std::vector<int>{0, 2, 1}));
}

TEST_F(Hud, NearerFighterCoversFartherAndHiddenOnesAreNotDrawn) {
  ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
  Human* red = Fighter(1, kRed);
  Human* blue = Fighter(2, kBlue);
  ASSERT_TRUE(red && blue);
  h->Step(1);
  Status& r = *red->status;
  Status& b = *blue->status;
  // With the same x, height and facing the two figures lie over each other, and only the depth y
  // decides which one is seen.
  b.x = r.x;
  b.z = r.z;
  r.facing = b.facing;

  r.inExitZone = true;  // blue alone
  Frame();
  const int blueAlone = Count(Rgb(kBlue));
  // The count is the measure for the comparisons below; a figure of only a few pixels would make
  // the "less than half" check meaningless.
  ASSERT_GT(blueAlone, 50);
  EXPECT_EQ(Count(Rgb(kRed)), 0);
  r.inExitZone = false;

  b.y = r.y - 2;  // red nearer covers blue
  Frame();
  EXPECT_GT(Count(Rgb(kRed)), 50);
  EXPECT_LT(Count(Rgb(kBlue)), blueAlone / 2);

  b.y = r.y + 2;  // blue nearer shows whole
  Frame();
  // Moving blue in depth leaves the camera alone, since that follows x only, so an uncovered blue
  // must give exactly the first count.
  EXPECT_EQ(Count(Rgb(kBlue)), blueAlone);
  Snapshot("hud_depth");

  // Defeated or fallen out: not drawn, but its body box is with F2.
  b.x = r.x + 200;
  // Each flag is tried alone, with the box latch off and then on, and is put back before the next
  // one.
  for (bool Status::*flag : {&Status::defeated, &Status::fellOut}) {
    r.*flag = true;
    for (unsigned char latch : {0, 1}) {
      S().functionKeyLatches[LatchBodyBoxes] = latch;
      Frame();
      EXPECT_EQ(Count(Rgb(kRed)), 0);
      // The expected left edge of the box, probed halfway up. The probe is 3 wide and 4 high
      // around that point, so a pixel of rounding does not matter.
      const int left = static_cast<int>(red->drawX - 2.0 * r.boxX + 1);
      const int middle = static_cast<int>(r.y - r.z - r.boxHeight);
      EXPECT_EQ(Shows(left - 1, middle - 2, 3, 4, 0x7F7F7F), latch == 1);
    }
    r.*flag = false;
  }
}

TEST_F(Hud, WhiteOutAndFlickerBlankTheBandAndTheScenery) {
  ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
  Human* red = Fighter(1, kRed);
  ASSERT_NE(red, nullptr);
  h->Step(1);
  red->status->flashRequest = true;
  Frame();
  EXPECT_EQ(S().whiteOutCount, 19);
  EXPECT_EQ(h->Pixel(5, 390), 0xFFFFFFu);
  EXPECT_EQ(h->Pixel(5, 420), 0x050505u);
  EXPECT_GT(Count(Rgb(kRed)), 50);  // the fighters stay

  // Both the request and its count are cleared, or the white-out would still cover the band while
  // the flicker is tested.
  red->status->flashRequest = false;
  S().whiteOutCount = 0;
  red->status->blinkRequest = true;
  Frame();
  EXPECT_EQ(S().flickerCount, 10);
  EXPECT_FALSE(red->status->blinkRequest);
  // Indexed by flickerCount, with entry 0 unused. The pattern repeats every five counts: 1 and 2
  // are white, 3 to 5 blank, then 6 and 7 white, 8 to 10 blank.
  const std::uint32_t band[11] = {0,        0xFFFFFF, 0xFFFFFF, 0x050505, 0x050505, 0x050505,
                                  0xFFFFFF, 0xFFFFFF, 0x050505, 0x050505, 0x050505};
  for (int count = 1; count <= 10; ++count) {
    // Set before every frame, so each entry is checked against its own count whatever the last
    // frame left there.
    S().flickerCount = count;
    Frame();
    EXPECT_EQ(h->Pixel(5, 390), band[count]) << count;
  }
}

TEST_F(Hud, DamageNumbersShowWithEveryLatchOff) {
  ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
  Human* red = Fighter(1, kRed);
  ASSERT_NE(red, nullptr);
  h->Step(1);
  for (unsigned char& latch : S().functionKeyLatches) latch = 0;
  Frame();
  // No tick runs between this picture and the next, so the added number is the only thing the test
  // changes.
  const std::vector<std::uint32_t> without = Picture();
  auto* number = new DamageChara(red->status, red->damageDC, red->damageMaskDC, red->damageInfo);
  number->value = 37;
  red->damageCharas.push_back(number);  // the fighter owns it
  Frame();
  EXPECT_NE(Picture(), without);
}

TEST_F(Hud, MessageWindowsLiveUntilTheSharedCountdownEnds) {
  ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
  ASSERT_FALSE(S().fonts.empty());
  // Frame in this fixture does not lower the countdowns, so the windows stay until the test itself
  // sets the first one to 0. The second is not touched, which shows that entry 0 alone ends both
  // windows.
  S().countdowns.assign(2, 3);
  S().messageWindows.push_back(new SpeakChara(S().fonts[FontWhite], "あいう", ""));
  S().messageWindows.push_back(new SpeakChara(S().fonts[FontWhite], "えお", ""));
  Frame();
  EXPECT_EQ(S().messageWindows.size(), 2u);
  EXPECT_GT(S().messageWindows[0]->frameCount + S().messageWindows[0]->shownLength1, 0);
  S().countdowns[0] = 0;
  Frame();
  EXPECT_TRUE(S().messageWindows.empty());  // both go in the same frame
}

TEST_F(Hud, MissingStagePictureDrawsNothingAndTheViewIsAtLeast640) {
  ASSERT_TRUE(h->LoadStage(0, 0, true, "Stages/DuelStage0"));
  for (Chara* c : S().charas) delete c;  // the background alone
  S().charas.clear();
  h->objects.clear();
  Frame();
  // Proves that the background reaches this pixel, so that the blank colour expected below really
  // means a missing picture.
  EXPECT_NE(h->Pixel(5, 300), 0x050505u);
  h->layer->pictureDC = nullptr;
  Frame();
  EXPECT_EQ(h->Pixel(5, 300), 0x050505u);
  // After a scenery without a picture comes no scenery at all; both pointers are cleared so that
  // nothing reaches the deleted object.
  delete S().scenery;
  S().scenery = nullptr;
  h->layer = nullptr;
  Frame();
  EXPECT_EQ(h->Pixel(5, 300), 0x050505u);

  // 639 is the last width that is raised to 640, and 0 stands for no picture size at all; a wider
  // picture, such as 1280, keeps its own width.
  for (int width : {0, 320, 639}) {
    S().stageBackInfo.bmWidth = width;
    EXPECT_EQ(S().StageViewWidth(), 640) << width;
  }
  S().stageBackInfo.bmWidth = 1280;
  EXPECT_EQ(S().StageViewWidth(), 1280);
}
