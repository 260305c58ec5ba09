// Speakers follow the story tables: the talk codes of the families and of the town girl's scene,
// the companions' joining lines, the host's home talks, and the opening and ending scenes with
// the default main characters. Women (story rows 1 and 10, bystanders 0 and 5) get female variants.
#include "gen_voices/cast.h"

#include <map>

namespace gen {

namespace {

enum Speaker {
  kNarrator,
  kGang,
  kHost,
  kTownGirl,
  kElder,
  kKichibee,
  kOrin,
  kTatsujirou,
  kGonzou,
  kSeihachi,
  kMatsukichi,
  kKumagorou,
  kYasuke,
  kTomizou,
  kGennai,
  kOtaki,
  kShinza,
};

const std::map<Speaker, VoiceSetting> kVoices = {
    {kNarrator, {"ja+m1", 38, 135}},    {kGang, {"ja+m6", 48, 175}},       {kHost, {"ja+m2", 28, 140}},
    {kTownGirl, {"ja+f5", 78, 165}},    {kElder, {"ja+grandpa", 35, 125}}, {kKichibee, {"ja+m3", 52, 160}},
    {kOrin, {"ja+f2", 68, 160}},        {kTatsujirou, {"ja+m4", 45, 150}}, {kGonzou, {"ja+m7", 22, 140}},
    {kSeihachi, {"ja+male2", 58, 165}}, {kMatsukichi, {"ja+m5", 64, 170}}, {kKumagorou, {"ja+croak", 20, 135}},
    {kYasuke, {"ja+male8", 62, 180}},   {kTomizou, {"ja+Andy", 34, 140}},  {kGennai, {"ja+m7", 10, 120}},
    {kOtaki, {"ja+f4", 58, 155}},       {kShinza, {"ja+Denis", 42, 145}},
};

// First line of each run of talk lines and who says the run.
const std::pair<int, Speaker> kTalkRuns[] = {
    {0, kGang},      {36, kOrin},     {37, kSeihachi}, {38, kGang},     {40, kYasuke},   {45, kKumagorou},
    {50, kTomizou},  {55, kGennai},   {60, kShinza},   {65, kKichibee}, {66, kTownGirl}, {67, kKichibee},
    {68, kTownGirl}, {70, kKichibee}, {71, kTownGirl}, {72, kKichibee}, {73, kShinza},   {75, kKichibee},
    {80, kHost},     {90, kYasuke},   {95, kTownGirl},
};
const std::pair<int, Speaker> kEventRuns[] = {
    {0, kTatsujirou}, {1, kSeihachi}, {2, kKichibee},  {3, kMatsukichi}, {4, kTownGirl},  {5, kKichibee},
    {6, kTownGirl},   {7, kElder},    {8, kKichibee},  {9, kElder},      {10, kKichibee}, {11, kGonzou},
    {15, kKichibee},  {16, kGonzou},  {22, kTownGirl}, {23, kGonzou},    {26, kKichibee}, {28, kGonzou},
    {31, kKichibee},  {32, kGonzou},  {33, kTownGirl}, {35, kGennai},    {37, kShinza},
};

template <size_t N>
Speaker Find(const std::pair<int, Speaker> (&runs)[N], int line) {
  Speaker s = runs[0].second;
  for (const auto& [first, who] : runs)
    if (line >= first) s = who;
  return s;
}

}  // namespace

VoiceSetting VoiceFor(int table, int line) {
  Speaker s = table == 0 ? kNarrator : table == 1 ? Find(kTalkRuns, line) : Find(kEventRuns, line);
  return kVoices.at(s);
}

}  // namespace gen
