/*
 * Builds the fixed item catalogue when an ItemList is constructed. Compact row tables hold the
 * filled slots, and the constructor expands them through one shared helper into the parallel
 * columns, where the item id is the index. Stat gear and technique books are kept in a shorter
 * form, because their remaining values follow from the position in the table or from the id. Slots
 * that no table names keep the empty string and zeros the columns start with, and IsFilled relies
 * on that empty name.
 */
#include "story/item_list.h"

#include "screens/text_convert.h"

namespace {

// The one row type that spells out the take-out flag and the suffix, since these items differ in
// both: some are used on the spot, and each kind of treatment has its own verb.
struct PlainRow {
  int id;
  const char* name;
  int kind;
  int price;
  int takeout;
  const char* suffix;  // appended to the name for the use message; none for the inn stay
};

// Has no take-out flag or suffix, because the constructor gives each of these rows 1 and the
// common suffix.
struct GearRow {
  int id;
  const char* name;
  int kind;
  int price;
};

// The name is looked up from the technique number and the kind is the same for each book, so the
// id and price are enough.
struct BookRow {
  int id;
  int price;
};

// Meals, medicines, the inn stay and services: id, name, kind, price, take-out, suffix.
constexpr PlainRow kPlainRows[] = {
    {0, "うどん", 11, 10, 0, "を　たべた"},
    {1, "そば", 11, 10, 0, "を　たべた"},
    {2, "いも", 11, 20, 0, "を　たべた"},
    {3, "てんぷら", 11, 100, 0, "を　たべた"},
    {4, "めし", 11, 8, 0, "を　たべた"},
    {5, "しる", 11, 12, 0, "を　のんだ"},
    {6, "つけもの", 11, 3, 0, "を　たべた"},
    {7, "さかな", 11, 50, 0, "を　たべた"},
    {8, "すし", 11, 250, 1, "を　たべた"},
    {9, "だんご", 11, 15, 1, "を　たべた"},
    {10, "にぎりめし", 11, 30, 1, "を　たべた"},
    {11, "まんじゅう", 11, 80, 1, "を　たべた"},
    {12, "とまる", 12, 0, 0, nullptr},
    {13, "ぬりぐすり", 10, 5, 1, "を　つかった"},
    {14, "はりぐすり", 10, 15, 1, "を　つかった"},
    {15, "のみぐすり", 10, 30, 1, "を　のんだ"},
    {16, "とやまのくすり", 10, 75, 1, "を　つかった"},
    {17, "こーらいにんじん", 10, 125, 1, "を　つかった"},
    {18, "ふしぎなくすり", 13, 50, 1, "を　つかった"},
    {19, "しあつ", 10, 5, 0, "を　してもらった"},
    {20, "はり", 10, 10, 0, "を　うってもらった"},
    {21, "やいと", 10, 20, 0, "を　してもらった"},
    {22, "とうじ", 10, 40, 0, "を　した"},
    {23, "もち", 11, 20, 1, "を　たべた"},
    {24, "かすてら", 11, 120, 1, "を　たべた"},
    {25, "するめ", 11, 35, 1, "を　たべた"},
    {26, "こんぶ", 11, 45, 1, "を　たべた"},
    {27, "くり", 11, 70, 1, "を　たべた"},
    {28, "あわび", 11, 200, 1, "を　たべた"},
    {29, "なおりんなんこう", 14, 50, 1, "を　つかった"},
    {30, "みなげんき", 15, 80, 1, "を　つかった"},
    {31, "ぎんぎんぜっと", 14, 100, 1, "を　つかった"},
    {32, "すっぽんぱわー", 14, 200, 1, "を　つかった"},
    {33, "さらうどん", 11, 30, 0, "を　たべた"},
    {34, "おらんだくすり", 10, 100, 1, "を　つかった"},
};

// Stat gear by stat: the name at the low price (ids 50-59) and at the high price (60-69).
constexpr const char* kStatGearNames[10][2] = {
    {"もめんのてっこう", "きぬのてっこう"},   {"もめんのきゃはん", "きぬのきゃはん"},
    {"ながいたすき", "ふといたすき"},         {"えっちうふんどし", "ごしゃくふんどし"},
    {"はばひろせった", "じぇっとせった"},     {"あつでのたび", "そふとなたび"},
    {"ふつうのおまもり", "なりたのおまもり"}, {"しろいさらし", "うーるのさらし"},
    {"ひのまるはちまき", "ねじりはちまき"},   {"たかいきもの", "つむぎのきもの"},
};

// Special gear, boost gear, special-effect and special items: kind = id - 20 or id - 50.
constexpr GearRow kGearRows[] = {
    {70, "すのーせった", 50, 700},         {71, "すぱいくせった", 51, 700},       {72, "らくだのきゃはん", 52, 700},
    {73, "かっぱのきゃはん", 53, 1000},    {74, "すけすけのたび", 54, 800},       {75, "まほうのきもの", 55, 2000},
    {76, "とらきちおまもり", 56, 0},       {77, "めりけんてっこう", 57, 1000},    {78, "くっつきたすき", 58, 1000},
    {79, "やわらふんどし", 59, 1200},      {80, "くーらーさらし", 60, 1000},      {81, "どれいんはちまき", 61, 2000},
    {82, "とげとげさらし", 62, 800},       {83, "かいしんたすき", 63, 1200},      {84, "かんふーきゃはん", 64, 1000},
    {85, "しびれふんどし", 65, 700},       {86, "てんぐのたび", 66, 700},         {87, "まじんのてっこう", 67, 1000},
    {88, "めがみのおまもり", 68, 1500},    {89, "かじばはちまき", 69, 1000},      {90, "ころびのきもの", 70, 200},
    {91, "ぬめぬめせった", 71, 400},       {92, "えるぼーせった", 72, 1500},      {93, "うっかりたすき", 73, 250},
    {94, "てつのきゃはん", 74, 300},       {95, "まんぷくさらし", 75, 1800},      {96, "ぶっとびふんどし", 76, 900},
    {97, "ぼまーふんどし", 77, 1500},      {98, "げきりんはちまき", 78, 500},     {99, "はんてんさらし", 79, 600},
    {100, "よろよろのたび", 80, 200},      {101, "けずりおまもり", 81, 1200},     {102, "ふんわりきもの", 82, 1000},
    {103, "がまんてっこう", 83, 1100},     {104, "ざんてつたすき", 84, 2000},     {105, "ひけしのきもの", 85, 900},
    {106, "めどぅさおまもり", 86, 600},    {107, "ぞうぜいてっこう", 87, 250},    {108, "もうどくのたび", 88, 2000},
    {109, "とりけしはちまき", 89, 2500},   {150, "ＵＰが２ばい", 100, 2000},      {151, "こうかが２ばい", 101, 5000},
    {152, "たつじんめがね", 102, 3000},    {153, "かすみのまきもの", 103, 0},     {154, "おかねが２ばい", 104, 3000},
    {200, "まっぷのかーそる", 150, 3000},  {201, "てきのすてーたす", 151, 300},   {202, "ＣＯＭがふたり", 152, 30000},
    {203, "ＣＯＭがさんにん", 153, 50000}, {204, "いっかふっかつ", 154, 7000},    {205, "せっていぷらす", 155, 50000},
    {206, "さくせんぷらす", 156, 50000},   {207, "げんていかいじょ", 157, 50000}, {208, "すてーたすだうん", 158, 1000},
    {209, "わりふりあっぷ", 159, 1000},    {250, "すてきなひととき", 200, 50},    {251, "やごろうのどす", 201, 0},
    {252, "はなびぶくろ", 202, 2000},      {253, "ずたぶくろ", 203, 350},         {254, "おおづつ", 204, 1200},
    {263, "ふしぎのたね", 213, 1500},
};

// Technique books: id, price; the technique taught is id - 300 and gives the name.
constexpr BookRow kBookRows[] = {
    {300, 600},  {301, 600},  {302, 1000}, {303, 500},  {304, 500},  {305, 500},  {306, 800},  {307, 800},  {308, 1500},
    {309, 1000}, {310, 1000}, {311, 800},  {312, 800},  {313, 800},  {314, 1200}, {315, 800},  {316, 800},  {317, 1200},
    {318, 800},  {319, 1000}, {320, 1000}, {321, 800},  {322, 1500}, {323, 9999}, {324, 9999}, {347, 800},  {348, 800},
    {349, 800},  {350, 800},  {351, 500},  {354, 300},  {356, 1000}, {360, 1000}, {362, 800},  {367, 1500}, {374, 1000},
    {377, 1500}, {380, 800},  {381, 500},  {386, 1200}, {387, 300},  {388, 1000}, {392, 1200}, {393, 800},  {394, 800},
    {395, 500},  {396, 800},  {397, 1000}, {399, 300},  {406, 400},  {407, 700},  {408, 800},  {409, 900},
};

// Ids 50-69 are worked out as 50 + tier * 10 + stat: id 67 is tier 1, stat 7, the high-priced
// entry in the eighth row of the names.
constexpr int kStatGearFirstId = 50;
// Must equal the number of rows in kStatGearNames and the number of stats ItemStat knows, as it
// bounds the loop and spaces the two tiers apart.
constexpr int kStatCount = 10;
// The whole use message of a row with a null suffix, which is the inn stay, id 12.
constexpr const char* kInnStayMessage = "ねたっ！";
constexpr const char* kUsedSuffix = "を　つかった";

}  // namespace

