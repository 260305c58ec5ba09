// The building of an arena match from the card, shared by its steps.
#pragma once

class CScreenStage;

// Every entrant of the card as a fighter in `charas` with its controller; gives the number
// made (an entrant whose rows are missing is left out).
int ArenaBuildFighters(CScreenStage& s);
