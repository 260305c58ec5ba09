// Speed of the slot list of the load screen: its first frame, which reads the eight save
// files' summaries and draws the list, with eight saves just under the size limit (a party
// section of 261,000 rows ", ", as a damaged or hostile file may hold) against the same
// frame with eight ordinary saves. Target: at most twice the ordinary frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "WinMain.h"
#include "bench_ratios.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/keyinput.h"
#include "engine/settings.h"
#include "platform/dsound.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "screens/save/slot_list.h"

namespace {

namespace fs = std::filesystem;

const RatioRegistration kSlotListRatio({"slot list first frame, near-limit / ordinary saves",
                                        "BM_SlotListNearLimitSaves", "BM_SlotListOrdinarySaves", 2.0});

// A party row as the save screen writes it.
std::string charaRow(const std::string& name, int side, int level) {
  std::string row = "," + name + ", 3, " + std::to_string(side);
  for (int k = 0; k < 10; ++k) row += ", " + std::to_string(level + k);
  return row + ", 50, 60, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 300, 0,-12-140-151-,-7-, 1, 2, 3, 4,\r\n";
}

// The sections after the party, as a story well under way writes them.
std::string restOfSave() {
  std::string text = "#OUTDATASTART#\r\n";
  for (int i = 0; i < 12; ++i) text += charaRow("さしすせそ", 0, 5 + i);
  text += "#OUTDATAEND#\r\n\r\n#PLAYERDATASTART#\r\n";
  for (int i = 0; i < 4; ++i) text += ", 2000, 12,-13-50-300-,-0-2-, 400,-2-8-,\r\n";
  text += "#PLAYERDATAEND#\r\n\r\n#EFFICACYDATASTART#\r\n,-0-4-,-1-,\r\n#EFFICACYDATAEND#\r\n\r\n";
  text += "#ESTABLISHDATASTART#\r\n, 3, 2, 1, 0, 6, 2, 1, 1, 2, 3, 4, 1,\r\n#ESTABLISHDATAEND#\r\n\r\n";
  text +=
      "#CHANGEDATASTART#\r\n, 0, 2, 4, 5,\r\n#CHANGEDATAEND#\r\n\r\n#AREADATASTART#\r\n, 3, "
      "1,\r\n#AREADATAEND#\r\n\r\n";
  std::string flags = "-";
  for (int f = 0; f < 400; f += 2) flags += std::to_string(f) + "-";
  text += "#EVENTDATASTART#\r\n, 1, 0, 0, 6, 1, -10-20-, -30-40-, -1-2-, " + flags + ", -1-2-, -4-0-, -6-,\r\n";
  return text + "#EVENTDATAEND#\r\n\r\n#EXPANDEVENTDATASTART#\r\n, 1,\r\n#EXPANDEVENTDATAEND#\r\n";
}

std::string ordinarySave() {
  std::string text = "123456-7890123456789\r\n#CHARADATASTART#\r\n";
  const char* names[] = {"とらきち", "おはな", "ぶんぞう", "Ⅱせい", "かきくけこ", "あいう"};
  for (int i = 0; i < 6; ++i) text += charaRow(names[i], i < 3 ? 1 : 2, 8 + i);
  return text + "#CHARADATAEND#\r\n\r\n" + restOfSave();
}

// 261,000 party rows of ", " (fewer if they would not fit) and the rest of an ordinary
// save: just under the limit.
std::string nearLimitSave() {
  std::string text = "123456-7890123456789\r\n#CHARADATASTART#\r\n";
  const std::string rest = "#CHARADATAEND#\r\n\r\n" + restOfSave();
  const std::size_t rows = std::min<std::size_t>(261000, (SaveFileMaxBytes - text.size() - rest.size()) / 4);
  for (std::size_t i = 0; i < rows; ++i) text += ", \r\n";
  return text + rest;
}

// A game folder of its own: the game's data folders linked, its tables copied, and eight
// save files of `bytes`.
fs::path gameFolder(const char* name, const std::string& bytes) {
  const fs::path dir = fs::temp_directory_path() / "vantorile_slot_list_bench" / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "Datas");
  for (const char* entry : {"Bgms", "Data", "Graphics", "Sounds", "Speech", "Stages"}) {
    const fs::path target = fs::path(VANTORILE_GAME_DIR) / entry;
    if (fs::exists(target)) fs::create_directory_symlink(target, dir / entry);
  }
  for (const auto& e : fs::directory_iterator(fs::path(VANTORILE_GAME_DIR) / "Datas")) {
    const std::string file = e.path().filename().string();
    if (file == "config.txt" || file.rfind("Save", 0) == 0 || file == "TotalSave.txt") continue;
    fs::copy_file(e.path(), dir / "Datas" / file);
  }
  for (int slot = 0; slot < SaveSlotCount; ++slot) std::ofstream(dir / SaveSlotPath(slot), std::ios::binary) << bytes;
  return dir;
}

struct SlotList {
  fs::path ordinary, nearLimit;
  CScreenStage* screen = nullptr;  // never freed: the sound and picture systems go first
};

SlotList& List() {
  static SlotList* list = [] {
    auto* made = new SlotList;
    made->ordinary = gameFolder("ordinary", ordinarySave());
    made->nearLimit = gameFolder("near_limit", nearLimitSave());
    fs::current_path(made->ordinary);
    g_drawMode = 1;
    DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr);
    g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
    for (int sound : {SoundSelect, SoundStart}) g_effectSounds[sound] = new EffectSound(g_effectSoundFiles[sound]);
    g_pKeyinput = new Keyinput(0);
    made->screen = new CScreenStage();
    g_pScreen = made->screen;
    return made;
  }();
  return *list;
}

// The load screen's first frame, in the folder of the eight saves; the lists of the frame
// before are emptied outside the clock, as leaving the screen empties them.
void firstFrames(benchmark::State& state, const fs::path SlotList::*folder) {
  SlotList& list = List();
  fs::current_path(list.*folder);
  CScreenStage& s = *list.screen;
  for (auto _ : state) {
    state.PauseTiming();
    ClearSlotSummaries(s);
    s.screenMode = ScreenModeLoad;
    s.step = SaveStepChooseSlot;
    s.justOpened = 1;
    state.ResumeTiming();
    s.RunLoad();
  }
  if (s.slotExists.size() != static_cast<std::size_t>(SaveSlotCount)) state.SkipWithError("the slots were not read");
}

void BM_SlotListOrdinarySaves(benchmark::State& state) { firstFrames(state, &SlotList::ordinary); }
void BM_SlotListNearLimitSaves(benchmark::State& state) { firstFrames(state, &SlotList::nearLimit); }

BENCHMARK(BM_SlotListOrdinarySaves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotListNearLimitSaves)->Unit(benchmark::kMillisecond);

}  // namespace
