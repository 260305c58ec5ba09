// Techniques 58 to 87 done with what the fighter holds: the dribble, the kicks and throws
// that send the held thing flying, and the wheel that hurls a held person.
#include "chara/human.h"
#include "chara/human_technique_58_87.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace Technique58to87 {
namespace {
constexpr int kSmallWeapon = 10;  // carryTypes above this are small weapons

// ひっさつどりぶる: bounces the held thing on the dash, turning six times, three strikes.
void dribbleFrame(Human& h) {
  Status& s = *h.status;
  // The strikes turn, bounce the thing and begin a fresh box.
  auto strike = [&] {
    s.takeType = 187;
    Turn(s);
    TimelineClearHits(h);
    TimelineHit(h);
  };
  switch (s.count) {
    case 60:
      TimelineGuard(h, 4);
      s.takeType = 187;
      break;
    case 56:
      TimelineHit(h);
      s.takeType = 57;
      break;
    case 52:
    case 36:
    case 20: Turn(s); break;
    case 48:
    case 32:
    case 16: s.takeType = 187; break;
    case 44:
    case 28: strike(); break;
    case 40:
    case 24: s.takeType = 57; break;
    case 12:
      s.runTime = 4;
      strike();
      break;
    case 3: s.followUpReady = true; break;
    case 1: s.weaponFollowUp = true; break;
    default:
      if (s.count > 0) break;
      s.attackType = AttackNone;
      s.takeType = TakeCarry;
      ClearAll(h);
      break;
  }
}

// The last rows of a kick or throw of the held thing: the release at 8, the end at 0.
void releaseRows(Human& h, short release) {
  Status& s = *h.status;
  if (s.count == 8) {
    s.runTime = 4;
    s.takeType = release;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    TimelineClearGuards(h);
  }
}

// The kicks of the held thing (61-64): the released thing is the attack, so no box is made.
short kickRelease(short attackType) {
  switch (attackType) {
    case AttackTechniqueBase + 61: return 135;
    case AttackTechniqueBase + 62: return 82;
    case AttackTechniqueBase + 63: return 88;
    default: return 89;  // 164: it flies at the aim point asked for at the start
  }
}

void kickFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 16:
      if (s.attackType == AttackTechniqueBase + 64) {
        ClearAim(s);
        s.aimRequest = true;
      }
      TimelineGuard(h, 8);
      s.takeType = 80;
      break;
    case 12: s.takeType = 81; break;
    default: releaseRows(h, kickRelease(s.attackType)); break;
  }
}

// ぶれーどしゅーと (66) and じゃいあんと (83): a small weapon is drawn back once more first.
void throwFrame(Human& h) {
  Status& s = *h.status;
  bool blade = s.attackType == AttackTechniqueBase + 66;
  switch (s.count) {
    case 16:
      if (!blade) TimelineGuard(h, 8);
      s.takeType = 3;
      break;
    case 15:
      if (blade) TimelineGuard(h, 8);
      break;
    case 12:
      if (s.carryType > kSmallWeapon) s.takeType = 20;
      break;
    default: releaseRows(h, blade ? 134 : 87); break;
  }
}

// じごくぐるま: two turns of the held person, then it is thrown.
void wheelFrame(Human& h) {
  Status& s = *h.status;
  switch (s.count) {
    case 72:
      TimelineGuard(h, 4);
      s.takeType = 99;
      break;
    case 68: TimelineHit(h); break;
    case 67:
    case 47: s.takeType = 100; break;
    case 62: s.takeType = 101; break;
    case 57:
    case 37: s.takeType = 102; break;
    case 52: s.takeType = 99; break;
    case 42:
      s.takeType = 101;
      s.runTime = 1;
      break;
    case 32:
      s.takeType = TakeWheelRelease;
      ClearAll(h);
      TimelineSound(h, SoundWeapon01);
      break;
    case 3: s.followUpReady = true; break;
    case 1: s.weaponFollowUp = true; break;
    default:
      if (s.count > 0) break;
      s.attackType = AttackNone;
      s.takeType = TakeNone;
      h.SetMoveState(MoveLand);
      break;
  }
}
}  // namespace

bool CarryFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 58: dribbleFrame(h); return true;
    case AttackTechniqueBase + 61:
    case AttackTechniqueBase + 62:
    case AttackTechniqueBase + 63:
    case AttackTechniqueBase + 64: kickFrame(h); return true;
    case AttackTechniqueBase + 66:
    case AttackTechniqueBase + 83: throwFrame(h); return true;
    case AttackTechniqueBase + 69: wheelFrame(h); return true;
    default: return false;
  }
}
}  // namespace Technique58to87
