// What a landed blow does: poison, life, spirit, drain, the credit for a defeat and
// learning by use, then the thorns that hurt the attacker back.
#include <algorithm>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "sphere/hit_damage.h"
#include "sphere/hit_rules.h"

namespace HitDamage {
namespace {
constexpr int kPoisonOdds = 8;

// Counters moved by the blow itself, outside a duel.
void learnFromBlow(Status& o, Status& t) {
  constexpr int kLariat = 152;
  constexpr int kLariatTaken = 5;
  constexpr int kTripleStrike = 155;
  constexpr int kTripleStrikeDamage = 500;
  if (t.side < 0 && o.attackType == AttackTechniqueBase + 28 && o.side > 0) {
    short* taken = SpecialPoint(t, 8);
    if (taken) *taken = ClampShort(*taken + 1);
    if (taken && *taken >= kLariatTaken && !HitRules::HasLearned(o, kLariat)) HitRules::LearnTechnique(o, kLariat);
  }
  if (o.side > 0 && !HitRules::HasLearned(o, kTripleStrike) && g_techniqueLearnTimer > 0) {
    short* dealt = SpecialPoint(o, 11);
    if (!dealt) return;
    if (o.attackType == AttackTechniqueBase + 11)
      *dealt = ClampShort(*dealt + static_cast<long long>(RealToInt(t.damage)));
    if (*dealt >= kTripleStrikeDamage) HitRules::LearnTechnique(o, kTripleStrike);
  }
}

// どれいんすきる: the life that spirit bought back goes to the drainer's spirit.
void drain(Status& s, int bought) {
  int spirit = s.spirit + bought;
  if (SureBoost(s)) spirit += bought;
  s.spirit = ClampShort(std::min(spirit, static_cast<int>(s.spiritMax)));
}

// t has just been defeated by o's blow (o's thrower h, if any, shares the credit).
void creditDefeat(Status& o, Status& t) {
  Status* h = o.holdStatus;
  if (!g_duelActive) {
    if (t.side < 0) {
      int credit = HitRules::DefeatCredit(t);
      Status* earner = o.side > 0 && !h ? &o : (o.charaType >= 1 && h && h->side > 0 ? h : nullptr);
      if (earner) {
        earner->experience += credit;
        HitRules::NoteLowestDifficulty();
      }
      LearnByDefeat(o, t);
    }
  } else if (o.charaType == CharaTypeHuman && !h) {
    HitRules::AwardDuelDefeat(o);
  } else if (o.charaType >= 1 && h && h->charaType == CharaTypeHuman) {
    HitRules::AwardDuelDefeat(*h);
  }
  if (o.skillMaster) HitRules::CopyTechniques(o, t);
  if (o.charaType >= 1 && h && h->skillMaster) HitRules::CopyTechniques(*h, t);
}
}  // namespace

void ApplyLanded(Status& o, Status& t, double power) {
  Status* h = o.holdStatus;
  if (t.charaType == CharaTypeHuman && !t.invulnerable && (t.life > 0 || t.spirit > 0)) {
    // 1-2. Poison may seep in; then the blow comes off life.
    if (o.skillPoison || o.thrownPoison) {
      int roll = plat::RandBelow(kPoisonOdds);
      if (SureBoost(t)) roll = 0;
      if (roll == 0) {
        t.poisoned = true;
        t.spirit = RealToShort(t.spirit * 0.9);
      }
    }
    t.life = ClampShort(static_cast<long long>(t.life) - RealToInt(power));
    if (!g_duelActive) learnFromBlow(o, t);
    // 3-4. Spirit buys back what life lost below 0; a drainer drinks it.
    if (t.life <= 0) {
      int bought = HitRules::SpiritRule(t);
      if (o.skillDrain && !h) {
        drain(o, bought);
      } else if (o.charaType >= 1 && h && h->skillDrain) {
        drain(*h, bought);
      }
      if (t.life == 0 && t.spirit == 0) creditDefeat(o, t);
    }
  }
  // 5. とげとげすきる hurts whoever struck, even a thrown object.
  if (t.skillThorns) {
    o.damage = 1.0;
    if (!o.invulnerable && o.life > 0) o.life = ClampShort(o.life - 1);
  }
}
}  // namespace HitDamage
