// Worn gear: the stat gear by price tier, the special gear with its ability flags and the
// boost gear. Every stat bonus is multiplied by the gear multiplier of the call.
#include <string>

#include "chara/status.h"
#include "story/item_bonus.h"
#include "story/item_list.h"

namespace {

// One row per special kind. The stat is an index for ItemStat, and the flag is a pointer to a
// member of Status, so the same few lines can switch the ability of whichever row was found.
struct SpecialGear {
  int stat;
  bool Status::*flag;
  const char* line;  // after the name; null: the plain "stat + amount" line
  bool fixed;        // the line stands alone, without the name
};

// Kinds 50-89 in order.
constexpr SpecialGear kSpecialGear[] = {
    {4, &Status::skillSnow, nullptr, false},
    {4, &Status::skillSpike, nullptr, false},
    {1, &Status::skillCamel, nullptr, false},
    {1, &Status::skillKappa, nullptr, false},
    {5, &Status::skillSeeThrough, "は　からだが　かるくなったきがした…", false},
    {9, &Status::skillMagic, nullptr, false},
    {6, &Status::skillDovu, nullptr, false},
    {0, &Status::skillKnuckle, nullptr, false},
    {2, &Status::skillSticky, "は　てが　べとついてきた…", false},
    {3, &Status::skillJujutsu, "は　なげわざのごくいを　かんじた！！", false},
    {7, &Status::skillCooler, "は　ここちよいつめたさに　きもちよくなった！！", false},
    {8, &Status::skillDrain, nullptr, false},
    {7, &Status::skillThorns, nullptr, false},
    {2, &Status::skillCritical, nullptr, false},
    {1, &Status::skillKungFu, nullptr, false},
    {3, &Status::skillNumb, nullptr, false},
    {5, &Status::skillTengu, nullptr, false},
    {0, &Status::skillDemon, "のてに　はかいのしょうどうがみゃくをうつ…！！", false},
    {6, &Status::skillGoddess, nullptr, false},
    {8, &Status::skillFireScene, nullptr, false},
    {9, &Status::skillTumble, nullptr, false},
    {4, &Status::skillSlimy, "は　あしが　ぬめぬめしてきた…", false},
    {4, &Status::skillElbow, "さかみちで　↓↓だっ！！", true},
    {2, &Status::skillCareless, nullptr, false},
    {1, &Status::skillIron, "てつのきゃはんは　とてもおもい…", true},
    {7, &Status::itemMarkB, "は　ごはんがいっそうおいしくたべられる！！", false},
    {3, &Status::skillBlowAway, "は　なにかがかくせいした　きがする…", false},
    {3, &Status::skillBomber, nullptr, false},
    {8, &Status::skillWrath, "は　ふれてはいけないものに　ふれたきがした…", false},
    {7, &Status::skillReverse, "は　うんどうりきがくを　こくふくした！！", false},
    {5, &Status::skillStagger, nullptr, false},
    {6, &Status::skillShave, "は　まもりのすきが　みえてきた！！", false},
    {9, &Status::skillFluffy, "は　かるいきごこちに　つつまれた！！", false},
    {0, &Status::skillEndure, "は　つよくこぶしを　にぎりしめ　あいをこめた！！", false},
    {2, &Status::skillIronCutter, "は　てつをもきりさく　けんじゅつにめざめた！！", false},
    {9, &Status::skillFireFighter, "てやんでぇ！！　かじとけんかは　えどのはなでぇ！！", true},
    {6, &Status::skillMedusa, "に　めどぅーさのかごが　やどる…！！", false},
    {0, &Status::priceUp, "に　きびしいざいせいなんが　のしかかる！！", false},
    {5, &Status::skillPoison, "もうどくのたびから　まがまがしいどくが　したたりおちる…！！", true},
    {8, &Status::skillCancel, "は　わざをとりけすわざをみにつけた！！", false},
};

// Boost gear raises no stat: it switches one flag, and its line is shown without the wearer's
// name.
struct BoostGear {
  bool Status::*flag;
  const char* line;
};

// Kinds 100-104 in order.
constexpr BoostGear kBoostGear[] = {
    {&Status::doubleGrowth, "いまから　すてーたすあっぷが　２ばいになります心"},
    {&Status::itemMarkA, "みにつけているものの　こうかが　２ばいになります心"},
    {&Status::skillMaster, ""},
    {&Status::skillVuv, "↑↑で　ひっさつわざのこうかを　うちけすぞ！！"},
    {&Status::doubleMoney, "てきからてにはいる　おかねが　２ばいになります心"},
};

// The row at index 55 - 50 = 5, which sets skillMagic. It is the one kind that also drives
// regenTimer, so this number must follow the row if the table is reordered.
constexpr int kMagicKind = 55;
constexpr int kRegenPeriod = 960;

// The maximum gauges take twice the bonus of the other stats.
bool isMaxStat(int stat) { return stat >= 8; }

// Stat gear: the bonus of the price tier (0 for a price of neither tier) and its text.
int statGearAmount(int stat, int price, const char** text) {
  // The text is written only for a tier price; otherwise the caller's own starting value stays, so
  // callers must set it first. Stat 8 at price 500 gives 60, stat 3 at price 150 gives 10.
  const bool low = price == StatGearPriceLow, high = price == StatGearPriceHigh;
  if (!low && !high) return 0;
  if (isMaxStat(stat)) {
    *text = low ? "２０あがった！！" : "６０あがった！！";
    return low ? 20 : 60;
  }
  *text = low ? "１０あがった！！" : "３０あがった！！";
  return low ? 10 : 30;
}

const SpecialGear* specialGear(int kind) {
  // The bounds keep the index within 0-39, so the table needs exactly forty rows in kind order.
  // Null tells the callers to try the next group.
  if (kind < ItemKindSpecialGearFirst || kind > ItemKindSpecialGearLast) return nullptr;
  return &kSpecialGear[kind - ItemKindSpecialGearFirst];
}

const BoostGear* boostGear(int kind) {
  // ItemKindMoneyDouble, 104, serves as the last boost kind, which makes the highest index 4.
  if (kind < ItemKindBoostGearFirst || kind > ItemKindMoneyDouble) return nullptr;
  return &kBoostGear[kind - ItemKindBoostGearFirst];
}

// Begins with the particle that follows a name, so the caller has to put the wearer's name in
// front.
std::string plainLine(int stat, const char* amount) {
  return std::string("の　") + ItemStatWord(stat) + "が　" + amount + "あがった！！";
}

}  // namespace

