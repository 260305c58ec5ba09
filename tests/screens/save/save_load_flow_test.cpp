// A game saved and loaded through both screens with the real save file: the written slot
// and its summary, a folder that cannot be written, the restore of a saved game, and the
// refusal of a missing or changed slot.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>

#include "chara/human.h"
#include "chara/status.h"
#include "play/story_human.h"
#include "screens/save/slot_list.h"
#include "screens/save/slot_screens_fixture.h"
#include "screens/total_save.h"
#include "stage/stage.h"
#include "story/party.h"

namespace {

namespace fs = menutest::fs;
using slottest::ReadBack;

class SaveLoadFlow : public slottest::SlotScreensTest {
 protected:
  void TearDown() override {
    ::chmod("Datas", 0755);
    slottest::SlotScreensTest::TearDown();
  }
  // The story party as play leaves it: four possession records, player 1's character on
  // side 1 and player 2's on side 2, each with its controller.
  void MakeParty() {
    for (int i = 0; i < 4; ++i) {
      auto* p = new Party();
      p->money = PartyStartMoney;
      screen->parties.push_back(p);
    }
    Member("あいう", 0, 1);
    Member("えお", 1, 2);
  }
  void Member(const char* name, int id, short side) {
    Human* h = BuildStoryHuman(*screen, id, side, static_cast<short>(side - 1));
    ASSERT_NE(h, nullptr);
    h->status->name = name;
    h->status->side = side;
    h->status->purse = &screen->parties[static_cast<std::size_t>(side - 1)]->money;
    screen->partyCharas.push_back(h);
    screen->partyComActions.push_back(MakeController(*screen, h));
  }
  // Slot `slot` chosen and "きろくする" decided.
  void SaveInto(int slot) {
    OpenSave();
    Save();
    screen->saveSlot = static_cast<std::int16_t>(slot);
    Save([&] { Pad(0).punchPush = 1; });
    Save([&] {
      Pad(0).xPush = -1;
      Pad(0).punchPush = 1;
    });
  }
  // Out of the save screen and back at the title with the story state gone, as a new run starts.
  void BackToTitle() {
    Save([&] { Pad(0).kickPush = 1; });
    screen->TakePartyApart();
    delete screen->stage;
    screen->stage = nullptr;
    screen->eventFlags.clear();
    screen->processDone.clear();
    screen->timedProcesses.clear();
    screen->namingList.clear();
    screen->ClearLoadBuffers();
  }
  // Slot `slot` chosen on the load screen and "ろーどする" decided.
  void LoadFrom(int slot) {
    OpenLoad();
    Load();
    screen->saveSlot = static_cast<std::int16_t>(slot);
    Load([&] { Pad(0).punchPush = 1; });
    Load([&] {
      Pad(0).xPush = -1;
      Pad(0).punchPush = 1;
    });
  }
  static int White(const CScreenStage& s, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        n += (reinterpret_cast<const std::uint32_t*>(s.backBufferBitmap->row(j))[i] & 0xFFFFFFu) == 0xFFFFFFu;
    return n;
  }
};

TEST_F(SaveLoadFlow, ASaveWritesTheSlotShowsItsSummaryAndConfirms) {
  MakeParty();
  SaveInto(0);
  const std::string bytes = ReadBack(0);
  const std::size_t firstEnd = bytes.find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  EXPECT_EQ(bytes.find_first_not_of("-0123456789"), firstEnd) << "three numbers run together";
  const std::string head = "\r\n#CHARADATASTART#\r\n,あいう, ";
  EXPECT_EQ(bytes.compare(firstEnd, head.size(), head), 0);
  int loneLineFeeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) loneLineFeeds += bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
  EXPECT_EQ(loneLineFeeds, 0);
  EXPECT_TRUE(fs::exists("Datas/TotalSave.txt"));
  EXPECT_TRUE(screen->slotExists[0]);
  EXPECT_EQ(screen->slotNames[0], (std::vector<std::string>{"あいう", "えお"}));
  EXPECT_EQ(screen->slotNumbers2[0], (std::vector<int>{0, 1}));
  EXPECT_EQ(Line(), "ばっちり　きろくしました");
  EXPECT_EQ(screen->step, 0);

  // The picture the save leaves: white name and white line over the band and below it.
  for (int i = 0; i < 8; ++i) Tick(&CScreenStage::RunSave);
  EXPECT_GT(White(*screen, 32, 176, 48, 16), 0) << "the saved name";
  EXPECT_GT(White(*screen, 96, 416, 64, 16), 0) << "the confirmation";
  EXPECT_EQ(Pixel(2, 84), 0x1B3F5Fu);
}

