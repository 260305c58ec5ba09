// The running game takes the game-mode change: the fighters leave their slots, the picked
// party members fill them where the old ones stood, and the pause menu comes back.
#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "platform/files.h"
#include "play/joins.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/game_mode_change.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "story/party.h"
#include "text/chara_graphic.h"

namespace {

// What an old slot leaves behind for the one who takes it.
struct OldSlot {
  Chara* chara = nullptr;  // the fighter of the slot; null when nobody held it
  Status state;
  ChangePicture picture;
  HoldSphere* zone = nullptr;  // owned here until a new fighter takes it
};

template <class T>
int indexIn(const std::vector<T*>& list, const T* item) {
  const auto at = std::find(list.begin(), list.end(), item);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

bool playerPad(const CScreenStage& s, const Inputconvert* pad) { return indexIn(s.inputs, pad) >= 0; }

// A pad the character owns is freed; a player's pad stays with the screen.
void dropOwnPad(const CScreenStage& s, Chara& c) {
  if (!playerPad(s, c.inputconvert)) delete c.inputconvert;
  c.inputconvert = nullptr;
}

// The characters the picks name, in slot order; empty when a pick names no member, names
// one twice, or the counts do not fit the pads and possession records.
std::vector<Chara*> pickedCharas(const CScreenStage& s) {
  std::vector<Chara*> picks;
  const int wanted = s.newPlayerNum + s.newComNum;
  if (s.newPlayerNum < 1 || s.newComNum < 0 || wanted != static_cast<int>(s.pickedColumns.size()) ||
      wanted > static_cast<int>(s.parties.size()) || s.newPlayerNum > static_cast<int>(s.inputs.size()))
    return {};
  for (int column : s.pickedColumns) {
    if (column < 0 || static_cast<std::size_t>(column) >= s.columnCharas.size()) return {};
    const int index = s.columnCharas[static_cast<std::size_t>(column)];
    if (index < 0 || static_cast<std::size_t>(index) >= s.partyCharas.size()) return {};
    Chara* c = s.partyCharas[static_cast<std::size_t>(index)];
    if (!c || std::find(picks.begin(), picks.end(), c) != picks.end()) return {};
    picks.push_back(c);
  }
  return picks;
}

// 1. Each old slot's fighter, state, picture and pick-up zone; it stands on nothing more.
std::vector<OldSlot> saveOldSlots(CScreenStage& s, int slots) {
  std::vector<OldSlot> old(static_cast<std::size_t>(std::max(slots, 0)));
  for (int k = 0; k < slots; ++k)
    for (Chara* c : s.partyCharas)
      if (c && c->status->side == k + 1) old[static_cast<std::size_t>(k)].chara = c;
  for (OldSlot& slot : old) {
    if (!slot.chara) continue;
    slot.state = *slot.chara->status;
    slot.picture = ChangeSavePicture(*slot.chara);
  }
  for (OldSlot& slot : old) {
    if (!slot.chara) continue;
    slot.zone = slot.chara->holdSphere;
    slot.chara->holdSphere = nullptr;
    if (slot.chara->baseSphere) slot.chara->baseSphere->riders.clear();
    slot.chara->status->onBase = false;
  }
  return old;
}

// 3. The worn gear of every fighter comes off (the doubling last) and so do the medicine's
// boosts; the boost timer runs on.
void takeGearOff(CScreenStage& s) {
  std::set<short> sides;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side < 1) continue;
    if (sides.insert(st.side).second) JoinRemoveGear(s, st.side);
    short* stats[] = {&st.punch, &st.kick,   &st.weapon,  &st.weaponThrow,
                      &st.speed, &st.spring, &st.defense, &st.toughness};
    for (std::size_t k = 0; k < st.boostActive.size(); ++k) {
      if (!st.boostActive[k]) continue;
      if (k < 8) *stats[k] = static_cast<short>(*stats[k] - 25);
      st.boostActive[k] = false;
    }
  }
}

// 4. The fighters leave play: a fresh state, a pad of their own and no slot.
void leaveSlots(CScreenStage& s) {
  std::vector<Chara*> stay;
  for (Chara* c : s.charas) {
    if (c->status->side <= 0) {
      stay.push_back(c);
      continue;
    }
    c->ResetState();
    dropOwnPad(s, *c);
    c->inputconvert = new Inputconvert();
    Status& st = *c->status;
    st.purse = nullptr;
    st.playerNumber = st.side = st.panelIndex = 0;
  }
  s.charas = stay;
}

