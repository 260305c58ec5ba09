// A story party at the home base for the two selection screens: the change fixture's
// members and records, the menu music playing, and frames driven by one pad's presses.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "engine/sound.h"
#include "screens/setup/change_fixture.h"
#include "sphere/hold_sphere.h"

namespace partytest {

class PartyScreenTest : public changetest::ChangeScreenTest {
 protected:
  void SetUp() override {
    changetest::ChangeScreenTest::SetUp();
    delete screen->music;
    screen->music = new Sound("Bgms/Menu.wav", "Bgms/Menu.txt");
  }

  // Opens a screen as the home base's menu does and runs its first frame.
  void Open(void (CScreenStage::*run)(), int mode) {
    screen->screenMode = mode;
    screen->justOpened = 1;
    Frame(run);
  }
  // One frame with presses on pad `pad`: 'A' punch, 'B' kick, 'S' Start, 'L'/'R'/'U'/'D'
  // the directions, '.' nothing. Gives the cursor sounds started.
  int Press(void (CScreenStage::*run)(), char key, int pad = 0) {
    return Frame(run, [&] {
      Inputconvert& p = Pad(pad);
      if (key == 'A') p.punchPush = 1;
      if (key == 'B') p.kickPush = 1;
      if (key == 'S') p.startPush = 1;
      if (key == 'L') p.xPush = -1;
      if (key == 'R') p.xPush = 1;
      if (key == 'U') p.yPush = -1;
      if (key == 'D') p.yPush = 1;
    });
  }
  // Runs frames without presses until the screen leaves for the home base; gives the count.
  int RunUntilHome(void (CScreenStage::*run)(), int limit = 1000) {
    int frames = 0;
    while (screen->screenMode != ScreenModeFacility && frames < limit) {
      Frame(run);
      ++frames;
    }
    return frames;
  }

  // A loose object of `kind` on the stage, held by `holder` when given.
  Weapon* AddObject(short kind, Status* holder = nullptr) {
    Weapon* w = WeaponCreate(*screen, 15, kind, 0, 0, 0);
    EXPECT_NE(w, nullptr);
    screen->charas.push_back(w);
    if (holder) Hold(*holder, *w);
    return w;
  }
  // `holder` carries `held` as the pick-up leaves it.
  static void Hold(Status& holder, Chara& held) {
    holder.takeStatus = held.status;
    holder.carryType = held.status->charaType;
    holder.takeType = 2;
    held.status->holdStatus = &holder;
    held.status->hitType = HitCarried;
    if (!held.holdSphere) held.holdSphere = new HoldSphere(held.status);
    held.holdSphere->taker = &holder;
  }

  // The home base's return: mode, step, figure states and the map music.
  void ExpectHome() {
    EXPECT_EQ(screen->screenMode, ScreenModeFacility);
    EXPECT_EQ(screen->step, 1);
    EXPECT_EQ(screen->justOpened, 1);
    EXPECT_EQ(screen->operatingPlayer, 0);
    EXPECT_TRUE(screen->slotChoices.empty());
    EXPECT_TRUE(screen->slotFigureX.empty());
    EXPECT_EQ(screen->memberGestures,
              std::vector<int>(static_cast<std::size_t>(screen->playerNum + screen->comNum), 0));
    EXPECT_EQ(screen->pathBuffer, "Bgms/Map.wav");
    EXPECT_EQ(screen->pathBuffer2, "Bgms/Map.txt");
  }
};

}  // namespace partytest
