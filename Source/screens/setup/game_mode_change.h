// The pieces of the pause menu's game-mode change: its limits, its columns, the page-3
// walk, its drawing, and the rebuild's saved slot picture and state.
#pragma once

#include <vector>

class CScreenStage;
class Chara;
class Status;

// Most players page 1 offers: four, or fewer when the party is smaller.
int ChangePlayerLimit(const CScreenStage& s);
// Most companions with `players` players: the effects' 1, 2 or 3, within four fighters and
// within the party.
int ChangeComLimit(const CScreenStage& s, int players);
// The companion options page 2 shows: 2, 3 or 4, by the effects alone.
int ChangeComOptions(const CScreenStage& s);
// Columns of the chosen counts: at most four and never more than the party holds.
int ChangeColumnCount(const CScreenStage& s);

// Rebuilds `columnCharas`: the fighters now in play by slot, then the waiting members in
// party order. No member is shown in two columns.
void BuildChangeColumns(CScreenStage& s);

// The fixed texts, the chosen counts, a blinking "＞", the next pick's icon, the picked
// icons and the portraits of the columns.
void DrawChangeHeading(CScreenStage& s);
void DrawChangePlayers(CScreenStage& s);
void DrawChangeComs(CScreenStage& s);
void DrawChangeCursor(CScreenStage& s, int x, int y);
void DrawChangePickIcon(CScreenStage& s);
void DrawChangePicks(CScreenStage& s);
void DrawChangePortraits(CScreenStage& s);

// A fighter's picture of the current pose: the cells, offsets, clips and face turn.
struct ChangePicture {
  std::vector<int> values;
  signed char faceTurn = 0;
};
ChangePicture ChangeSavePicture(const Chara& c);
void ChangePutPicture(Chara& c, const ChangePicture& picture);
// The standing picture a fighter shows in a slot that did not exist before.
ChangePicture ChangeStandingPicture();

// Links to slot s's old fighter (`oldStatus`[s], null for none) go to the character
// that took the slot (`picks`[s]); each link, a rider entry too, changes for one slot
// at most.
void ChangeRetargetLinks(CScreenStage& s, const std::vector<Status*>& oldStatus, const std::vector<Chara*>& picks);
// Nobody in play or any controller keeps a link to a party member without a slot.
void ChangeDropWaitingLinks(CScreenStage& s);

// What the character taking over a slot gets of the old fighter's state: its place,
// motion, body box, action, links, requests and the rest of its action state.
void ChangeTakeOverState(Status& to, const Status& from);
