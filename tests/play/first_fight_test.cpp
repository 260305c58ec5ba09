// A new player alone against the first family. The story is started as a player starts
// it (the opening skipped, one player and no companion on the set-up), so the party has a
// new game's values; the first family then stands in the first area beside the player,
// as it does after a wake-up there. Player 1's keys, pressed frame by frame through the
// game's own frame, play a plain fighter: it walks at the nearest enemy (never on purpose
// into a doorway) and punches when it is in reach, nothing else, and answers every
// question of the talk with punch. Most seeds must win the whole battle, henchmen and
// talk, within five minutes of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "story/family.h"
#include "support/body_harness.h"
#include "support/sound_recorder.h"

namespace {

constexpr int kSeeds = 10;
constexpr int kWinsWanted = 7;
constexpr int kFightFrames = 5 * 60 * 60;  // five minutes at sixty frames a second
constexpr int kWalkFrames = 1200;          // the opening and the set-up, with room to spare
constexpr int kFirstFamily = 0;            // the family type the first scenario process brings

// The plain fighter's reach: a punch lands on a body this near, in both directions.
constexpr double kReachX = 44;
constexpr double kReachDepth = 8;
// It stops walking this near, so that it does not walk through its target.
constexpr double kCloseX = 28;
// How far ahead of its feet it looks for a doorway before taking a step.
constexpr double kDoorLookX = 8;
constexpr double kDoorLookDepth = 4;

enum class Outcome { Won, Lost, Undecided };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    default: return "undecided";
  }
}

// Player 1's keyboard as the frame loop feeds it: each frame first loses its edges, then
// the keys wanted down this frame are held and the others let go.
class Keys {
 public:
  explicit Keys(const CScreenStage& s) {
    const std::vector<std::int16_t>& row = s.keyPlace.at(0);
    for (int slot : {KeySlotUp, KeySlotDown, KeySlotLeft, KeySlotRight, KeySlotStart, KeySlotKick, KeySlotPunch})
      codes_[slot] = row.at(static_cast<std::size_t>(slot));
  }
  void Frame(std::initializer_list<int> down) {
    g_pKeyinput->ClearEdges();
    for (int slot = 0; slot < KeySlotCount; ++slot) {
      if (codes_[slot] < 0) continue;
      const bool want = std::find(down.begin(), down.end(), slot) != down.end();
      if (want != (g_pKeyinput->KeyboardInput(codes_[slot], InputHold) != 0)) g_pKeyinput->ToggleKey(codes_[slot]);
    }
  }