// 5. Pick k fills slot k: in an old slot where its fighter stood, in a new one on the stand point.
void fillSlot(CScreenStage& s, int k, Chara& c, OldSlot* old) {
  s.charas.push_back(&c);
  Status& st = *c.status;
  st.purse = &s.parties[static_cast<std::size_t>(k)]->money;
  st.side = static_cast<short>(k + 1);
  st.panelIndex = static_cast<short>(k);
  if (old && old->chara) {
    ChangeTakeOverState(st, old->state);
    ChangePutPicture(c, old->picture);
    if (c.holdSphere != old->zone) delete c.holdSphere;
    c.holdSphere = old->zone;
    if (old->zone) {
      if (old->zone->taker == &st) old->zone->taker = old->zone->owner;
      old->zone->owner = &st;
    }
    old->zone = nullptr;
  } else {
    ChangePutPicture(c, ChangeStandingPicture());
    if (s.stage) {
      c.ChangeArea(s.stage->mapWidth, s.stage->mapDepth);
      s.stage->PlaceAtStandPoint(&st, 0);
    }
  }
  if (k < s.newPlayerNum) {
    dropOwnPad(s, c);
    c.inputconvert = s.inputs[static_cast<std::size_t>(k)];
    st.playerNumber = static_cast<short>(k + 1);
    return;
  }
  const int index = indexIn(s.partyCharas, static_cast<const Chara*>(&c));
  COMAction* a = index >= 0 && static_cast<std::size_t>(index) < s.partyComActions.size()
                     ? s.partyComActions[static_cast<std::size_t>(index)]
                     : nullptr;
  if (!a) return;
  s.comActions.push_back(a);
  a->stage = s.stage;
  std::size_t field = s.stage ? s.stage->fieldType : 0;
  if (field >= s.fieldFonts.size()) field = 0;
  a->font = s.fieldFonts.empty() ? nullptr : s.fieldFonts[field];
}

// 9.-10. The gauge sheets of the field, the worn gear of the new slots (the doubling
// first) and gauges within their new maxima.
void wearGear(CScreenStage& s) {
  std::size_t field = s.stage ? s.stage->fieldType : 0;
  if (field >= s.consumptionGraphics.size()) field = 0;
  if (!s.consumptionGraphics.empty() && s.damageGraphic)
    for (Chara* c : s.charas)
      c->SetGaugeGraphics(&s.consumptionGraphics[field]->sheetDC, &s.consumptionGraphics.back()->sheetDC, &s.systemInfo,
                          &s.damageGraphic->sheetDC, &s.damageGraphic->maskDC, &s.damageGraphic->sheetInfo);
  std::set<short> sides;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side < 1) continue;
    if (sides.insert(st.side).second) JoinWearGear(s, st.side);
    st.spirit = std::min(st.spirit, st.spiritMax);
    st.life = std::min(st.life, st.lifeMax);
  }
}

// Back to the pause menu with the choices made on the pages dropped.
void endChange(CScreenStage& s) {
  s.columnCharas.clear();
  s.pickedColumns.clear();
  s.blinkCount = 0;
  std::fill(std::begin(s.wizardSteps), std::end(s.wizardSteps), 0);
  MenuLeave(s);
}

}  // namespace

void CScreenStage::ApplyGameModeChange() {
  const std::vector<Chara*> picks = pickedCharas(*this);
  if (picks.empty()) {
    plat::LogOnce("game-mode change: the picks do not name distinct party members; nothing changed");
    endChange(*this);
    return;
  }
  // 1.-2. The old slots are saved; the fighters' controllers stop, reset.
  std::vector<OldSlot> old = saveOldSlots(*this, playerNum + comNum);
  std::vector<COMAction*> others;
  for (COMAction* a : comActions) {
    a->Reset(stage);
    if (!a->chara || a->chara->status->side <= 0) others.push_back(a);
  }
  comActions = others;
  // 3.-6. Gear off, the old fighters out, the picks in; zones of vanished slots go.
  takeGearOff(*this);
  leaveSlots(*this);
  for (std::size_t k = 0; k < picks.size(); ++k)
    fillSlot(*this, static_cast<int>(k), *picks[k], k < old.size() ? &old[k] : nullptr);
  for (OldSlot& slot : old) delete slot.zone;
  // 7.-8. Links follow the slots; nobody keeps hold of a member who left play.
  std::vector<Status*> oldStatus;
  for (const OldSlot& slot : old) oldStatus.push_back(slot.chara ? slot.chara->status : nullptr);
  ChangeRetargetLinks(*this, oldStatus, picks);
  ChangeDropWaitingLinks(*this);
  // 9.-10. Gauges and gear of the new slots.
  wearGear(*this);
  // 11.-12. The choices are the game's now; the stage music waits for play.
  playerNum = newPlayerNum;
  comNum = newComNum;
  g_versusMode = newVersusMode;
  if (playerNum + comNum > 1) g_soloPlay = 0;
  endChange(*this);
  // 13. The camera finds the new fighters.
  PlaceAreaCamera(*this);
  if (scenery) scenery->status->screenX = cameraX;
}
