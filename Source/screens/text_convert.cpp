#include "screens/text_convert.h"

#include <iterator>

#include "platform/numbers.h"

namespace {

struct TechniqueText {
  const char* name;
  const char* command;
};

// Techniques 0 to 109.
constexpr TechniqueText kTechniquesLow[110] = {
    {"まっはぱんち", "Ａ"},                                  // 0
    {"まっはきっく", "Ｂ"},                                  // 1
    {"まっはたたき", "ぶきもち＋Ａ"},                        // 2
    {"まっはきうきう", "こしかけ＋Ｂ"},                      // 3
    {"まっはすいんぐ", "あしつかみ＋ＡまたはＢ"},            // 4
    {"まっはふみふみ", "だうんあいてのうえ＋ＡＢ"},          // 5
    {"すくりゅう", "だっしゅ＋じゃんぷ"},                    // 6
    {"にとろあたっく", "だっしゅ＋だっしゅ"},                // 7
    {"はいぱーがーど", "がーど"},                            // 8
    {"せんぷうきゃく", "じゃんぷ＋Ｂ"},                      // 9
    {"わーぷしゅーと", "ぶきもち＋だっしゅ＋Ｂ"},            // 10
    {"にんげんどりる", "↓↓"},                                // 11
    {"にんげんへり", "ひともち＋↓↓"},                        // 12
    {"にんげんぎょらい", "ひともち＋Ｂ"},                    // 13
    {"じぶんぎょらい", "じゃんぷ＋Ａ"},                      // 14
    {"まっはぱんちⅡ", "Ａ"},                                 // 15
    {"まっはきっくⅡ", "Ｂ"},                                 // 16
    {"すくりゅうⅡ", "だっしゅ＋じゃんぷ"},                   // 17
    {"はりてすぺしゃる", "だっしゅ＋Ａ"},                    // 18
    {"どすすぺしゃる", "どすもち＋↓↓"},                      // 19
    {"ずつきすぺしゃる", "だっしゅ＋Ｂ"},                    // 20
    {"あんますぺしゃる", "あしつかみ＋↑↑"},                  // 21
    {"へんしんわざ", "じゃんぷ＋ＡＢ↓"},                     // 22
    {"びっぐばんぐ", "かがみ＋↑↑"},                          // 23
    {"かすみのじゅつ", "↑↑"},                                // 24
    {"すぴんあたっく", "ちゃくち＋Ａ"},                      // 25
    {"ばくれつきっく", "ちゃくち＋Ｂ"},                      // 26
    {"ばくだんぱんち", "ちゃくち＋Ａ"},                      // 27
    {"だぶるちょっぷ", "ななめじゃんぷ＋Ａ"},                // 28
    {"ばくまきゃく", "ちゃくち＋Ｂ"},                        // 29
    {"てんさつけん", "ちゃくち＋Ａ"},                        // 30
    {"おにすぺしゃる", "どすもち＋↑↑"},                      // 31
    {"へっどぼむ", "ちゃくち＋Ｂ"},                          // 32
    {"だいしゃりんなげ", "あしつかみ＋Ｂ"},                  // 33
    {"まっはちょっぷ", "Ａ"},                                // 34
    {"でびるちぇーん", "くさりもち＋↓↓"},                    // 35
    {"ためぱんち", "ながＡ"},                                // 36
    {"ぶーめらんなげ", "ぶきもち＋だっしゅ＋Ｂ"},            // 37
    {"じぶんしゅりけん", "だっしゅ＋↓↓"},                    // 38
    {"おーらぱんち", "ながＡ"},                              // 39
    {"かぜのとびげり", "ちゃくち＋Ｂ"},                      // 40
    {"どすくらっしゅ", "どすもち＋Ａ"},                      // 41
    {"きあいだ", "ぶきもち＋ながＡ"},                        // 42
    {"ちっそくとばし", "ひともち＋↑↑"},                      // 43
    {"うまいばんと", "ぶきもち＋がーど"},                    // 44
    {"かそくおとし", "ひともち＋じゃんぷ＋↑↑"},              // 45
    {"のーてんちょっぷ", "すいちょくじゃんぷ＋Ａ"},          // 46
    {"じゃんぷえるぼー", "じゃんぷ＋Ａ"},                    // 47
    {"じゃんぷぎろちん", "じゃんぷ＋Ｂ"},                    // 48
    {"とるねどあたっく", "だっしゅじゃんぷ＋←または→＋Ｂ"},  // 49
    {"はいすぴんきっく", "だっしゅじゃんぷ＋↓"},             // 50
    {"すとーんがーど", "がーど"},                            // 51
    {"だぶるらりあっと", "だっしゅ＋Ａ"},                    // 52
    {"すくりゅーぱいる", "あしつかみ＋Ａ"},                  // 53
    {"じゃんぷあっぱー", "じゃんぷ＋Ａ"},                    // 54
    {"つばめがえし", "じゃんぷ"},                            // 55
    {"とるねーどきっく", "だっしゅじゃんぷ＋Ｂ"},            // 56
    {"どりるあたっく", "だっしゅ＋Ｂ"},                      // 57
    {"ひっさつどりぶる", "ぶきもち＋だっしゅ＋↓↓"},          // 58
    {"とりぷるあくせる", "じゃんぷ"},                        // 59
    {"とるねーどぱんち", "←または→＋Ａ"},                    // 60
    {"ごうどらいぶ", "ぶきもち＋だっしゅ＋Ｂ"},              // 61
    {"とさがつを", "ぶきもち＋じゃんぷ＋Ｂ"},                // 62
    {"にんじゃしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 63
    {"ばななわに", "ぶきもち＋だっしゅ＋Ｂ"},                // 64
    {"ひしょうぎり", "どすもち＋だっしゅ＋Ａ"},              // 65
    {"ぶれーどしゅーと", "ぶきもち＋ちゃくち＋Ｂ"},          // 66
    {"しんくうぎり", "どすもち＋じゃんぷ＋Ａ"},              // 67
    {"Ｊ・するー", "だっしゅ＋Ａ"},                          // 68
    {"じごくぐるま", "ひともち＋Ｂ"},                        // 69
    {"かいてんあたっく", "じゃんぷ＋↓↓"},                    // 70
    {"すーぱーげんこつ", "じゃんぷ＋Ａ"},                    // 71
    {"ふんどうＳＰ", "くさりもち＋だっしゅ＋Ａ"},            // 72
    {"だいしゃりん", "じゃんぷ＋Ａ"},                        // 73
    {"ＮＹきっく", "ちゃくち＋Ａ"},                          // 74
    {"とびうおＳＰ", "じゃんぷ＋Ａ"},                        // 75
    {"てれぽーと", "ちゃくち＋Ｂ"},                          // 76
    {"きこうは", "だっしゅ＋Ａ"},                            // 77
    {"らりあっと", "だっしゅ＋Ａ"},                          // 78
    {"うしろまわしげり", "だっしゅ＋Ｂ"},                    // 79
    {"くさりすくりゅー", "くさりもち＋じゃんぷ＋Ａ"},        // 80
    {"みけんづき", "Ａ"},                                    // 81
    {"ひーとたっくる", "だっしゅ＋Ａ"},                      // 82
    {"じゃいあんと", "ぶきもち＋だっしゅ＋Ｂ"},              // 83
    {"めておあっぱー", "ちゃくち＋Ｂ"},                      // 84
    {"ちゃぶだいがえし", "Ａ"},                              // 85
    {"はわいＳＰ", "ちゃくち＋Ｂ"},                          // 86
    {"たけやりつき", "やりもち＋じゃんぷ＋Ａ"},              // 87
    {"かいてんづき", "ぶきもち＋ちゃくち＋Ａ"},              // 88
    {"ぶよぶよしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 89
    {"かっくんしゅーと", "ぶきもち＋だっしゅ＋Ｂ"},          // 90
    {"あっしゅくなげ", "ぶきもち＋じゃんぷ＋Ｂ"},            // 91
    {"もずおとし", "ぶきもち＋じゃんぷ＋Ｂ"},                // 92
    {"あとみっくおとし", "ひともち＋じゃんぷ＋Ａ"},          // 93
    {"にんげんすたんぷ", "あしつかみ＋じゃんぷ＋Ａ"},        // 94
    {"すらいでぃんぐ", "Ｂ"},                                // 95
    {"かんつうしゅーと", "ぶきもち＋だっしゅ＋Ｂ"},          // 96
    {"ほえほえしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 97
    {"はりけーん", "だっしゅ＋↑↑"},                          // 98
    {"らいげきかーぶ", "ぶきもち＋Ｂ"},                      // 99
    {"ふぁんきーきっく", "ながＢ"},                          // 100
    {"しのびうち", "ぶきもち＋だっしゅ＋Ａ"},                // 101
    {"もんごるしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 102
    {"かなりあしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 103
    {"ぴらにあしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 104
    {"おーそれしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},          // 105
    {"こうだ", "ぶきもち＋←または→＋Ａ"},                    // 106
    {"ほっぷ", "ぶきもち＋←または→＋Ｂ"},                    // 107
    {"おんそくなげ", "だっしゅこうげきをがーど"},            // 108
    {"ぼでぃぷれす", "じゃんぷ＋Ｂ"},                        // 109
};
// Techniques 144 to 157.
constexpr TechniqueText kTechniquesHigh[14] = {
    {"なっつしゅーと", "ぶきもち＋じゃんぷ＋Ｂ"},                  // 144
    {"あっぱーしゅーと", "ぶきもち＋だっしゅ＋Ｂ"},                // 145
    {"ばくふーしゅーと", "ぶきもち＋だっしゅ＋Ｂ"},                // 146
    {"しんくうしゅーと", "ぶきもち＋じゃんぷまたはだっしゅ＋Ｂ"},  // 147
    {"ぜっとしゅーと", "ぶきもち＋だっしゅ＋Ｂ"},                  // 148
    {"かすみのしゅーと", "ぶきもち＋だっしゅじゃんぷ＋Ｂ"},        // 149
    {"きあいだま", "ぶきもち＋ながＢ"},                            // 150
    {"ばくてんくびなげ", "こしかけ＋じゃんぷ＋Ｂ"},                // 151
    {"くびつかみおとし", "ひともち＋だっしゅ＋Ａ"},                // 152
    {"ちょうそっきゅう", "ぶきもち＋たちどまり＋Ｂ"},              // 153
    {"くしざししゅーと", "ぶきもち＋だっしゅ＋Ｂ"},                // 154
    {"きょうだ", "ぶきもち＋ＡＡ"},                                // 155
    {"ぐらいどちょっぷ", "じゃんぷ＋↑↑"},                          // 156
    {"せおいすぺしゃる", "ＢＢ"},                                  // 157
};
constexpr int kHighFirst = 144;
// The master of all techniques has a name and no command.
constexpr int kMasterTechnique = 255;
constexpr const char* kMasterTechniqueName = "ひっさつますたー";

const TechniqueText* FindTechnique(int number) {
  if (number >= 0 && number < static_cast<int>(std::size(kTechniquesLow))) return &kTechniquesLow[number];
  int high = number - kHighFirst;
  if (high >= 0 && high < static_cast<int>(std::size(kTechniquesHigh))) return &kTechniquesHigh[high];
  return nullptr;
}

struct KeyText {
  int code;
  const char* name;
};

// Device numbers: the keyboard (-1) and joysticks 0 to 7.
constexpr KeyText kDeviceNames[] = {
    {-1, "ＫＢ"}, {0, "Ｊ１"}, {1, "Ｊ２"}, {2, "Ｊ３"}, {3, "Ｊ４"},
    {4, "Ｊ５"},  {5, "Ｊ６"}, {6, "Ｊ７"}, {7, "Ｊ８"},
};

// Joystick codes: the directions up, down, left, right (-1 to -4) and buttons 0 to 14.
constexpr KeyText kJoystickNames[] = {
    {-1, "　↑"},  {-2, "　↓"},  {-3, "　←"},  {-4, "　→"},  {0, "　０"},  {1, "　１"}, {2, "　２"},
    {3, "　３"},  {4, "　４"},  {5, "　５"},  {6, "　６"},  {7, "　７"},  {8, "　８"}, {9, "　９"},
    {10, "１０"}, {11, "１１"}, {12, "１２"}, {13, "１３"}, {14, "１４"},
};

// Keyboard scan codes; "　co" is the at-sign key, drawn as one glyph of its own.
constexpr KeyText kKeyboardNames[94] = {
    {1, "ＥＳ"},   {2, "　１"},   {3, "　２"},   {4, "　３"},   {5, "　４"},   {6, "　５"},   {7, "　６"},
    {8, "　７"},   {9, "　８"},   {10, "　９"},  {11, "　０"},  {14, "ＢＳ"},  {16, "　Ｑ"},  {17, "　Ｗ"},
    {18, "　Ｅ"},  {19, "　Ｒ"},  {20, "　Ｔ"},  {21, "　Ｙ"},  {22, "　Ｕ"},  {23, "　Ｉ"},  {24, "　Ｏ"},
    {25, "　Ｐ"},  {28, "ＥＮ"},  {29, "ＬＣ"},  {30, "　Ａ"},  {31, "　Ｓ"},  {32, "　Ｄ"},  {33, "　Ｆ"},
    {34, "　Ｇ"},  {35, "　Ｈ"},  {36, "　Ｊ"},  {37, "　Ｋ"},  {38, "　Ｌ"},  {42, "ＬＳ"},  {44, "　Ｚ"},
    {45, "　Ｘ"},  {46, "　Ｃ"},  {47, "　Ｖ"},  {48, "　Ｂ"},  {49, "　Ｎ"},  {50, "　Ｍ"},  {51, "　，"},
    {52, "　．"},  {53, "　／"},  {54, "ＲＳ"},  {57, "ＳＰ"},  {58, "ＣＡ"},  {59, "Ｆ１"},  {60, "Ｆ２"},
    {61, "Ｆ３"},  {62, "Ｆ４"},  {63, "Ｆ５"},  {64, "Ｆ６"},  {65, "Ｆ７"},  {66, "Ｆ８"},  {67, "Ｆ９"},
    {68, "１０"},  {69, "ＮＬ"},  {70, "ＳＬ"},  {71, "Ｎ７"},  {72, "Ｎ８"},  {73, "Ｎ９"},  {74, "Ｎー"},
    {75, "Ｎ４"},  {76, "Ｎ５"},  {77, "Ｎ６"},  {78, "Ｎ＋"},  {79, "Ｎ１"},  {80, "Ｎ２"},  {81, "Ｎ３"},
    {82, "Ｎ０"},  {83, "Ｎ．"},  {87, "１１"},  {88, "１２"},  {112, "かな"}, {121, "ＣＯ"}, {123, "ＮＣ"},
    {125, "ＹＥ"}, {145, "　co"}, {156, "ＮＥ"}, {157, "ＲＣ"}, {199, "ＨＭ"}, {200, "　↑"},  {201, "ＰＵ"},
    {203, "　←"},  {205, "　→"},  {207, "ＥＤ"}, {208, "　↓"},  {209, "ＰＤ"}, {210, "ＩＳ"}, {211, "ＤＬ"},
    {219, "ＬＷ"}, {220, "ＲＷ"}, {221, "ＡＰ"},
};

template <std::size_t N>
std::string FindKey(const KeyText (&table)[N], int code) {
  for (const KeyText& k : table)
    if (k.code == code) return k.name;
  return std::string();
}

using MixEntry = TextConvert::MixEntry;
using MixKind = TextConvert::MixKind;

// Hiragana (plain, small, voiced, semi-voiced), full-width digits, the digit codes of the
// number glyphs, full-width capitals, then marks, arrows and the player and level marks:
// 85 entries add, 72 multiply. Every other piece adds kMixDefaultAddend.
constexpr std::array<MixEntry, TextConvert::kMixEntryCount> kMixTable = {{
    {"あ", MixKind::kAdd, 741329},    {"い", MixKind::kMultiply, 1875}, {"う", MixKind::kAdd, 62583},
    {"え", MixKind::kAdd, 318231},    {"お", MixKind::kAdd, 128842},    {"か", MixKind::kMultiply, 7745},
    {"き", MixKind::kMultiply, 7077}, {"く", MixKind::kAdd, 516800},    {"け", MixKind::kAdd, 27597},
    {"こ", MixKind::kMultiply, 2035}, {"さ", MixKind::kMultiply, 7261}, {"し", MixKind::kAdd, 7265},
    {"す", MixKind::kAdd, 515974},    {"せ", MixKind::kMultiply, 891},  {"そ", MixKind::kMultiply, 3281},
    {"た", MixKind::kAdd, 146938},    {"ち", MixKind::kAdd, 459305},    {"つ", MixKind::kMultiply, 4955},
    {"て", MixKind::kMultiply, 5785}, {"と", MixKind::kAdd, 205177},    {"な", MixKind::kAdd, 137368},
    {"に", MixKind::kAdd, 652690},    {"ぬ", MixKind::kMultiply, 9281}, {"ね", MixKind::kMultiply, 4655},
    {"の", MixKind::kAdd, 860669},    {"は", MixKind::kAdd, 623070},    {"ひ", MixKind::kMultiply, 9829},
    {"ふ", MixKind::kMultiply, 3519}, {"へ", MixKind::kAdd, 365924},    {"ほ", MixKind::kAdd, 652954},
    {"ま", MixKind::kMultiply, 1351}, {"み", MixKind::kMultiply, 4335}, {"む", MixKind::kAdd, 803207},
    {"め", MixKind::kAdd, 588445},    {"も", MixKind::kMultiply, 9165}, {"や", MixKind::kMultiply, 6349},
    {"ゆ", MixKind::kAdd, 533483},    {"よ", MixKind::kAdd, 31558},     {"ら", MixKind::kAdd, 1011019},
    {"り", MixKind::kMultiply, 1071}, {"る", MixKind::kMultiply, 205},  {"れ", MixKind::kAdd, 353733},
    {"ろ", MixKind::kAdd, 317603},    {"わ", MixKind::kMultiply, 841},  {"を", MixKind::kMultiply, 8085},
    {"ん", MixKind::kAdd, 304909},    {"ぁ", MixKind::kAdd, 365493},    {"ぃ", MixKind::kMultiply, 1061},
    {"ぅ", MixKind::kMultiply, 8305}, {"ぇ", MixKind::kAdd, 114945},    {"ぉ", MixKind::kAdd, 1015814},
    {"っ", MixKind::kMultiply, 9037}, {"ゃ", MixKind::kMultiply, 7649}, {"ゅ", MixKind::kAdd, 392043},
    {"ょ", MixKind::kAdd, 319496},    {"が", MixKind::kAdd, 905648},    {"ぎ", MixKind::kMultiply, 7021},
    {"ぐ", MixKind::kMultiply, 9647}, {"げ", MixKind::kAdd, 859246},    {"ご", MixKind::kAdd, 462557},
    {"ざ", MixKind::kMultiply, 5879}, {"じ", MixKind::kMultiply, 6779}, {"ず", MixKind::kAdd, 239247},
    {"ぜ", MixKind::kAdd, 370637},    {"ぞ", MixKind::kMultiply, 4115}, {"だ", MixKind::kMultiply, 811},
    {"ぢ", MixKind::kAdd, 573546},    {"づ", MixKind::kAdd, 418216},    {"で", MixKind::kMultiply, 3949},
    {"ど", MixKind::kMultiply, 6139}, {"ば", MixKind::kAdd, 785180},    {"び", MixKind::kAdd, 497864},
    {"ぶ", MixKind::kAdd, 473058},    {"べ", MixKind::kMultiply, 2607}, {"ぼ", MixKind::kMultiply, 2933},
    {"ぱ", MixKind::kAdd, 769154},    {"ぴ", MixKind::kAdd, 146504},    {"ぷ", MixKind::kMultiply, 2079},
    {"ぺ", MixKind::kMultiply, 989},  {"ぽ", MixKind::kAdd, 423534},    {"０", MixKind::kAdd, 492315},
    {"１", MixKind::kMultiply, 2351}, {"２", MixKind::kMultiply, 4783}, {"３", MixKind::kAdd, 300774},
    {"４", MixKind::kAdd, 893003},    {"５", MixKind::kMultiply, 3397}, {"６", MixKind::kMultiply, 4527},
    {"７", MixKind::kAdd, 694435},    {"８", MixKind::kAdd, 413624},    {"９", MixKind::kAdd, 18597},
    {"00", MixKind::kMultiply, 4611}, {"10", MixKind::kMultiply, 4571}, {"20", MixKind::kAdd, 835093},
    {"30", MixKind::kAdd, 1026771},   {"40", MixKind::kMultiply, 7035}, {"50", MixKind::kMultiply, 8335},
    {"60", MixKind::kAdd, 350569},    {"70", MixKind::kAdd, 180218},    {"80", MixKind::kMultiply, 4087},
    {"90", MixKind::kMultiply, 409},  {"Ａ", MixKind::kAdd, 953578},    {"Ｂ", MixKind::kAdd, 1034135},
    {"Ｃ", MixKind::kMultiply, 2273}, {"Ｄ", MixKind::kMultiply, 9163}, {"Ｅ", MixKind::kAdd, 982357},
    {"Ｆ", MixKind::kAdd, 550646},    {"Ｇ", MixKind::kAdd, 256828},    {"Ｈ", MixKind::kMultiply, 3919},
    {"Ｉ", MixKind::kMultiply, 6877}, {"Ｊ", MixKind::kAdd, 534087},    {"Ｋ", MixKind::kAdd, 361867},
    {"Ｌ", MixKind::kMultiply, 3773}, {"Ｍ", MixKind::kMultiply, 673},  {"Ｎ", MixKind::kAdd, 681325},
    {"Ｏ", MixKind::kAdd, 309519},    {"Ｐ", MixKind::kMultiply, 2087}, {"Ｑ", MixKind::kMultiply, 7903},
    {"Ｒ", MixKind::kAdd, 120285},    {"Ｓ", MixKind::kAdd, 439273},    {"Ｔ", MixKind::kMultiply, 1969},
    {"Ｕ", MixKind::kMultiply, 2909}, {"Ｖ", MixKind::kAdd, 299617},    {"Ｗ", MixKind::kAdd, 633653},
    {"Ｘ", MixKind::kAdd, 21110},     {"Ｙ", MixKind::kMultiply, 799},  {"Ｚ", MixKind::kAdd, 635877},
    {"ー", MixKind::kAdd, 129138},    {"…", MixKind::kAdd, 1033976},    {"！", MixKind::kMultiply, 5123},
    {"？", MixKind::kMultiply, 1643}, {"％", MixKind::kAdd, 302133},    {"（", MixKind::kAdd, 612337},
    {"）", MixKind::kMultiply, 7615}, {"「", MixKind::kMultiply, 6995}, {"／", MixKind::kAdd, 122488},
    {"，", MixKind::kMultiply, 8551}, {"．", MixKind::kMultiply, 5283}, {"・", MixKind::kAdd, 949634},
    {"←", MixKind::kMultiply, 7773},  {"→", MixKind::kAdd, 174237},     {"↑", MixKind::kAdd, 757527},
    {"↓", MixKind::kAdd, 41344},      {"＋", MixKind::kMultiply, 7941}, {"Ⅱ", MixKind::kMultiply, 4485},
    {"^2", MixKind::kAdd, 576760},    {"1P", MixKind::kAdd, 1035947},   {"2P", MixKind::kMultiply, 5437},
    {"3P", MixKind::kMultiply, 9861}, {"4P", MixKind::kAdd, 385534},    {"Co", MixKind::kAdd, 535761},
    {"co", MixKind::kAdd, 217346},    {"＞", MixKind::kMultiply, 3541}, {"∨", MixKind::kAdd, 845102},
    {"LV", MixKind::kMultiply, 5879}, {"｜", MixKind::kAdd, 460371},    {"￣", MixKind::kMultiply, 8017},
    {"：", MixKind::kAdd, 93758},

}};

}  // namespace

std::string TextConvert::GetTechniqueName(int number) const {
  if (number == kMasterTechnique) return kMasterTechniqueName;
  const TechniqueText* t = FindTechnique(number);
  return t ? std::string(t->name) : std::string();
}

std::string TextConvert::GetTechniqueCommand(int number) const {
  const TechniqueText* t = FindTechnique(number);
  return t ? std::string(t->command) : std::string();
}

std::string TextConvert::GetKeyName(int code, unsigned char kind) const {
  switch (kind) {
    case KeyNameDevice: return FindKey(kDeviceNames, code);
    case KeyNameJoystick: return FindKey(kJoystickNames, code);
    case KeyNameKeyboard: return FindKey(kKeyboardNames, code);
    default: return std::string();
  }
}

void TextConvert::MixCharacter(const std::string& piece, int& value) const {
  if (piece.size() == 2) {
    for (const MixEntry& e : kMixTable) {
      if (piece[0] != e.code[0] || piece[1] != e.code[1]) continue;
      std::int32_t c = static_cast<std::int32_t>(e.constant);
      value = e.kind == MixKind::kMultiply ? plat::WrapMul(value, c) : plat::WrapAdd(value, c);
      return;
    }
  }
  value = plat::WrapAdd(value, static_cast<std::int32_t>(kMixDefaultAddend));
}

const std::array<TextConvert::MixEntry, TextConvert::kMixEntryCount>& TextConvert::MixTable() { return kMixTable; }