// Lets GetEffectText name the raised stat while the table stays private to the gear code.
int ItemGearStat(int kind) {
  const SpecialGear* g = specialGear(kind);
  return g ? g->stat : -1;
}

// The id indexes the columns unchecked, so it must already have passed IsValidId. The three kind
// ranges do not overlap, so at most one branch applies.
bool ItemGearOn(ItemList& list, int id, Status& user, int m) {
  const int kind = list.kinds[id];
  if (kind >= 0 && kind <= 9) {
    const char* text = "";
    const int amount = statGearAmount(kind, list.prices[id], &text);
    list.resultLines.push_back(user.name + "の　" + ItemStatWord(kind) + "が　" + text);
    // The kind is itself the stat index 0-9 here, so ItemStat cannot return null. With m = 2 the
    // high tier of stat 9 adds 2 * 60 = 120.
    ItemAddToStat(*ItemStat(user, kind), m * amount);
    return true;
  }
  if (const SpecialGear* g = specialGear(kind)) {
    // The same 40 or 20 appears in the plain line, in the stat change below and in ItemGearOff;
    // the three must stay equal.
    const bool max = isMaxStat(g->stat);
    if (g->fixed)
      list.resultLines.push_back(g->line);
    else
      list.resultLines.push_back(user.name + (g->line ? g->line : plainLine(g->stat, max ? "４０" : "２０")));
    ItemAddToStat(*ItemStat(user, g->stat), m * (max ? 40 : 20));
    user.*g->flag = true;
    // Wearing this kind starts the timer at a full period; ItemGearOff sets it back to 0.
    if (kind == kMagicKind) user.regenTimer = kRegenPeriod;
    return true;
  }
  if (const BoostGear* g = boostGear(kind)) {
    list.resultLines.push_back(g->line);
    user.*g->flag = true;
    return true;
  }
  return false;
}

// Mirrors ItemGearOn with the sign turned, and adds no lines, hence the const list. The multiplier
// must be the one used when the gear went on: 20 put on with m = 2 adds 40, and taking it off with
// m = 1 would leave 20 behind.
bool ItemGearOff(const ItemList& list, int id, Status& user, int m) {
  const int kind = list.kinds[id];
  if (kind >= 0 && kind <= 9) {
    // statGearAmount needs somewhere to write its text, which is not used when gear comes off.
    const char* text = "";
    ItemAddToStat(*ItemStat(user, kind), -m * statGearAmount(kind, list.prices[id], &text));
    return true;
  }
  if (const SpecialGear* g = specialGear(kind)) {
    ItemAddToStat(*ItemStat(user, g->stat), -m * (isMaxStat(g->stat) ? 40 : 20));
    user.*g->flag = false;
    // Stops the timer that ItemGearOn started, together with the ability flag.
    if (kind == kMagicKind) user.regenTimer = 0;
    return true;
  }
  if (const BoostGear* g = boostGear(kind)) {
    user.*g->flag = false;
    return true;
  }
  return false;
}
