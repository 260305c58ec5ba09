// Strikes among techniques 58 to 87: the tornado punch and its iron-knuckle form, the
// single dash strikes, and the three whose second half follows a blow that connected.
#include "chara/human.h"
#include "chara/human_technique_58_87.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/audio.h"

namespace Technique58to87 {
namespace {

// The closing rows of a strike: another move may cut in at 3, the follow-up flag at 1,
// and the end clears what boxes are left.
void closeStrike(Human& h, bool& followUp, bool turnAtEnd) {
  Status& s = *h.status;
  if (s.count == 3) {
    s.followUpReady = true;
  } else if (s.count == 1) {
    followUp = true;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    if (turnAtEnd) Turn(s);
    ClearAll(h);
  }
}

// The iron knuckles' grip between the strikes of the tornado punch.
short knuckleGrip(int count, short grip) {
  switch (count) {
    case 54:
    case 42: return 128;
    case 45: return TakeCarry;
    case 39: return 42;
    case 33: return 129;
    case 24: return 131;
    default: return count <= 0 ? TakeCarry : grip;
  }
}

// とるねーどぱんち; with the iron knuckles (-160) the grip follows the spin.
void tornadoFrame(Human& h) {
  Status& s = *h.status;
  bool knuckles = s.attackType < 0;
  switch (s.count) {
    case 57:
      TimelineGuard(h, 6);
      if (knuckles) s.takeType = TakeCarry;
      break;
    case 51:
      if (knuckles) s.takeType = 42;
      s.runTime = 4;
      TimelineHit(h);
      break;
    case 30:
      TimelineClearHits(h);
      TimelineHit(h);
      if (knuckles) s.takeType = 130;
      TimelineSound(h, SoundSpecial07);
      break;
    default:
      if (knuckles) s.takeType = knuckleGrip(s.count, s.takeType);
      closeStrike(h, s.punchFollowUp, false);
      break;
  }
}

// きこうは, らりあっと, みけんづき and ひーとたっくる: one zone, one box.
void singleStrikeFrame(Human& h) {
  Status& s = *h.status;
  bool glance = s.attackType == AttackTechniqueBase + 81;  // みけんづき is quicker and brakes less
  int guardAt = glance ? 12 : 18;
  int hitAt = glance ? 6 : 12;
  if (s.count == guardAt) {
    TimelineGuard(h, 6);
  } else if (s.count == hitAt) {
    TimelineHit(h);
    if (glance) s.runTime = 2;
  } else if (s.count == 4 && !glance) {
    s.runTime = 4;
  } else {
    closeStrike(h, s.punchFollowUp, false);
  }
}

// The second half begins in the frame after the blow connects: the box goes, the count
// starts again and the chain closes until its own row 3.
void beginSecondHalf(Human& h, int count) {
  if (h.hitSpheres.empty()) return;
  TimelineClearHits(h);
  h.status->count = count;
  h.status->followUpReady = false;
}

// Ｊ・するー: once it connects the fighter turns and carries on through the opponent.
void throughFrame(Human& h) {
  Status& s = *h.status;
  if (s.attackLanded) {
    beginSecondHalf(h, 24);
    if (s.count == 18) {
      s.runTime = 1;
      Turn(s);
    } else if (s.count == 3) {
      s.followUpReady = true;
    } else if (s.count <= 0) {
      s.attackType = AttackNone;
      s.punchFollowUp = true;
      Turn(s);
      TimelineClearGuards(h);
    }
    return;
  }
  if (s.count == 12) {
    TimelineGuard(h, 6);
  } else if (s.count == 6) {
    TimelineHit(h);
  } else if (s.count == 4) {
    s.runTime = 4;
  } else if (s.count == 3) {
    s.followUpReady = true;
  } else if (s.count <= 0) {
    s.attackType = AttackNone;
    s.punchFollowUp = true;
    ClearAll(h);
  }
}

// うしろまわしげり (turns its back to kick, and back at the end) and ちゃぶだいがえし.
void secondHalfFrame(Human& h) {
  Status& s = *h.status;
  bool backKick = s.attackType == AttackTechniqueBase + 79;
  bool& followUp = backKick ? s.kickFollowUp : s.punchFollowUp;
  if (s.attackLanded) {
    beginSecondHalf(h, backKick ? 28 : 24);
    if (s.count == 14) {
      s.runTime = 4;
    } else {
      closeStrike(h, followUp, backKick);
    }
    return;
  }
  if (s.count == 14 && !backKick) {
    TimelineGuard(h, 8);
  } else if (s.count == 12 && backKick) {
    Turn(s);
    TimelineGuard(h, 6);
  } else if (s.count == 6) {
    TimelineHit(h);
  } else if (s.count == 4) {
    s.runTime = 4;
  } else {
    closeStrike(h, followUp, backKick);
  }
}
}  // namespace

bool StrikeFrame(Human& h) {
  switch (h.status->attackType) {
    case AttackTechniqueBase + 60:
    case -(AttackTechniqueBase + 60): tornadoFrame(h); return true;
    case AttackTechniqueBase + 68: throughFrame(h); return true;
    case AttackTechniqueBase + 77:
    case AttackTechniqueBase + 78:
    case AttackTechniqueBase + 81:
    case AttackTechniqueBase + 82: singleStrikeFrame(h); return true;
    case AttackTechniqueBase + 79:
    case AttackTechniqueBase + 85: secondHalfFrame(h); return true;
    default: return false;
  }
}
}  // namespace Technique58to87
