/*
 * Turns the numbers of techniques, devices and keys into their display text, and folds the pieces
 * of a text into a running check number. The lookups read constant tables: techniques by position,
 * through FindTechnique, and keys by search, through FindKey; a number without a row gives an
 * empty string. MixCharacter takes one piece per call and changes the caller's value by the
 * matching entry of kMixTable, so the caller holds the running value and the order of the calls
 * counts. Nothing here keeps state between calls.
 */
#include "screens/text_convert.h"

#include <iterator>

#include "platform/numbers.h"

namespace {

// One row of a technique table. It carries no number of its own: its place in the array is the
// number, less kHighFirst in the second table, and the trailing numbers are only labels. A row put
// in the middle would shift those behind it, and a declared size above the rows given would leave
// rows with null texts, from which no std::string can be built.
struct TechniqueText {
  const char* name;
  // Several techniques share one command, so it cannot lead back to a number: rows 0, 15, 34, 81
  // and 85 all hold a plain Ａ.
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
// Row 0 of the second table is technique 144, so its 14 rows end at 157. The numbers 110 to 143
// lie between the tables and have no text.
constexpr int kHighFirst = 144;
// The master of all techniques has a name and no command.
constexpr int kMasterTechnique = 255;
constexpr const char* kMasterTechniqueName = "ひっさつますたー";

// Finds the row by its index, without a search. The pointer leads into a constant table, so it
// stays valid and must not be freed; null means no row, and both callers turn that into an empty
// string.
const TechniqueText* FindTechnique(int number) {
  // The size is cast to int to keep the comparison signed. This table is asked first, so grown
  // beyond 144 rows it would answer for numbers that belong to the second.
  if (number >= 0 && number < static_cast<int>(std::size(kTechniquesLow))) return &kTechniquesLow[number];
  // Number 150 gives row 6; 143 gives -1 and 158 gives 14, and both of these fail the range test.
  int high = number - kHighFirst;
  if (high >= 0 && high < static_cast<int>(std::size(kTechniquesHigh))) return &kTechniquesHigh[high];
  return nullptr;
}

// One row of a key table. The codes have gaps and some lie below zero, so a key is found by
// comparing codes and not by position; the rows may stand in any order as long as a code occurs
// once in its table.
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

// Taking the table by reference keeps its length N in the type, so each table is searched to its
// end without a count passed along. A declared size above the rows given would add rows with code
// 0 and a null name, and a search of the keyboard table for 0 would then build a string from null.
template <std::size_t N>
std::string FindKey(const KeyText (&table)[N], int code) {
  for (const KeyText& k : table)
    if (k.code == code) return k.name;
  // No row has the code, as with 12 on the keyboard: the caller gets an empty string and nothing
  // else marks the miss.
  return std::string();
}

using MixEntry = TextConvert::MixEntry;
using MixKind = TextConvert::MixKind;

// Hiragana (plain, small, voiced, semi-voiced), full-width digits, the digit codes of the
// number glyphs, full-width capitals, then marks, arrows and the player and level marks.
// The first piece of the first name meets a check number of 0, which a multiplying entry
// leaves at 0; so all 80 hiragana add, and so do "ー", "…", "！", "Ⅱ" and "^2" (85 entries),
// each its own odd constant: a first letter of these changed to any other glyph shows. The
// other 72 multiply by odd constants, which lose no bits. Every other piece adds
// kMixDefaultAddend.
constexpr std::array<MixEntry, TextConvert::kMixEntryCount> kMixTable = {{
    {"あ", MixKind::kAdd, 507821},    {"い", MixKind::kAdd, 734325},    {"う", MixKind::kAdd, 994315},
    {"え", MixKind::kAdd, 851067},    {"お", MixKind::kAdd, 469657},    {"か", MixKind::kAdd, 500465},
    {"き", MixKind::kAdd, 786135},    {"く", MixKind::kAdd, 320855},    {"け", MixKind::kAdd, 163117},
    {"こ", MixKind::kAdd, 78435},     {"さ", MixKind::kAdd, 557043},    {"し", MixKind::kAdd, 832689},
    {"す", MixKind::kAdd, 442153},    {"せ", MixKind::kAdd, 266927},    {"そ", MixKind::kAdd, 75855},
    {"た", MixKind::kAdd, 206053},    {"ち", MixKind::kAdd, 175035},    {"つ", MixKind::kAdd, 129643},
    {"て", MixKind::kAdd, 420297},    {"と", MixKind::kAdd, 404065},    {"な", MixKind::kAdd, 1034631},
    {"に", MixKind::kAdd, 250439},    {"ぬ", MixKind::kAdd, 809589},    {"ね", MixKind::kAdd, 658333},
    {"の", MixKind::kAdd, 981011},    {"は", MixKind::kAdd, 84963},     {"ひ", MixKind::kAdd, 960993},
    {"ふ", MixKind::kAdd, 181055},    {"へ", MixKind::kAdd, 295949},    {"ほ", MixKind::kAdd, 882539},
    {"ま", MixKind::kAdd, 676955},    {"み", MixKind::kAdd, 775417},    {"む", MixKind::kAdd, 880081},
    {"め", MixKind::kAdd, 237623},    {"も", MixKind::kAdd, 1039159},   {"や", MixKind::kAdd, 346277},
    {"ゆ", MixKind::kAdd, 661005},    {"よ", MixKind::kAdd, 100803},    {"ら", MixKind::kAdd, 848851},
    {"り", MixKind::kAdd, 984585},    {"る", MixKind::kAdd, 163855},    {"れ", MixKind::kAdd, 588335},
    {"ろ", MixKind::kAdd, 460861},    {"わ", MixKind::kAdd, 588229},    {"を", MixKind::kAdd, 691995},
    {"ん", MixKind::kAdd, 330315},    {"ぁ", MixKind::kAdd, 683049},    {"ぃ", MixKind::kAdd, 290113},
    {"ぅ", MixKind::kAdd, 164583},    {"ぇ", MixKind::kAdd, 524327},    {"ぉ", MixKind::kAdd, 926421},
    {"っ", MixKind::kAdd, 629885},    {"ゃ", MixKind::kAdd, 255859},    {"ゅ", MixKind::kAdd, 686019},
    {"ょ", MixKind::kAdd, 301121},    {"が", MixKind::kAdd, 557945},    {"ぎ", MixKind::kAdd, 329919},
    {"ぐ", MixKind::kAdd, 183583},    {"げ", MixKind::kAdd, 718957},    {"ご", MixKind::kAdd, 319029},
    {"ざ", MixKind::kAdd, 324299},    {"じ", MixKind::kAdd, 72763},     {"ず", MixKind::kAdd, 339801},
    {"ぜ", MixKind::kAdd, 141489},    {"ぞ", MixKind::kAdd, 487831},    {"だ", MixKind::kAdd, 737559},
    {"ぢ", MixKind::kAdd, 649477},    {"づ", MixKind::kAdd, 1023725},   {"で", MixKind::kAdd, 69923},
    {"ど", MixKind::kAdd, 579507},    {"ば", MixKind::kAdd, 954737},    {"び", MixKind::kAdd, 277737},
    {"ぶ", MixKind::kAdd, 204143},    {"べ", MixKind::kAdd, 998415},    {"ぼ", MixKind::kAdd, 218269},
    {"ぱ", MixKind::kAdd, 704165},    {"ぴ", MixKind::kAdd, 500347},    {"ぷ", MixKind::kAdd, 887339},
    {"ぺ", MixKind::kAdd, 990857},    {"ぽ", MixKind::kAdd, 892961},    {"０", MixKind::kMultiply, 8531},
    {"１", MixKind::kMultiply, 7409}, {"２", MixKind::kMultiply, 8837}, {"３", MixKind::kMultiply, 6827},
    {"４", MixKind::kMultiply, 1819}, {"５", MixKind::kMultiply, 4125}, {"６", MixKind::kMultiply, 9073},
    {"７", MixKind::kMultiply, 1483}, {"８", MixKind::kMultiply, 1815}, {"９", MixKind::kMultiply, 3121},
    {"00", MixKind::kMultiply, 7617}, {"10", MixKind::kMultiply, 9619}, {"20", MixKind::kMultiply, 9783},
    {"30", MixKind::kMultiply, 3349}, {"40", MixKind::kMultiply, 1885}, {"50", MixKind::kMultiply, 2779},
    {"60", MixKind::kMultiply, 3967}, {"70", MixKind::kMultiply, 6057}, {"80", MixKind::kMultiply, 3761},
    {"90", MixKind::kMultiply, 743},  {"Ａ", MixKind::kMultiply, 4679}, {"Ｂ", MixKind::kMultiply, 8813},
    {"Ｃ", MixKind::kMultiply, 3497}, {"Ｄ", MixKind::kMultiply, 8491}, {"Ｅ", MixKind::kMultiply, 2303},
    {"Ｆ", MixKind::kMultiply, 889},  {"Ｇ", MixKind::kMultiply, 3681}, {"Ｈ", MixKind::kMultiply, 9835},
    {"Ｉ", MixKind::kMultiply, 5459}, {"Ｊ", MixKind::kMultiply, 6081}, {"Ｋ", MixKind::kMultiply, 5405},
    {"Ｌ", MixKind::kMultiply, 9015}, {"Ｍ", MixKind::kMultiply, 5835}, {"Ｎ", MixKind::kMultiply, 9437},
    {"Ｏ", MixKind::kMultiply, 9017}, {"Ｐ", MixKind::kMultiply, 9011}, {"Ｑ", MixKind::kMultiply, 8603},
    {"Ｒ", MixKind::kMultiply, 6969}, {"Ｓ", MixKind::kMultiply, 3301}, {"Ｔ", MixKind::kMultiply, 251},
    {"Ｕ", MixKind::kMultiply, 5147}, {"Ｖ", MixKind::kMultiply, 5941}, {"Ｗ", MixKind::kMultiply, 4101},
    {"Ｘ", MixKind::kMultiply, 3459}, {"Ｙ", MixKind::kMultiply, 951},  {"Ｚ", MixKind::kMultiply, 4745},
    {"ー", MixKind::kAdd, 390169},    {"…", MixKind::kAdd, 552561},     {"！", MixKind::kAdd, 238679},
    {"？", MixKind::kMultiply, 493},  {"％", MixKind::kMultiply, 2793}, {"（", MixKind::kMultiply, 5479},
    {"）", MixKind::kMultiply, 615},  {"「", MixKind::kMultiply, 7817}, {"／", MixKind::kMultiply, 4701},
    {"，", MixKind::kMultiply, 2803}, {"．", MixKind::kMultiply, 2711}, {"・", MixKind::kMultiply, 9897},
    {"←", MixKind::kMultiply, 4025},  {"→", MixKind::kMultiply, 9975},  {"↑", MixKind::kMultiply, 2047},
    {"↓", MixKind::kMultiply, 9329},  {"＋", MixKind::kMultiply, 3469}, {"Ⅱ", MixKind::kAdd, 773895},
    {"^2", MixKind::kAdd, 993735},    {"1P", MixKind::kMultiply, 8881}, {"2P", MixKind::kMultiply, 2119},
    {"3P", MixKind::kMultiply, 2443}, {"4P", MixKind::kMultiply, 5545}, {"Co", MixKind::kMultiply, 5501},
    {"co", MixKind::kMultiply, 4347}, {"＞", MixKind::kMultiply, 5527}, {"∨", MixKind::kMultiply, 1625},
    {"LV", MixKind::kMultiply, 1233}, {"｜", MixKind::kMultiply, 6639}, {"￣", MixKind::kMultiply, 6951},
    {"：", MixKind::kMultiply, 4417},
}};

}  // namespace

std::string TextConvert::GetTechniqueName(int number) const {
  // Asked first because 255 has no row: FindTechnique would work out row 111, past the 14 of the
  // second table, and the name would come back empty.
  if (number == kMasterTechnique) return kMasterTechniqueName;
  const TechniqueText* t = FindTechnique(number);
  return t ? std::string(t->name) : std::string();
}

// The number 255 gets no case of its own here: it finds no row and so has an empty command, the
// same answer as for a number without a technique, such as 120.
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

// Works one piece into the caller's value. Adding and multiplying do not commute, so the order
// matters: from 0, あ gives 507821 and Ｔ then makes it 127463071, while Ｔ first leaves 0 and あ
// after it gives 507821. The caller has to cut the text into two-byte pieces, pass them in order
// and carry the value from one call to the next.
void TextConvert::MixCharacter(const std::string& piece, int& value) const {
  // The codes in the table are two bytes long. This test keeps an empty piece from being read past
  // its end and a longer one from matching by its first two bytes; both go on to the default at
  // the bottom.
  if (piece.size() == 2) {
    // The scan ends at the first match and each code stands once in the table, so the order of the
    // rows has no effect on the value. The kind and constant of a row do: with either changed, the
    // same text can end in another number.
    for (const MixEntry& e : kMixTable) {
      // Both bytes have to agree, since codes share either half: 10 and 1P begin alike, 10 and 20
      // end alike, and Co and co differ only in case.
      if (piece[0] != e.code[0] || piece[1] != e.code[1]) continue;
      std::int32_t c = static_cast<std::int32_t>(e.constant);
      // Products soon leave the int range: も from 0 and then → is 1039159 times 9975, or
      // 10365611025, against a limit of 2147483647. A plain signed operator would be undefined
      // behaviour there, so both operations go through the plat helpers.
      value = e.kind == MixKind::kMultiply ? plat::WrapMul(value, c) : plat::WrapAdd(value, c);
      return;
    }
  }
  // Reached by pieces of another length and by glyphs without a row. The full-width blank and 心,
  // which the name keyboard can write, are two of these, and both take this same addend.
  value = plat::WrapAdd(value, static_cast<std::int32_t>(kMixDefaultAddend));
}

// Hands out the table itself, not a copy. It is a constant with static storage, so the reference
// stays valid while the program runs, and a caller sees the same rows that MixCharacter uses.
const std::array<TextConvert::MixEntry, TextConvert::kMixEntryCount>& TextConvert::MixTable() { return kMixTable; }
