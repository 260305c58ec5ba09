// The game-mode set-up before story play: its rules as free functions (how many companions
// page 2 allows, where the page-3 cursor walks to) and the pieces its pages share.
#pragma once

#include <cstdint>
#include <vector>

class CScreenStage;

// The party columns the set-up shows: one per entry of `namingList`, at most four.
int SetupColumns(const CScreenStage& s);

// The most companions page 2 allows: 0 for four players, 1 without the two-companion effect
// or with three players, 3 for one player with both effects, else 2; never more than the
// columns left over by the players.
int SetupCompanionMax(const std::vector<std::uint8_t>& effects, int playerNum, int columns);

// How many options page 2 shows ("０Ｃ" ..): by the effects alone, 2, 3 or 4.
int SetupCompanionOptions(const std::vector<std::uint8_t>& effects);

// The page-3 cursor after a press (-1, 0, +1): the nearest column of 0 .. columns - 1 not in
// `picks` in the pressed direction, or its own column when there is none; without a press
// it leaves a picked column upwards.
int SetupWalkCursor(int cursor, int press, const std::vector<int>& picks, int columns);

// Page 3, a pick of the column under the cursor for pick number picks.size(): a player gets
// the next player's pad, a companion keeps its own and its controller joins comActions.
// False when the column cannot be picked (beyond the party or picked already).
bool SetupPickColumn(CScreenStage& s);
// Undoes the last pick: the column is free again and the character waits with a pad of its own.
void SetupUndoPick(CScreenStage& s);
// Undoes every pick (page 4's cancel).
void SetupDropPicks(CScreenStage& s);

// Page 1's cancel of a new game: back to the title; the opening's voices, body sheets and
// bystanders go.
void SetupLeaveForTitle(CScreenStage& s);
// Page 1's cancel of a loaded game: the game is discarded and the load screen opens.
void SetupDiscardLoadedGame(CScreenStage& s);

// The pictures, shared with the game-mode change: the rows of the finished pages (of
// `options` companion choices), the icons of the picks (columns, players first) and the
// portraits of the party characters shown in `columns` columns.
void SetupDrawPlayerCount(CScreenStage& s, int players);
void SetupDrawCompanionCount(CScreenStage& s, int options, int companions);
void SetupDrawPicks(CScreenStage& s, const std::vector<int>& picks, int players);
void SetupDrawPortraits(CScreenStage& s, const std::vector<int>& columnCharas, int columns);
