// The leaders' talk of a family battle and its wind-up once every member is gone: the
// answer given decides which flags of the family's process are set.
#include <cstddef>
#include <cstdint>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "play/encounter_talk.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/family.h"

namespace {

constexpr std::uint8_t kRoleLeader = 1;
constexpr std::uint8_t kRoleRaised = 2;

void releaseEveryone(CScreenStage& s) {
  for (Chara* c : s.charas) c->status->neutral = false;
}

// After his answer lines a leader no longer stands by: after a yes he leaves the field, after a
// no he fights and can be beaten like any member, so the battle can be wound up either way.
void endLeaderStandBy(CScreenStage& s, int slot, bool leaves) {
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side != -1 - slot) continue;
    st.invulnerable = false;
    if (!leaves || st.suspended) continue;
    st.suspended = true;
    if (st.charaType == CharaTypeHuman)
      static_cast<Human*>(c)->StartReaction(HitVanish);
    else
      st.removed = true;
  }
}

bool asksQuestion(const Family& f, int slot) { return TalkLastQuestion(f, slot) >= 0; }

bool slotOnField(const CScreenStage& s, std::size_t slot) {
  for (const Chara* c : s.charas)
    if (c->status->side == -1 - static_cast<int>(slot)) return true;
  return false;
}

void markGone(CScreenStage& s, const Family& f, std::uint8_t role) {
  for (std::size_t j = 0; j < f.typeColumn1.size() && j < s.membersPresent.size(); ++j)
    if (f.typeColumn1[j] == role && !slotOnField(s, j)) s.membersPresent[j] = false;
}

// The first kneeling fighter raises the members of role 2 again, standing by.
void raiseMembers(CScreenStage& s, const Family& f) {
  const Chara* subdued = nullptr;
  for (const Chara* c : s.charas)
    if (c->status->charaType == CharaTypeHuman && c->status->hitType == HitDefeatedWait) {
      subdued = c;
      break;
    }
  if (!subdued) return;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    const int slot = -1 - st.side;
    if (c == subdued || st.side >= 0 || static_cast<std::size_t>(slot) >= f.typeColumn1.size()) continue;
    if (f.typeColumn1[static_cast<std::size_t>(slot)] != kRoleRaised) continue;
    st.invulnerable = true;
    st.suspended = false;
    st.defeated = false;
    if (st.charaType == CharaTypeHuman && st.hitType == HitDefeatedWait) st.hitType = HitDown;
    s.membersRevived = 1;
  }
}

// The flags of the family's process: its first list after a yes, its second after a no.
void setAnswerFlags(CScreenStage& s, const Family& f) {
  const int p = f.process;
  if (p < 0) return;
  const auto& lists = s.choiceAnswer ? s.processSetFlags : s.processSecondFlags;
  if (static_cast<std::size_t>(p) >= lists.size()) return;
  for (std::int16_t flag : lists[static_cast<std::size_t>(p)])
    if (flag >= 0) s.SetEventFlag(flag, true);
}

}  // namespace

void CScreenStage::RunLeaderTalk() {
  Family* f = EncounterFamily();
  if (!f) return;
  for (std::size_t j = 0; j < f->typeColumn1.size(); ++j) {
    const int slot = static_cast<int>(j);
    // 1-2. Only leaders that ask; the picks of the state's list.
    if (f->typeColumn1[j] != kRoleLeader || !asksQuestion(*f, slot) || j >= talkStates.size()) continue;
    const int state = talkStates[j];
    const std::vector<int>* lines = state == TalkStateFirst ? nullptr : TalkStateLines(*f, state);
    std::vector<int>* positions = TalkStatePositions(*this, state);
    talkPicks.clear();
    if (lines) TalkCollectPicks(*lines, slot, talkPicks);
    // 3-4. One line at a time, and nothing before the leader was asked.
    if (!TalkBoxFree(*this) || state == TalkStateFirst) continue;
    if (!lines || !positions) {
      releaseEveryone(*this);
      continue;
    }
    // 5. The next line, or the end of the state: the second question, or the fight.
    int* p = j < positions->size() ? &(*positions)[j] : nullptr;
    if (p && TalkPickDue(talkPicks, *p)) {
      TalkSay(*this, *f, slot, *lines, *p);
      *p = TalkNextPick(talkPicks, *p);
    } else if (state == TalkStateSecond) {
      TalkOpenChoice(*this, *f, slot);
    } else {
      releaseEveryone(*this);
      if (state == TalkStateYes || state == TalkStateNo) endLeaderStandBy(*this, slot, state == TalkStateYes);
    }
  }
}

void CScreenStage::CheckFamilyMembersGone() {
  Family* f = EncounterFamily();
  if (!f) return;
  // 1-2. Raise the members of role 2 at the first subdual; after that, members gone
  // from the field are no longer present.
  if (!membersRevived)
    raiseMembers(*this, *f);
  else
    markGone(*this, *f, kRoleRaised);
  markGone(*this, *f, kRoleLeader);
  // 3-4. Once nobody is present the battle is wound up with the answer given.
  for (bool present : membersPresent)
    if (present) return;
  setAnswerFlags(*this, *f);
  f->finished = true;
  membersPresent.clear();
  talkStates.clear();
  choiceAnswer = 1;
  for (auto* pos : {&firstLinePos, &choiceLinePos, &secondLinePos, &yesLinePos, &noLinePos, &victoryLinePos})
    pos->clear();
  membersRevived = 0;
}
