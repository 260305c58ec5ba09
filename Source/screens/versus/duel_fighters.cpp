// The fighters of a versus match: one per fighter slot, in slot order, with its team, its
// player's pad or a computer controller, its status, gear and skills.
#include <cstddef>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "platform/files.h"
#include "play/requests.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/versus/duel_fighters.h"
#include "screens/versus/duel_gear.h"
#include "screens/versus/duel_setup.h"
#include "stage/stage.h"

namespace {

constexpr int kWeaponChoices = 6;
constexpr std::size_t kImportParty = 1;
constexpr std::size_t kImportTactics = 26;

// The saved row of an imported entrant (its reader made sure it holds every number).
const std::vector<int>& ImportRow(const CScreenStage& s, const DuelEntrant& d) {
  return s.importCharaNumbers[static_cast<std::size_t>(d.slot)][static_cast<std::size_t>(d.position)];
}

// The player steering slot `n`, or 0 for the computer (also for a player without a pad).
int PlayerOf(const CScreenStage& s, std::size_t n) {
  const int p = n < s.duelFighterPlayers.size() ? s.duelFighterPlayers[n] : 0;
  if (p < 1 || static_cast<std::size_t>(p) > s.inputs.size() || !s.inputs[static_cast<std::size_t>(p - 1)]) return 0;
  return p;
}

void TakeComputerControl(CScreenStage& s, Human& h, const DuelEntrant& d) {
  // Imported characters come as they were saved; the others take the difficulty.
  if (d.source != DuelEntrantImported) ApplyVersusDifficulty(*h.status, g_duelDifficulty);
  COMAction* com = MakeController(s, &h);
  s.comActions.push_back(com);
  com->ChooseWeapon();
  if (d.source != DuelEntrantImported) return;
  const std::vector<int>& r = ImportRow(s, d);
  com->tacticTarget = static_cast<unsigned char>(r[kImportTactics] & 0xFF);
  com->tacticStyle = static_cast<unsigned char>(r[kImportTactics + 1] & 0xFF);
  com->tacticSpeed = static_cast<unsigned char>(r[kImportTactics + 2] & 0xFF);
  com->tacticWeapon = static_cast<unsigned char>(r[kImportTactics + 3] & 0xFF);
}

// The fighter reads the player's pad instead of its own, and wants the weapon chosen
// (1-6: long sword, bamboo spear, iron dart, chain weight, bomb, firework).
void GivePlayerControl(CScreenStage& s, Human& h, int player, std::size_t n) {
  delete h.inputconvert;
  h.inputconvert = s.inputs[static_cast<std::size_t>(player - 1)];
  h.status->playerNumber = static_cast<short>(player);
  const int w = n < s.duelWeaponChoice.size() ? s.duelWeaponChoice[n] : 0;
  if (w >= 1 && w <= kWeaponChoices) h.status->wantedWeapon = static_cast<short>(WeaponLongSword + w - 1);
}

}  // namespace

int DuelTeamOf(const std::vector<int>& sizes, int n) {
  int sum = 0;
  for (std::size_t t = 0; t < sizes.size(); ++t) {
    sum += sizes[t];
    if (n < sum) return static_cast<int>(t);
  }
  return static_cast<int>(sizes.size()) + (n - sum);
}

void CScreenStage::BuildDuelFighters() {
  for (std::size_t n = 0; n < duelCharaChoice.size(); ++n) {
    const int slot = static_cast<int>(n);
    const DuelEntrant d = ResolveDuelEntrant(duelCharaChoice[n]);
    StoryHumanSetup u;
    Human* h = nullptr;
    if (DuelFighterSetup(*this, d, u)) {
      u.side = static_cast<short>(DuelTeamOf(duelTeamSizes, slot) + 1);
      u.facing = static_cast<short>((slot + 1) % 2);
      u.panelIndex = static_cast<short>(slot);
      h = MakeStoryHuman(*this, u);
    }
    if (!h) {
      plat::LogOnce("A versus entrant's rows are missing: its fighter slot stays empty");
      continue;
    }
    charas.push_back(h);
    Status& st = *h->status;
    const int player = PlayerOf(*this, n);
    if (player == 0)
      TakeComputerControl(*this, *h, d);
    else
      GivePlayerControl(*this, *h, player, n);
    if (d.source == DuelEntrantImported) ApplyImportGear(*this, st, d.slot, ImportRow(*this, d)[kImportParty]);
    st.spirit = st.spiritMax;
    st.life = st.lifeMax;
    GiveDuelSkills(*this, d, st);
  }
}
