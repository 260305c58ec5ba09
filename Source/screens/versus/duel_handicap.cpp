// The handicap page and its file: forty skills in five columns of nine, over two screens.

#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

namespace {

constexpr const char* kHandicapFile = "Datas/duelhandi.txt";
constexpr int kRows = 9;
constexpr int kSkillsPerScreen = 27;
// The x of each column's names on the page strip; its cursor stands 16 pixels left.
constexpr int kColumnX[] = {80, 272, 464, 720, 912};

const char* const kSkillNames[HandicapSkillCount] = {
    "すのーすきる",   "すぱいくすきる", "らくだすきる",   "かっぱすきる",   "すけすけすきる", "まほうすきる",
    "めりけんすきる", "くっつきすきる", "やわらすきる",   "くーらーすきる", "どれいんすきる", "とげとげすきる",
    "かいしんすきる", "かんふーすきる", "しびれすきる",   "てんぐすきる",   "めがみすきる",   "ころびすきる",
    "ぬめぬめすきる", "たつじんすきる", "かすみすきる",   "うっかりすきる", "てつすきる",     "とらきちすきる",
    "ぶっとびすきる", "ぼまーすきる",   "まじんすきる",   "げきりんすきる", "はんてんすきる", "よろよろすきる",
    "けずりすきる",   "かじばすきる",   "ふんわりすきる", "がまんすきる",   "ざんてつすきる", "ひけしすきる",
    "めどぅさすきる", "えるぼーすきる", "もうどくすきる", "とりけしすきる",
};

int skillX(int skill) { return kColumnX[skill / kRows]; }
int skillY(int skill) { return 128 + 32 * (skill % kRows); }

}  // namespace

void CScreenStage::UpdateDuelHandicap(const MenuInput& in) {
  // Up and down run through all forty in order; left and right jump a column, no repeat.
  cursor += StepWithRepeat(repeatY, in.yPush, in.yHold);
  MenuClampCursor(cursor, 0, HandicapSkillCount - 1, 1, in.yPush);
  cursor += kRows * in.xPush;
  MenuClampCursor(cursor, 0, HandicapSkillCount - 1, kRows, in.xPush);
  pageNo = cursor / kSkillsPerScreen;

  if (in.confirm && cursor >= 0 && static_cast<std::size_t>(cursor) < handicapSkills.size()) {
    handicapSkills[static_cast<std::size_t>(cursor)] = !handicapSkills[static_cast<std::size_t>(cursor)];
    MenuSelectSound();
  }
  // Every toggle is final: leaving always saves.
  if (in.back || in.start) {
    step = DuelPageHub;
    cursor = 2;
    pageNo = 0;
    slideX = 0;
    MenuSelectSound();
    WriteDuelHandicap();
    ClearMessageWindows();
  }
}

void CScreenStage::DrawDuelHandicap() {
  for (int i = 0; i < HandicapSkillCount; ++i) {
    const bool on = static_cast<std::size_t>(i) < handicapSkills.size() && handicapSkills[static_cast<std::size_t>(i)];
    MenuFontText(*this, on ? FontWhite : FontGrey, kSkillNames[i], slideX + skillX(i), skillY(i));
  }
  if (cursor >= 0 && cursor < HandicapSkillCount)
    MenuBlinkCursor(*this, slideX + skillX(cursor) - 16, skillY(cursor), true);
}

void CScreenStage::WriteDuelHandicap() {
  // Every flag goes out, the 24 past the skills included.
  fileText = "#HANDIDATASTART#\r\n";
  for (bool flag : handicapSkills) fileText += flag ? ", 1" : ", 0";
  fileText += ",\r\n#HANDIDATAEND#\r\n";
  pathBuffer = kHandicapFile;
  if (!plat::WriteFileAtomic(pathBuffer, fileText)) plat::LogOnce("Datas/duelhandi.txt could not be written");
  fileText.clear();
}
