// Companions joining the party: a group that waits in the party lists, or one character
// who steps into the fight in place of a defeated fighter of the players' side.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "platform/files.h"
#include "play/family_line.h"
#include "play/follower_areas.h"
#include "play/joins.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "story/party.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"

namespace {

template <class T>
bool holds(const std::vector<T*>& list, const T* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

// The first defeated fighter of a side that has a party record.
Chara* defeatedPartyFighter(const CScreenStage& s) {
  for (Chara* c : s.charas) {
    const Status& st = *c->status;
    if (st.side >= 1 && static_cast<std::size_t>(st.side) <= s.parties.size() &&
        s.parties[static_cast<std::size_t>(st.side - 1)] && st.defeated)
      return c;
  }
  return nullptr;
}

// A story character made for the party with its controller, both appended to the party lists.
Human* joinParty(CScreenStage& s, int storyChara, short side) {
  Human* h = BuildStoryHuman(s, storyChara, side, static_cast<short>(side > 0 ? side - 1 : 0));
  if (!h) {
    plat::LogOnce("party join: story character " + std::to_string(storyChara) + " cannot be made");
    return nullptr;
  }
  s.partyCharas.push_back(h);
  s.partyComActions.push_back(MakeController(s, h));
  return h;
}

}  // namespace

void CScreenStage::JoinParty(int process) {
  if (process < 0 || static_cast<std::size_t>(process) >= processParams.size()) return;
  const int row = processParams[static_cast<std::size_t>(process)];
  if (row < 0 || static_cast<std::size_t>(row) >= partyJoinData.size()) return;
  for (std::int16_t chara : partyJoinData[static_cast<std::size_t>(row)]) joinParty(*this, chara, 0);
}

bool CScreenStage::JoinInPlaceOf(int process) {
  // 1. Waits for a defeated fighter of the players' side, on a stage with an entry area.
  if (process < 0 || static_cast<std::size_t>(process) >= processParams.size()) return false;
  const int row = processParams[static_cast<std::size_t>(process)];
  if (row < 0 || static_cast<std::size_t>(row) >= directJoinCharas.size() ||
      static_cast<std::size_t>(row) >= directJoinParams.size())
    return false;
  Chara* fallen = defeatedPartyFighter(*this);
  if (!fallen || !stage || FollowerAreaCount(*stage) == 0) return false;
  const short side = fallen->status->side;
  const auto slot = static_cast<std::size_t>(side - 1);

  // 2. The newcomer with its controller.
  Human* h = joinParty(*this, directJoinCharas[static_cast<std::size_t>(row)], side);
  if (!h) return false;
  COMAction* controller = partyComActions.back();
  Status& hs = *h->status;

  // 3. Every controller starts afresh; those of the side leave the think list.
  for (std::size_t i = 0; i < comActions.size();) {
    COMAction* c = comActions[i];
    c->Reset(stage);
    if (!c->chara || c->chara->status->side != side) {
      ++i;
      continue;
    }
    comActions.erase(comActions.begin() + static_cast<long>(i));
    if (!holds(partyComActions, c) && !holds(savedComActions, c)) delete c;
  }

  // 4. The side's gear comes off, and nobody keeps a link to the side's characters.
  JoinRemoveGear(*this, side);
  auto ofSide = [&](const Status* st) { return st && st->side == side; };
  for (Chara* c : charas) {
    Status& st = *c->status;
    if (ofSide(st.takeStatus)) st.takeStatus = nullptr;
    if (ofSide(st.hitBy)) st.hitBy = nullptr;
    if (ofSide(st.attacker)) st.attacker = nullptr;
  }

  // 5. The side's characters leave the stage; what the last of them carried passes on.
  const int width = stage->mapWidth, depth = stage->mapDepth;
  Status* carried = nullptr;
  for (std::size_t i = 0; i < charas.size();) {
    Chara* c = charas[i];
    Status& st = *c->status;
    if (st.side != side) {
      ++i;
      continue;
    }
    carried = st.takeStatus;
    c->ChangeArea(width, depth);
    if (st.playerNumber >= 1) c->inputconvert = new Inputconvert();  // the player keeps the pad
    st.takeStatus = nullptr;
    st.takeType = st.carryType = 0;
    st.purse = nullptr;
    st.playerNumber = st.side = st.panelIndex = 0;
    // One that no party list holds stays for the removal pass, which frees it.
    if (holds(partyCharas, c) || holds(savedCharas, c)) {
      charas.erase(charas.begin() + static_cast<long>(i));
    } else {
      st.removed = true;
      ++i;
    }
  }

  // 6. The newcomer comes in, carrying what the fallen carried, with the side's purse.
  charas.push_back(h);
  h->ChangeArea(width, depth);
  hs.takeStatus = carried;
  if (carried) {
    hs.carryType = carried->charaType;
    hs.takeType = TakeCarry;
    carried->holdStatus = &hs;
    carried->hitType = HitCarried;
    for (Chara* c : charas)
      if (c->status == carried && c->holdSphere) c->holdSphere->taker = &hs;
  }
  hs.purse = &parties[slot]->money;

  // 7. A companion's side thinks for itself and says its line; a person's takes the pad.
  if (side > playerNum) {
    comActions.push_back(controller);
    controller->stage = stage;
    controller->font = StageFieldFont(*this);
    for (SpeakChara* w : messageWindows) delete w;
    messageWindows.clear();
    ShowFamilyLine(hs.name, directJoinParams[static_cast<std::size_t>(row)]);
  } else if (slot < inputs.size() && inputs[slot]) {
    delete h->inputconvert;
    h->inputconvert = inputs[slot];
    hs.playerNumber = side;
  }

  // 8. Gauges for everyone, the gear on again, nobody above the maximum.
  if (!consumptionGraphics.empty() && damageGraphic) {
    const std::size_t panel = std::min<std::size_t>(stage->fieldType, consumptionGraphics.size() - 1);
    for (Chara* c : charas)
      c->SetGaugeGraphics(&consumptionGraphics[panel]->sheetDC, &consumptionGraphics.back()->sheetDC, &systemInfo,
                          &damageGraphic->sheetDC, &damageGraphic->maskDC, &damageGraphic->sheetInfo);
  }
  JoinWearGear(*this, side);
  for (Chara* c : charas) {
    Status& st = *c->status;
    st.spirit = std::min(st.spirit, st.spiritMax);
    st.life = std::min(st.life, st.lifeMax);
  }

  // 9. Into the stage at an entry area.
  h->EnterStage(width, depth);
  stage->PlaceInFollowerArea(&hs, JoinFollowerArea(*this));
  return true;
}
