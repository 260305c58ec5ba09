// The one-line descriptions of items.
#include <gtest/gtest.h>

#include <string>

#include "story/item_list.h"

namespace {

// Price digits are written one by one, each followed by a 0: item 8 restores 250 and reads 205000.
// Ids outside the list, -1 and 500, give an empty text.
TEST(ItemEffectText, DescriptionsByKindPriceAndTakeOut) {
  ItemList items;
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {50, "ぱんち＋１０"},
      {60, "ぱんち＋３０"},
      {58, "きりょくＭＡＸ＋２０"},
      {69, "たいりょくＭＡＸ＋６０"},
      {35, "ぱんち＋"},  // an empty slot reads as kind 0 at price 0
      {13, "きりょく1000かいふく　　ていくあうと"},
      {19, "きりょく1000かいふく"},
      {0, "たいりょく1000かいふく"},
      {8, "たいりょく205000かいふく　　ていくあうと"},
      {29, "きりょくたいりょく2050かいふく　　ていくあうと"},
      {30, "ぜんいんのたいりょく4000かいふく　　ていくあうと"},
      {12, "きりょくたいりょく　かんぜんかいふく"},
      {18, "ふしぎなこうかが　えられるぞ！"},
      {75, "たいりょくＭＡＸ＋４０"},
      {95, "うたれづよさ＋２０"},
      {107, "ぱんち＋２０"},
      {151, "とくしゅなそうび"},
      {200, "とくしゅなこうか"},
      {208, "とくしゅなこうか"},
      {205, ""},
      {206, ""},
      {209, ""},
      {263, ""},
      {250, "すてきなひとときをあじわえる心"},
      {300, "ひっさつわざのしょ"},
      {409, "ひっさつわざのしょ"},
      {251, "やごろうのいのちのどす"},
      {254, "おおづつのたま"},
      {-1, ""},
      {500, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(items.GetEffectText(c.id), c.text) << c.id;
}

TEST(ItemEffectText, SuffixOnlyForFlagOneAndAmountsKeepEightDigits) {
  ItemList items;
  items.takeout[13] = 2;
  // A flag of 2 adds no suffix; only 1 does.
  EXPECT_EQ(items.GetEffectText(13), "きりょく1000かいふく");
  items.takeout[12] = 1;
  // The full recovery has a fixed text, so even a flag of 1 adds nothing.
  EXPECT_EQ(items.GetEffectText(12), "きりょくたいりょく　かんぜんかいふく");
  items.prices[0] = 0;
  EXPECT_EQ(items.GetEffectText(0), "たいりょく00かいふく");
  // Only the last eight digits, 34567890, are kept, and each is then followed by its 0, which
  // gives sixteen characters.
  items.prices[0] = 1234567890;
  EXPECT_EQ(items.GetEffectText(0), "たいりょく3040506070809000かいふく");
}

}  // namespace