TEST_F(SaveLoadFlow, AReadOnlyFolderKeepsTheOldFileAndSummary) {
  MakeParty();
  const std::string old = slottest::SaveText({slottest::CharaRow("まえ", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})});
  WriteSlot(0, old);
  ASSERT_EQ(::chmod("Datas", 0555), 0);
  // The superuser writes anyway; for the frame of the save no new file can be opened.
  const bool superuser = ::access("Datas", W_OK) == 0;
  ::testing::internal::CaptureStderr();
  OpenSave();
  Save();
  screen->saveSlot = 0;
  Save([&] { Pad(0).punchPush = 1; });
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  if (superuser) {
    rlimit none = before;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  }
  Save([&] {
    Pad(0).xPush = -1;
    Pad(0).punchPush = 1;
  });
  ::setrlimit(RLIMIT_NOFILE, &before);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBack(0), old);
  EXPECT_EQ(screen->slotNames[0], (std::vector<std::string>{"まえ"}));
  EXPECT_EQ(Line(), "きろくに　しっぱいしました");
  const std::string said = "Save0.txt could not be written";
  EXPECT_NE(log.find(said), std::string::npos);
  EXPECT_EQ(log.find(said), log.rfind(said)) << "logged once";
}

TEST_F(SaveLoadFlow, ASavedGameLoadsAndGoesOnToTheSetUp) {
  MakeParty();
  SaveInto(2);
  BackToTitle();
  LoadFrom(2);
  EXPECT_EQ(screen->screenMode, ScreenModeGameModeSetup);
  EXPECT_EQ(screen->gameLoaded, 1);
  ASSERT_EQ(screen->partyCharas.size(), 2u);
  EXPECT_EQ(screen->partyCharas[0]->status->name, "あいう");
  EXPECT_EQ(screen->partyCharas[1]->status->name, "えお");
  EXPECT_EQ(screen->parties.size(), 4u);
  EXPECT_TRUE(screen->slotExists.empty() && screen->slotNames.empty()) << "the summaries go with the screen";
  EXPECT_TRUE(screen->loadCharaNumbers.empty() && screen->checkLine.empty());
}

TEST_F(SaveLoadFlow, AMissingOrChangedSlotIsRefusedAndTheMessageRunsItsTime) {
  MakeParty();
  SaveInto(0);
  std::string changed = ReadBack(0);
  changed.replace(changed.find("えお"), 4, "かき");
  WriteSlot(1, changed);
  WriteSlot(2, ReadBack(0).substr(0, ReadBack(0).size() - 2));  // the last line end lost
  BackToTitle();
  screen->messageSpeed = 1;
  for (int slot : {1, 2, 5}) {
    LoadFrom(slot);
    EXPECT_EQ(screen->screenMode, ScreenModeLoad) << "slot " << slot;
    EXPECT_EQ(screen->step, 0);
    EXPECT_EQ(screen->subCursor, 1);
    EXPECT_EQ(Line(), "でーたを　ろーどできません");
    EXPECT_EQ(screen->countdowns[0], 250);
    EXPECT_TRUE(screen->partyCharas.empty() && screen->parties.empty() && screen->stage == nullptr);
    EXPECT_TRUE(screen->loadCharaNumbers.empty() && screen->loadSettings.empty());
    EXPECT_EQ(screen->slotExists.size(), 8u) << "the list stays";
  }
  for (int i = 0; i < 249; ++i) Tick(&CScreenStage::RunLoad);
  EXPECT_FALSE(Line().empty());
  Tick(&CScreenStage::RunLoad);
  EXPECT_TRUE(Line().empty()) << "gone 250 frames after the refusal";
}

// A link where the old save put its temporary file is neither followed nor reused: the
// save lands in its own regular file and the table the link points at stays.
TEST_F(SaveLoadFlow, ASaveFollowsNoLinkBesideIt) {
  MakeParty();
  std::ofstream("Datas/scenario.txt", std::ios::binary) << "#PROCESSSTART#\r\n";
  fs::create_symlink("scenario.txt", "Datas/Save0.txt.tmp");
  SaveInto(0);
  EXPECT_EQ(Line(), "ばっちり　きろくしました");
  EXPECT_EQ(menutest::ReadFile("Datas/scenario.txt"), "#PROCESSSTART#\r\n");
  EXPECT_EQ(fs::symlink_status("Datas/Save0.txt").type(), fs::file_type::regular);
  EXPECT_NE(ReadBack(0).find("#CHARADATASTART#"), std::string::npos);
  EXPECT_EQ(screen->slotNames[0], (std::vector<std::string>{"あいう", "えお"}));
}