 private:
  int codes_[KeySlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The opening skipped with Start (held through the storyteller's card, which a held key
// sends away, then tapped), then the set-up: one player, no companion, the first party
// column, co-operative play, "ＯＫ". True once play runs.
bool StartNewStory(CScreenStage& s, Keys& keys) {
  s.screenMode = ScreenModeOpening;
  s.firstFrame = 1;
  s.step = 0;
  for (int frame = 0; frame < kWalkFrames; ++frame) {
    if (s.screenMode == ScreenModePlay) return true;
    if (s.screenMode == ScreenModeOpening) {
      const bool card = s.step == 0 && s.sequenceCount < 20;
      keys.Frame(card || frame % 4 == 0 ? std::initializer_list<int>{KeySlotStart} : std::initializer_list<int>{});
    } else if (s.screenMode == ScreenModeGameModeSetup && frame % 4 == 0) {
      const auto page = std::find(std::begin(s.wizardSteps), std::end(s.wizardSteps), 0) - std::begin(s.wizardSteps);
      const bool left = page != 2 && s.subCursor > 0;
      keys.Frame({left ? KeySlotLeft : KeySlotPunch});
    } else {
      keys.Frame({});
    }
    s.Update();
  }
  return false;
}

Family* FirstFamily(const CScreenStage& s) {
  for (Family* f : s.families)
    if (f->id == kFirstFamily) return f;
  return nullptr;
}

Chara* PlayerOne(const CScreenStage& s) {
  for (Chara* c : s.charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

// The enemy fighting nearest to `me`; leaving does not count, and one standing by only
// when nobody fights (the player walks up to it, so that its talk can start).
const Status* NearestEnemy(const CScreenStage& s, const Status& me) {
  const Status* best = nullptr;
  double bestDistance = 0;
  for (bool standingBy : {false, true}) {
    for (const Chara* c : s.charas) {
      const Status& e = *c->status;
      if (e.side >= 0 || e.charaType != CharaTypeHuman || e.defeated || e.suspended || e.neutral != standingBy)
        continue;
      const double d = std::abs(e.x - me.x) + 2 * std::abs(e.y - me.y);
      if (!best || d < bestDistance) best = &e, bestDistance = d;
    }
    if (best) return best;
  }
  return nullptr;
}

// The stage's doorways (its exits to other areas and its facility entrances) as boxes on
// the ground, in the fighters' coordinates: columns are 16 wide from the stage's outside
// left column, rows 4 deep up to the near edge at 410.
struct Doorway {
  double left, right, far, near;
};

std::vector<Doorway> Doorways(const Stage& st) {
  std::vector<Doorway> out;
  const auto add = [&](int col1, int row1, int col2, int row2) {
    out.push_back({(col1 - st.outsideLeft) * 16.0, (col2 - st.outsideLeft + 1) * 16.0,
                   410 - (st.mapDepth - row1 + 1) * 4.0, 410 - (st.mapDepth - row2) * 4.0});
  };
  for (std::size_t i = 0; i < st.areaChangeType.size(); ++i)
    add(st.areaChangeCol1[i], st.areaChangeRow1[i], st.areaChangeCol2[i], st.areaChangeRow2[i]);
  for (std::size_t i = 0; i < st.shopType.size(); ++i)
    add(st.shopCol1[i], st.shopRow1[i], st.shopCol2[i], st.shopRow2[i]);
  return out;
}

// True when a step of (dx, dy) would bring the fighter's feet onto a doorway: a player
// chasing an enemy does not walk into a door on purpose, so it leaves that key alone.
bool StepsIntoDoorway(const CScreenStage& s, const Status& st, double dx, double dy) {
  if (!s.stage) return false;
  const double left = st.x + dx;
  const double right = st.x + dx + 2.0 * st.footWidth;
  const double y = st.y + dy;
  for (const Doorway& d : Doorways(*s.stage))
    if (left <= d.right + 0.1 && right >= d.left - 0.1 && y >= d.far - 0.1 && y <= d.near + 0.1) return true;
  return false;
}

// One frame of the plain player: outside play (the talk, the offer) punch answers; in play
// it walks at the nearest enemy and punches, a press every other frame, once in reach.
void PlainPlayerFrame(const CScreenStage& s, Keys& keys, int frame) {
  const bool tap = frame % 2 == 0;
  const Chara* me = s.screenMode == ScreenModePlay ? PlayerOne(s) : nullptr;
  const Status* target = me ? NearestEnemy(s, *me->status) : nullptr;
  if (!me) {
    // The family's talk and offer are answered with punch; any other screen (a door walked
    // into on the way) is left with kick.
    const bool talk = s.screenMode == ScreenModeEventTalk || s.screenMode == ScreenModeEventChoice;
    const int key = talk ? KeySlotPunch : KeySlotKick;
    keys.Frame(s.screenMode != ScreenModePlay && frame % 8 == 0 ? std::initializer_list<int>{key}
                                                                : std::initializer_list<int>{});
    return;
  }
  if (!target) {
    keys.Frame({});
    return;
  }
  const Status& st = *me->status;
  const double dx = target->x - st.x;
  const double dy = target->y - st.y;
  const int toward = dx > 0 ? KeySlotRight : KeySlotLeft;
  const bool facing = (dx > 0) == (st.facing == 1);
  const bool inReach = std::abs(dx) <= kReachX && std::abs(dy) <= kReachDepth;
  std::vector<int> down;
  const double stepX = dx > 0 ? kDoorLookX : -kDoorLookX;
  const double stepY = dy > 0 ? kDoorLookDepth : -kDoorLookDepth;
  if ((std::abs(dx) > kCloseX || !facing) && !StepsIntoDoorway(s, st, stepX, 0)) down.push_back(toward);
  if (std::abs(dy) > kReachDepth / 2 && !StepsIntoDoorway(s, st, 0, stepY))
    down.push_back(dy > 0 ? KeySlotDown : KeySlotUp);
  if (inReach && facing && tap) down.push_back(KeySlotPunch);
  switch (down.size()) {
    case 0: keys.Frame({}); break;
    case 1: keys.Frame({down[0]}); break;
    case 2: keys.Frame({down[0], down[1]}); break;
    default: keys.Frame({down[0], down[1], down[2]}); break;
  }
}

// A frame of fighting only: the henchmen's round, with no line up. The overlay's drawing
// lets lines go and opens the family's talk, so from the family's battle on every frame is
// drawn; before it a frame may leave the picture out (the fighters' bubbles and notices
// wait for the next drawn frame).
bool OnlyFighting(const CScreenStage& s) {
  return s.screenMode == ScreenModePlay && !s.familyBattle && s.messageWindows.empty() && s.talkLines.empty();
}

// The frame of Update in play, less the picture: the random step, the pads, the message
// countdowns and the play tick.
void UndrawnPlayFrame(CScreenStage& s) {
  plat::Rand();
  s.FillPads();
  for (int& c : s.countdowns)
    if (c > 0) --c;
  g_routePlannedThisFrame = false;
  s.RunPlay();
}

struct Result {
  Outcome outcome = Outcome::Undecided;
  int frames = 0;
  std::string state;  // where an undecided fight stood
};

// Where the fight stands: henchmen come so far, enemies on the field, the battle's state.
std::string FightState(const CScreenStage& s) {
  std::string out = "henchmen " + std::to_string(s.fieldedMembers.size()) + ", battle " +
                    std::to_string(s.familyBattle) + ", mode " + std::to_string(s.screenMode) + ", enemies";
  for (const Chara* c : s.charas) {
    const Status& e = *c->status;
    if (e.side >= 0 || e.charaType != CharaTypeHuman) continue;
    out += " (" + std::to_string(static_cast<int>(e.x)) + " " + std::to_string(static_cast<int>(e.y)) + " " +
           std::to_string(static_cast<int>(e.z)) + " life " + std::to_string(e.life) + (e.neutral ? " by" : "") + ")";
  }
  if (const Chara* me = PlayerOne(s))
    out += ", player (" + std::to_string(static_cast<int>(me->status->x)) + " " +
           std::to_string(static_cast<int>(me->status->y)) + " " + std::to_string(static_cast<int>(me->status->z)) +
           " life " + std::to_string(me->status->life) + ")";
  return out;
}

Result FightFirstFamily(int seed) {
  Result r;
  harness::SoundRecorder sound;  // a sound device, so that music has a buffer to play
  harness::BodyHarness h;
  CScreenStage& s = *h.screen;
  g_pKeyinput = new Keyinput(0);
  plat::SeedRand(static_cast<unsigned>(seed));
  Keys keys(s);
  EXPECT_TRUE(StartNewStory(s, keys)) << "seed " << seed << ": the new story did not reach play";
  Family* first = FirstFamily(s);
  EXPECT_NE(first, nullptr) << "seed " << seed;
  if (s.screenMode == ScreenModePlay && first) {
    EXPECT_EQ(s.playerNum, 1);
    first->stage = s.stageNo;
    first->area = s.areaNo;
    for (; r.frames < kFightFrames; ++r.frames) {
      if (!FirstFamily(s)) {
        r.outcome = Outcome::Won;
        break;
      }
      if (s.loseState || s.fightOver) {
        r.outcome = Outcome::Lost;
        break;
      }
      PlainPlayerFrame(s, keys, r.frames);
      if (OnlyFighting(s))
        UndrawnPlayFrame(s);
      else
        s.Update();
    }
  }
  if (r.outcome == Outcome::Undecided) r.state = FightState(s);
  // Controllers go before their characters, the party's too; the harness frees what
  // `charas` holds, the screen the party members not on the stage.
  std::set<COMAction*> controllers(s.comActions.begin(), s.comActions.end());
  controllers.insert(s.partyComActions.begin(), s.partyComActions.end());
  for (COMAction* c : controllers) delete c;
  s.comActions.clear();
  s.partyComActions.clear();
  auto& party = s.partyCharas;
  party.erase(std::remove_if(party.begin(), party.end(),
                             [&](Chara* c) { return std::count(s.charas.begin(), s.charas.end(), c) > 0; }),
              party.end());
  delete g_pKeyinput;
  g_pKeyinput = nullptr;
  g_duelActive = 0;
  return r;
}

TEST(FirstFight, APlainFighterAloneBeatsTheFirstFamilyInMostSeeds) {
  int wins = 0;
  std::string record;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const Result r = FightFirstFamily(seed);
    wins += r.outcome == Outcome::Won;
    std::cout << "seed " << seed << ": " << Name(r.outcome) << " after " << r.frames << " frames " << r.state
              << std::endl;
    record += "seed " + std::to_string(seed) + ": " + Name(r.outcome) + " after " + std::to_string(r.frames) +
              " frames " + r.state + "\n";
  }
  RecordProperty("wins", wins);
  EXPECT_GE(wins, kWinsWanted) << record;
}

}  // namespace
