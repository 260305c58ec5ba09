// The fighters of an arena match: each entrant of the card as a computer fighter with its
// story row or family's values, skills, wanted weapon and the story's difficulty.
#include "screens/betting/arena_match.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "platform/files.h"
#include "play/encounter_skills.h"
#include "play/requests.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/betting/match_card.h"
#include "story/calculate_status.h"

namespace {

// The values the fighter of entrant `e` is made with; false when its rows are missing.
bool fighterSetup(const CScreenStage& s, int e, StoryHumanSetup& u, ArenaEntrant& a) {
  // The rows below are indexed without a bounds check, so this test has to come first; on false
  // the caller drops both `u` and `a`.
  if (!s.calculateStatus || !ArenaEntrantAt(s, e, a)) return false;
  int base = 0, family = 0;
  if (a.story) {
    const std::vector<std::int16_t>& row = s.charaData[static_cast<std::size_t>(a.row)];
    // The status base is read from `baseRow`, while family, money and techniques come from the
    // entrant's own row; the two may differ.
    base = s.charaData[static_cast<std::size_t>(a.baseRow)][StoryCharaStatusBase];
    family = row[StoryCharaFamilyType];
    u.money = row[StoryCharaMoney];
    if (static_cast<std::size_t>(a.row) < s.charaTechniques.size())
      u.techniques = s.charaTechniques[static_cast<std::size_t>(a.row)];
  } else {
    const std::vector<std::uint8_t>& bytes = s.familyBytes[static_cast<std::size_t>(a.row)];
    base = bytes[ArenaFamilyBase];
    family = bytes[ArenaFamilyType];
    u.money = bytes[ArenaFamilyMoney];
  }
  short v[10];
  // One call per value: 0 to 7 become the stats, 8 the spirit and 9 the life.
  for (int k = 0; k < 10; ++k) v[k] = static_cast<short>(s.calculateStatus->GetStatus(base, a.personal, family, k));
  for (int k = 0; k < 8; ++k) u.stats[k] = v[k];
  u.spirit = v[8];
  u.life = v[9];
  u.name = a.name;
  // Side and facing follow the entrant number: entrant 0 gets side 1 and facing 1, entrant 1 gets
  // side 2 and facing 0.
  u.side = static_cast<short>(e + 1);
  u.comStyle = a.styleRow;
  u.faceRow = a.face;
  u.faceShown = a.story;
  // For a family entrant this is a row of `familyBytes`, not of `charaData`.
  u.storyCharaId = a.row;
  u.facing = static_cast<short>((e + 1) % 2);
  u.clothesRow = a.colorRows[0];
  u.skinRow = a.colorRows[1];
  u.lineRow = a.colorRows[2];
  u.eyeRow = a.colorRows[3];
  u.panelIndex = static_cast<short>(e);
  return true;
}

void giveSkills(const CScreenStage& s, const ArenaEntrant& a, Status& st) {
  if (!a.story) return;
  const auto r = static_cast<std::size_t>(a.row);
  if (r < s.charaListB.size())
    for (std::uint8_t n : s.charaListB[r]) GiveHandicapSkill(st, n);
  // The third list comes on top of the second: difficulty 3 gives `charaListB` alone, 4 gives
  // both.
  if (g_difficulty >= 4 && r < s.charaListC.size())
    for (std::uint8_t n : s.charaListC[r]) GiveHandicapSkill(st, n);
}

}  // namespace

int ArenaBuildFighters(CScreenStage& s) {
  int made = 0;
  // A skipped entrant leaves no gap in `charas`, so a fighter's place there can be lower than its
  // entrant number; side and panel keep the number.
  for (std::size_t i = 0; i < s.betEntrants.size(); ++i) {
    StoryHumanSetup u;
    ArenaEntrant a;
    Human* h = fighterSetup(s, static_cast<int>(i), u, a) ? MakeStoryHuman(s, u) : nullptr;
    if (!h) {
      plat::LogOnce("An arena entrant's rows are missing: it does not fight");
      continue;
    }
    s.charas.push_back(h);
    ++made;
    Status& st = *h->status;
    giveSkills(s, a, st);
    const int w = i < s.duelWeaponChoice.size() ? s.duelWeaponChoice[i] : 0;
    // Choices 1 to 6 become 12 to 17; 0 or anything else leaves the wanted weapon as it was made.
    if (w >= 1 && w <= 6) st.wantedWeapon = static_cast<short>(11 + w);
    ApplyVersusDifficulty(st, g_difficulty);  // spirit and life are filled up below
    s.comActions.push_back(MakeController(s, h));
    // Filled last, from the maxima as skills and difficulty have left them.
    st.spirit = st.spiritMax;
    st.life = st.lifeMax;
  }
  return made;
}