// The columns get their full size first, because the helper below assigns by index and never
// appends. Sizing them this way also gives the empty slots their "" and 0.
ItemList::ItemList()
    : names(ItemSlotCount),
      kinds(ItemSlotCount),
      prices(ItemSlotCount),
      takeout(ItemSlotCount),
      useMessages(ItemSlotCount) {
  // Writes one slot across the five columns, so they cannot get out of step. The id is not
  // checked: each row needs an id below ItemSlotCount, and a repeated id would replace the earlier
  // item.
  auto fill = [this](int id, std::string name, int kind, int price, int takeOut, const char* suffix) {
    // Copied rather than moved, since the name is needed again for the use message.
    names[id] = name;
    kinds[id] = kind;
    prices[id] = price;
    takeout[id] = takeOut;
    // With a suffix the message is name plus suffix, so id 0 joins its name to the words for
    // having eaten it; with null the name does not appear at all.
    useMessages[id] = suffix ? name + suffix : std::string(kInnStayMessage);
  };
  for (const PlainRow& r : kPlainRows) fill(r.id, r.name, r.kind, r.price, r.takeout, r.suffix);
  // The stat number doubles as the kind, so both tiers of a stat share one kind, and the price
  // alone tells statGearAmount which bonus to give. Tier 0, stat 3 becomes id 53, kind 3, price
  // 150.
  for (int tier = 0; tier < 2; ++tier)
    for (int stat = 0; stat < kStatCount; ++stat)
      fill(kStatGearFirstId + tier * kStatCount + stat, kStatGearNames[stat][tier], stat,
           tier == 0 ? StatGearPriceLow : StatGearPriceHigh, 1, kUsedSuffix);
  // The fixed 1 makes each of these rows a take-out item.
  for (const GearRow& r : kGearRows) fill(r.id, r.name, r.kind, r.price, 1, kUsedSuffix);
  TextConvert convert;
  // Id 347 asks for the name of technique 347 - 300 = 47. Ids skipped in the table, such as
  // 325-346, stay empty slots.
  for (const BookRow& r : kBookRows)
    fill(r.id, convert.GetTechniqueName(r.id - ItemIdTechniqueBase), ItemKindTechniqueBook, r.price, 1, kUsedSuffix);
}

// The effects of items come with the items screen; until then using one changes nothing.
bool ItemList::Use(unsigned char*, int, Status*, std::vector<std::uint8_t>*) {
  resultLines.clear();
  return false;
}

void ItemList::RemoveBonus(int, Status*) {}
