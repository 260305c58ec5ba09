// The gambling house's members, its host's lines and the way a step moves on.
#include <algorithm>
#include <cstdio>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "platform/files.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

namespace {
// Resolves a member number to a character, party record and label, and turns shop lines into the
// host's speech. Members are numbered from 0, players first and companions after them, and the
// steps of the house use that number as operatingPlayer. GambleEnter and GambleKey frame a step:
// the first opens it, the second tells when a talk step may end.
constexpr const char* kHost = "おもん";
constexpr const char* kPlayerLabels[] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
constexpr const char* kCompanionLabels[] = {"１Ｃ", "２Ｃ", "３Ｃ", "４Ｃ"};
constexpr const char* kPlayerTags[] = {"1P", "2P", "3P", "4P"};
}  // namespace

int GambleMemberCount(const CScreenStage& s) { return s.playerNum + s.comNum; }

Chara* GambleMemberChara(const CScreenStage& s, int member) {
  Chara* found = nullptr;
  // Sides count from 1 and members from 0, so member 0 is looked for on side 1. The loop runs on
  // after a match, which makes the last character win.
  for (Chara* c : s.charas)
    if (c && c->status && c->status->side == member + 1) found = c;
  return found;
}

Party* GambleMemberParty(const CScreenStage& s, int member) {
  Chara* c = GambleMemberChara(s, member);
  return c ? PartyOf(s, *c->status) : nullptr;
}

std::string GambleLabel(const CScreenStage& s, int member) {
  if (member >= 0 && member < s.playerNum) return kPlayerLabels[std::min(member, 3)];
  // With two players, member 2 becomes companion 0 and reads "１Ｃ". A negative member stays
  // negative here and gets an empty label.
  const int companion = member - s.playerNum;
  return companion >= 0 ? kCompanionLabels[std::min(companion, 3)] : "";
}

const char* GambleTag(const CScreenStage& s, int member) {
  if (member >= 0 && member < s.playerNum) return kPlayerTags[std::min(member, 3)];
  return "Co";
}

void GambleGesture(CScreenStage& s, int member, int gesture, int frames) {
  if (member < 0) return;
  const auto m = static_cast<std::size_t>(member);
  // The two lists are checked separately, as their lengths need not agree; a member beyond a list
  // is skipped there.
  if (m < s.memberGestures.size()) s.memberGestures[m] = gesture;
  if (m < s.memberGestureTimers.size()) s.memberGestureTimers[m] = frames;
}

void GambleEnter(CScreenStage& s, int step) {
  s.step = step;
  s.justOpened = 1;
}

bool GamblePress(const FacilityPad& pad) {
  return pad.pushX || pad.pushY || pad.buttonA >= 1 || pad.buttonB >= 1 || pad.select >= 1 || pad.start >= 1;
}

bool GambleKey(const CScreenStage& s, const FacilityPad& pad) {
  // No countdown at all counts as time run out, so a talk step cannot get stuck waiting for one.
  return GamblePress(pad) || s.countdowns.empty() || s.countdowns[0] == 0;
}

std::string GambleShopLine(const CScreenStage& s, int line) {
  const Speech* table = s.speeches.size() > SpeechShop ? s.speeches[SpeechShop] : nullptr;
  if (table && line >= 0 && static_cast<std::size_t>(line) < table->texts.size())
    return table->texts[static_cast<std::size_t>(line)];
  plat::LogOnce("gambling house: the shop lines lack line " + std::to_string(line));
  return "";
}

void GambleHostLine(CScreenStage& s, const std::string& text, const char* second, bool prompt) {
  std::string line1 = std::string(kHost) + "「" + text;
  std::string line2;
  FormatSpeechLine(line1, line2, kHost, s.token);
  // Replaced only after formatting, so the yes/no row goes in exactly as given and any second row
  // the formatter left is dropped.
  if (second) line2 = second;
  (prompt ? s.talkLines : s.messageWindows).push_back(new SpeakChara(MenuWhiteFont(s), line1, line2));
}

void GambleSay(CScreenStage& s, int line) { GambleHostLine(s, GambleShopLine(s, line)); }

void GambleAsk(CScreenStage& s, int line) { GambleHostLine(s, GambleShopLine(s, line), GambleYesNoRow, true); }

std::string GambleDigits(int value) {
  const std::string plain = std::to_string(std::max(value, 0));
  std::string text;
  char digit[8];
  for (char c : plain) {
    // Each digit is followed by a 0, so 105 becomes "100050"; a negative value was raised to 0
    // above and gives "00".
    std::snprintf(digit, sizeof digit, "%d0", c - '0');
    text += digit;
  }
  return text;
}

// The house state of the visit goes (only when the farewell of an open house ends it), then
// the party is back on the stage to the stage's music.
void GambleLeaveHouse(CScreenStage& s, bool emptyState) {
  // The gamblers list is filled by appending one entry per member, so entries kept from this visit
  // would shift the numbering of the next.
  if (emptyState) {
    s.gamblers.clear();
    s.amountDigits.clear();
    s.betPlaced.clear();
    s.betChips.clear();
    s.guessOdd.clear();
    s.betSpot.clear();
  }
  s.LeaveFacility();
}
