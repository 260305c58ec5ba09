// The party rebuilt from the companion selection: the slots keep their possessions, their
// carried object and their down flag, and pass them to the member chosen for them.
#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "play/family_line.h"
#include "play/joins.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/party/party_select.h"
#include "screens/party/selection_frame.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"
#include "story/party.h"

namespace {

template <class T>
bool holds(const std::vector<T*>& list, const T* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

bool inSlot(const Status* st) { return st && st->side > 0; }

// What each slot keeps while its members change.
struct SlotKeep {
  Status* carried = nullptr;
  bool down = false;
};

// Every side of the stage's party members once, for the gear that follows the records.
std::set<short> memberSides(const CScreenStage& s) {
  std::set<short> sides;
  for (const Chara* c : s.charas)
    if (c->status->side > 0) sides.insert(c->status->side);
  return sides;
}

void stageSize(const CScreenStage& s, int& width, int& depth) {
  width = s.stage ? s.stage->mapWidth : 0;
  depth = s.stage ? s.stage->mapDepth : 0;
}

// Nobody keeps hold of a member, and every member leaves its slot and the stage; the
// object it carried and its down flag stay with the slot.
std::vector<SlotKeep> emptySlots(CScreenStage& s, int slots) {
  std::vector<SlotKeep> keep(static_cast<std::size_t>(slots));
  // The links go first for everyone, so that no member is cleared before a holder looks.
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (inSlot(st.takeStatus)) st.takeStatus = nullptr;
    if (inSlot(st.hitBy)) st.hitBy = nullptr;
    if (inSlot(st.attacker)) st.attacker = nullptr;
  }
  int width, depth;
  stageSize(s, width, depth);
  std::vector<Chara*> stay;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side <= 0) {
      stay.push_back(c);
      continue;
    }
    if (st.side <= slots) keep[static_cast<std::size_t>(st.side - 1)] = {st.takeStatus, st.defeated};
    c->ChangeArea(width, depth);
    st.takeStatus = nullptr;
    st.carryType = 0;
    st.takeType = TakeNone;
    // Only a player's pad is handed back; a companion keeps its own.
    if (!c->inputconvert || holds(s.inputs, static_cast<const Inputconvert*>(c->inputconvert)))
      c->inputconvert = new Inputconvert();
    st.purse = nullptr;
    st.playerNumber = st.side = st.panelIndex = 0;
    // One that no party list holds stays for the removal pass, which frees it.
    if (!holds(s.partyCharas, static_cast<const Chara*>(c)) && !holds(s.savedCharas, static_cast<const Chara*>(c))) {
      st.removed = true;
      stay.push_back(c);
    }
  }
  s.charas = stay;
  return keep;
}

// The chosen member steps into slot `slot` with what the slot kept.
void fillSlot(CScreenStage& s, int slot, int member, const SlotKeep& keep) {
  Chara& c = *s.partyCharas[static_cast<std::size_t>(member)];
  Status& st = *c.status;
  int width, depth;
  stageSize(s, width, depth);
  s.charas.push_back(&c);
  c.ChangeArea(width, depth);
  st.takeStatus = keep.carried;
  st.carryType = keep.carried ? keep.carried->charaType : 0;
  st.takeType = keep.carried ? 2 : 0;
  if (keep.carried)
    for (Chara* o : s.charas) {
      if (o->status != keep.carried) continue;
      o->status->holdStatus = &st;
      o->status->hitType = HitCarried;
      if (o->holdSphere) o->holdSphere->taker = &st;
    }
  st.purse = static_cast<std::size_t>(slot) < s.parties.size() && s.parties[static_cast<std::size_t>(slot)]
                 ? &s.parties[static_cast<std::size_t>(slot)]->money
                 : nullptr;
  st.defeated = keep.down;
  st.side = static_cast<short>(slot + 1);
  st.panelIndex = static_cast<short>(slot);
  if (slot < s.playerNum && static_cast<std::size_t>(slot) < s.inputs.size()) {
    if (!holds(s.inputs, static_cast<const Inputconvert*>(c.inputconvert))) delete c.inputconvert;
    c.inputconvert = s.inputs[static_cast<std::size_t>(slot)];
    st.playerNumber = static_cast<short>(slot + 1);
    return;
  }
  COMAction* a = static_cast<std::size_t>(member) < s.partyComActions.size()
                     ? s.partyComActions[static_cast<std::size_t>(member)]
                     : nullptr;
  if (!a) return;
  s.comActions.push_back(a);
  a->stage = s.stage;
  a->font = StageFieldFont(s);
}

}  // namespace

void PartyRebuild(CScreenStage& s) {
  const int slots = SelectionSlotCount(s);
  // 1. The controllers rest; the party's leave play (they stay in the party's list).
  std::vector<COMAction*> others;
  for (COMAction* a : s.comActions) {
    a->Reset(s.stage);
    if (!a->chara || a->chara->status->side <= 0) others.push_back(a);
  }
  s.comActions = others;
  // 2. The worn gear comes off the old holders, the doubling last.
  for (short side : memberSides(s)) JoinRemoveGear(s, side);
  // 3. The members leave their slots, then the chosen ones take them.
  const std::vector<SlotKeep> keep = emptySlots(s, slots);
  for (int slot = 0; slot < slots && static_cast<std::size_t>(slot) < s.slotChoices.size(); ++slot) {
    const int member = s.slotChoices[static_cast<std::size_t>(slot)];
    if (member < 0 || static_cast<std::size_t>(member) >= s.partyCharas.size() ||
        !s.partyCharas[static_cast<std::size_t>(member)] ||
        holds(s.charas, static_cast<const Chara*>(s.partyCharas[static_cast<std::size_t>(member)])))
      continue;
    fillSlot(s, slot, member, keep[static_cast<std::size_t>(slot)]);
  }
  // 4. Gauges of the field, the gear on the new holders (the doubling first), gauges in range.
  for (Chara* c : s.charas) GiveStageGauges(s, *c);
  for (short side : memberSides(s)) JoinWearGear(s, side);
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    st.spirit = std::min(st.spirit, st.spiritMax);
    st.life = std::min(st.life, st.lifeMax);
  }
  // 5. Back into the home base.
  SelectionReturnHome(s);
  SelectionResetHome(s);
}
