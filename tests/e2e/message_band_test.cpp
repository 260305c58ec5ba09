// The message band at the bottom of the screen (y 400-479) shows the spoken lines only: on
// every stage a versus match can be fought on, a seeded match of eight computer fighters is
// built by the screen's own match build, its fighters and one loose object of every kind are
// put on the ground nearest the viewer (the long spear lying toward the viewer reaches
// furthest), and a few frames of play later no pixel of the band shows anything but its dark
// ground or the text of a message.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_create.h"
#include "e2e_harness.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "support/versus_match.h"
#include "text/string_chara.h"

namespace hl = plat::headless;

namespace {

constexpr int kBandTop = 400;
constexpr std::uint32_t kBandGround = 0x050505;
// Every message of the match is drawn in this colour, which nothing else on the screen has.
constexpr std::uint32_t kTextColour = 0x0AF00A;
// Frames looked at on each stage after its fighters and objects are put at the front.
constexpr int kFramesPerStage = 6;

const short kObjectKinds[] = {WeaponDoorPlank, WeaponBucket,      WeaponStump,     WeaponRock,
                              WeaponCart,      WeaponPebble,      WeaponLongSword, WeaponBambooSpear,
                              WeaponIronDart,  WeaponChainWeight, WeaponBomb,      WeaponFirework};

// The open cell nearest the viewer in column c: its row, or -1 when the column has none that
// is level and dry.
int FrontRow(const Stage& st, int c) {
  for (int r = st.mapDepth - 1; r >= 0; --r) {
    const auto row = static_cast<std::size_t>(r), col = static_cast<std::size_t>(c);
    if (st.heightMap[row][col] >= OutsideHeight) continue;
    return st.slopeMap[row][col] == 0 && FloorValue(st.floorMap[row][col]) == 0 ? r : -1;
  }
  return -1;
}

// Puts a character on the near edge of the front row of the nearest usable column to c.
bool PutAtFront(const Stage& st, Status& s, int c) {
  for (int d = 0; d < st.mapWidth; ++d) {
    const int col = (c + d) % st.mapWidth, r = FrontRow(st, col);
    if (r < 0) continue;
    s.x = (col - st.outsideLeft) * 16.0 + 8;
    s.y = 406 - (st.mapDepth - 1 - r) * 4.0;
    s.z = s.topographyZ = 2.0 * st.heightMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
    s.moveX = s.moveY = s.moveZ = 0;
    return true;
  }
  return false;
}

// The match's fighters, then one object of each kind, spread along the front row.
void MoveEveryoneToTheFront(CScreenStage& s) {
  const Stage& st = *s.stage;
  int k = 0;
  for (Chara* c : s.charas)
    if (c->status->charaType == CharaTypeHuman) PutAtFront(st, *c->status, 2 + 5 * k++);
  for (short kind : kObjectKinds) {
    Weapon* w = WeaponCreate(s, static_cast<int>(s.charas.size()), kind, 0, 0, 0);
    if (!w) continue;
    s.charas.push_back(w);
    w->EnterStage(st.mapWidth, st.mapDepth);
    w->status->outsideLeft = st.outsideLeft;
    PutAtFront(st, *w->status, 4 + 3 * (kind % 16));
  }
}

// A bomb or firework whose fuse has burnt down is drawn as its burst, which spreads further
// than any object lies (36 pixels in front of the bomb); the frames of a burst are not looked at.
bool Bursting(const CScreenStage& s) {
  for (const Chara* c : s.charas) {
    const Status& st = *c->status;
    if ((st.charaType == WeaponBomb || st.charaType == WeaponFirework) && st.fuseLit() && st.regenTimer <= 0)
      return true;
  }
  return false;
}

struct Intruder {
  int x = -1, y = -1;
  std::uint32_t colour = 0;
  int count = 0;
};

Intruder InTheBand(const hl::Frame& f) {
  Intruder out;
  for (int y = kBandTop; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const std::uint32_t p = f.at(x, y) & 0xFFFFFFu;
      if (p == kBandGround || p == kTextColour) continue;
      if (out.count++ == 0) out = {x, y, p, 1};
    }
  return out;
}

}  // namespace

TEST(MessageBand, NoFighterOrObjectIsDrawnIntoTheMessageBandOnAnyVersusStage) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_message_band", e2e::SystemText(1, 0));
  hl::reset();
  int stages = 0, next = 0, startFrame = 0, looked = 0, faulted = -1;
  std::string where;
  std::vector<std::string> faults;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s || frame < 10) return;
    if (stages == 0) {
      stages = static_cast<int>(s->countryNames.size());
      const int areas = std::accumulate(s->areaCounts.begin(), s->areaCounts.end(), 0);
      if (stages <= areas) return hl::RequestClose();
    }
    // The picture of the frame before, while a match runs.
    if (startFrame > 0 && frame > startFrame) {
      const hl::Frame* f = hl::lastFrame();
      const Intruder in = f && !Bursting(*s) ? InTheBand(*f) : Intruder{};
      ++looked;
      // The first frame that shows one, once for each stage.
      if (in.count > 0 && faulted != next) {
        faulted = next;
        const std::string name = "band_" + std::to_string(next - 1) + ".png";
        hl::writePng(*f, (folder.dir() / name).string());
        faults.push_back(where + ", frame " + std::to_string(frame - startFrame) + ": " + std::to_string(in.count) +
                         " pixels, the first at (" + std::to_string(in.x) + ", " + std::to_string(in.y) + "), see " +
                         name);
      }
      if (frame < startFrame + kFramesPerStage) return;
    }
    if (next == stages) return hl::RequestClose();
    // The next stage: a seeded match of eight computer fighters, started at once.
    DropStageCharacters(*s);
    plat::SeedRand(next + 1);
    const int areas = std::accumulate(s->areaCounts.begin(), s->areaCounts.end(), 0);
    if (!harness::StartVersusBattle(*s, next - areas, {0, 1, 2, 3, 4, 5, 6, 7}, 0)) {
      faults.push_back("stage entry " + std::to_string(next) + " builds no match");
      return hl::RequestClose();
    }
    where = (s->duelStageIsDuel ? "duel stage " : "story stage " + std::to_string(s->stageNo) + " area ") +
            std::to_string(s->duelStageIsDuel ? s->stageNo : s->areaNo);
    s->duelCountdown = 0;
    *s->fieldFonts.at(s->stage->fieldType) = StringChara(kTextColour >> 16, kTextColour >> 8 & 0xFF, kTextColour & 0xFF,
                                                         &s->glyphSheetDC, &s->glyphMaskDC, &s->glyphSheetInfo);
    MoveEveryoneToTheFront(*s);
    startFrame = frame;
    ++next;
  });
  EXPECT_EQ(result, 0);
  EXPECT_GE(stages, 18);
  EXPECT_EQ(next, stages);
  EXPECT_GE(looked, stages * (kFramesPerStage - 1));
  for (const std::string& f : faults) ADD_FAILURE() << f;
}
