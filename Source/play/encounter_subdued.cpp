// The talk of the family's beaten members: each kneels, says the lines of its talk state
// one by one, then asks its question or leaves; the leader closes after the last one.
#include <cstddef>
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/encounter_talk.h"
#include "screen/screen_stage.h"
#include "story/family.h"

namespace {

constexpr int kRoleLeader = 1;

bool inList(std::size_t size, int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < size; }

// After member m leaves as the last one present, every leader says its next first line;
// m then keeps kneeling until the leaders have nothing left to say.
void leaderClosingLines(CScreenStage& s, Family& f, int m, Status& member) {
  for (std::size_t j = 0; j < s.membersPresent.size(); ++j)
    if (static_cast<int>(j) != m && s.membersPresent[j]) return;
  const std::vector<std::uint8_t>& roles = f.typeColumn1;
  s.leaderPicks.clear();
  for (std::size_t j = 0; j < roles.size(); ++j)
    if (roles[j] == kRoleLeader) TalkCollectPicks(f.typeColumn8, static_cast<int>(j), s.leaderPicks);
  for (std::size_t j = 0; j < roles.size(); ++j) {
    if (roles[j] != kRoleLeader || j >= s.firstLinePos.size()) continue;
    int& p = s.firstLinePos[j];
    if (!TalkPickDue(s.leaderPicks, p)) continue;
    TalkSay(s, f, static_cast<int>(j), f.typeColumn8, p);
    p = TalkNextPick(s.leaderPicks, p);
    member.suspended = false;
  }
}

// One kneeling member of slot m, while the message box is free.
void talkOfMember(CScreenStage& s, Family& f, int m, Status& member) {
  const int state = s.talkStates[static_cast<std::size_t>(m)];
  const std::vector<int>* lines = TalkStateLines(f, state);
  std::vector<int>* positions = TalkStatePositions(s, state);
  s.talkPicks.clear();
  if (lines) TalkCollectPicks(*lines, m, s.talkPicks);
  if (!TalkBoxFree(s)) return;
  if (!lines || !positions) {
    member.suspended = true;
    return;
  }
  int* p = inList(positions->size(), m) ? &(*positions)[static_cast<std::size_t>(m)] : nullptr;
  if (p && TalkPickDue(s.talkPicks, *p)) {
    TalkSay(s, f, m, *lines, *p);
    *p = TalkNextPick(s.talkPicks, *p);
    return;
  }
  const bool asks = inList(s.choiceLinePos.size(), m) && s.choiceLinePos[static_cast<std::size_t>(m)] != -1;
  if ((state == TalkStateFirst && asks) || state == TalkStateSecond) {
    TalkOpenChoice(s, f, m);
    return;
  }
  member.suspended = true;
  leaderClosingLines(s, f, m, member);
}

}  // namespace

void CScreenStage::RunSubduedTalk() {
  Family* f = EncounterFamily();
  if (!f) return;
  const auto n = static_cast<int>(f->memberCharas.size());
  for (std::size_t i = 0; i < charas.size(); ++i) {
    Status& st = *charas[i]->status;
    if (st.side >= 0) continue;
    // Enemies that are none of the family's members are passed over.
    const int m = -st.side - 1;
    if (m >= n || !inList(talkStates.size(), m) || !inList(membersPresent.size(), m)) continue;
    // A named enemy that is beaten kneels instead of falling.
    if (st.hitType == HitDefeatedWait) talkOfMember(*this, *f, m, st);
    // Whoever is leaving is no longer present; while the raised members fight on, the
    // one leaving last decides the answer.
    if (!st.suspended) continue;
    membersPresent[static_cast<std::size_t>(m)] = false;
    if (membersRevived) choiceAnswer = st.side != -2 ? 1 : 0;
  }
}
