// The belongings screen of the pause menu: its steps and the pieces its files share.
#pragma once

#include <string>

class CScreenStage;
class Chara;
class Party;
struct MenuInput;

// Steps of the belongings screen (CScreenStage::step).
constexpr int ItemsStepBrowse = 0;     // browsing the list, choosing a command
constexpr int ItemsStepUse = 1;        // the use message is up; the item is not applied yet
constexpr int ItemsStepResult = 2;     // the result lines of the use, one by one
constexpr int ItemsStepReceiver = 3;   // choosing the member to give to
constexpr int ItemsStepGiven = 4;      // the give message is up; the item has not moved yet
constexpr int ItemsStepDiscarded = 5;  // the discard message is up; the item is still there
constexpr int ItemsStepTakenOff = 6;   // the take-off message is up; the item is still worn

// The belongings of a character (its slot's record); null for no character or no record.
Party* ItemsParty(const CScreenStage& s, const Chara* c);
// The item id of the entry under the cursor; -1 when there is no such entry.
int ItemsEntryId(const CScreenStage& s);
// The party member of slot `side` (the last in list order); null when there is none.
Chara* ItemsMember(const CScreenStage& s, int side);
// The slot that receiver choice r of a give stands for.
int ItemsReceiverSide(const CScreenStage& s, int choice);

// The step sounds and the message line with the speaker's name.
void ItemsPlay(int sound);
void ItemsSay(CScreenStage& s, const std::string& what, int sound, int step);
// ItemsStepReceiver, and the message steps: one frame each.
void ItemsChooseReceiver(CScreenStage& s, const MenuInput& in);
void ItemsAfterMessage(CScreenStage& s, const MenuInput& in);

// The pages, the bottom row, the message line and the windows of one frame.
void ItemsDraw(CScreenStage& s);