// A pipe or a folder in a slot's place is no saved game: the title and both lists go on
// at once. Each frame runs with a deadline; a frame stuck in the open of the pipe is let go
// by opening its other end, so the test fails instead of hanging.
TEST_F(SaveLoadFlow, APipeOrFolderInASlotIsNoSaveAndNothingWaits) {
  ASSERT_EQ(::mkfifo("Datas/Save0.txt", 0644), 0);
  fs::create_directory("Datas/Save1.txt");
  const auto withDeadline = [](const std::function<void()>& frame) {
    std::future<void> job = std::async(std::launch::async, frame);
    if (job.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "a frame waited on the pipe";
      int writer = ::open("Datas/Save0.txt", O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    job.get();
  };
  screen->cursor = 0;
  screen->justOpened = 1;
  withDeadline([&] { Frame(&CScreenStage::RunTitle); });
  EXPECT_EQ(screen->cursor, 0) << "no saved game puts the cursor on the load entry";
  withDeadline([&] {
    OpenLoad();
    Load();
  });
  EXPECT_EQ(screen->slotExists, std::vector<bool>(8, false));
  withDeadline([&] {
    screen->saveSlot = 0;
    Load([&] { Pad(0).punchPush = 1; });
    Load([&] {
      Pad(0).xPush = -1;
      Pad(0).punchPush = 1;
    });
  });
  EXPECT_EQ(Line(), "でーたを　ろーどできません");
}

// A save larger than any the game writes (200,000 party rows, 29 MB) is not read: its slot
// shows nobody and the load refuses it. A long party under that size is read once, when
// the list opens, and shows only the rows that start on the screen.
TEST_F(SaveLoadFlow, LargeSavesAreReadOnceAndShowOnlyWhatFits) {
  const std::string row = slottest::CharaRow("あ", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  std::string huge = "1\r\n#CHARADATASTART#\r\n";
  huge.reserve(200000 * (row.size() + 2) + 64);
  for (int r = 0; r < 200000; ++r) huge += row + "\r\n";
  huge += "#CHARADATAEND#\r\n";
  WriteSlot(0, huge);
  std::string many = "1\r\n#CHARADATASTART#\r\n";
  for (int r = 0; r < 20000; ++r) many += ",い, 0, 1,\r\n";
  many += "#CHARADATAEND#\r\n";
  WriteSlot(1, many);
  WriteSlot(4, many);

  ::testing::internal::CaptureStderr();
  OpenLoad();
  Load();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(screen->slotExists[0]);
  EXPECT_TRUE(screen->slotNames[0].empty() && screen->slotNumbers2[0].empty());
  EXPECT_NE(log.find("Datas/Save0.txt is larger than any save"), std::string::npos) << log;
  EXPECT_EQ(screen->slotNames[1].size(), SlotRowsKept) << "no more rows are kept than a party has";
  EXPECT_EQ(screen->slotNumbers2[1], (std::vector<int>{0, 1, 2, 3, 4})) << "five rows fit beside the left column";
  EXPECT_EQ(screen->slotNumbers2[4], (std::vector<int>{0, 1})) << "two beside the right one";

  // The frames draw from the summary read when the list opened.
  WriteSlot(1, slottest::SaveText({slottest::CharaRow("う", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}));
  Load();
  EXPECT_EQ(screen->slotNames[1].size(), SlotRowsKept);

  screen->messageSpeed = 1;
  screen->saveSlot = 0;
  Load([&] { Pad(0).punchPush = 1; });
  Load([&] {
    Pad(0).xPush = -1;
    Pad(0).punchPush = 1;
  });
  EXPECT_EQ(screen->screenMode, ScreenModeLoad);
  EXPECT_EQ(Line(), "でーたを　ろーどできません");
  EXPECT_TRUE(screen->loadCharaNumbers.empty());
}

// A slot written while the totals that follow it cannot be (a full disk; here a folder in
// the totals' place with every name kept for a damaged one taken, the last by a folder that
// cannot be replaced) is told as a failed save, and the written slot shows.
TEST_F(SaveLoadFlow, ATotalsFileThatCannotFollowTheSaveIsToldAsAFailedSave) {
  MakeParty();
  fs::remove("Datas/TotalSave.txt");
  fs::create_directory("Datas/TotalSave.txt");
  std::ofstream("Datas/TotalSave.txt.bad") << "older";
  for (int k = 1; k < TotalSaveKeptCopies - 1; ++k) std::ofstream("Datas/TotalSave.txt.bad." + std::to_string(k)) << k;
  const std::string last = "Datas/TotalSave.txt.bad." + std::to_string(TotalSaveKeptCopies - 1);
  fs::create_directory(last);
  std::ofstream(last + "/kept") << "kept";
  ::testing::internal::CaptureStderr();
  SaveInto(3);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Line(), "きろくに　しっぱいしました");
  EXPECT_NE(ReadBack(3).find("#CHARADATASTART#"), std::string::npos) << "the slot itself is written";
  EXPECT_EQ(screen->slotNames[3], (std::vector<std::string>{"あいう", "えお"}));
  EXPECT_NE(log.find("Datas/Save3.txt was written, but the totals kept between games were not"), std::string::npos)
      << log;
  EXPECT_EQ(menutest::ReadFile("Datas/TotalSave.txt.bad"), "older");
}

}  // namespace
