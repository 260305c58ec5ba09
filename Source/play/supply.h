// Fighters brought back into the stage by the object supply step.
#pragma once

class CScreenStage;
class Chara;
class Status;

// Takes the fighter off the field and brings it back at a follower area off the screen;
// a stage without follower areas leaves it where it is.
void SupplyReEnter(CScreenStage& screen, Chara& c);

// Drops a fighter that fell into a hole back onto a random free cell, a fifth of its
// life and spirit lost; without such a cell it is out as when holes lose.
void SupplyRespawn(CScreenStage& screen, Status& s);

// A handed object stands on its holder's cells: the terrain cells, this frame's and the
// last, and the stage size.
void SupplyCopyCells(const Status& from, Status& to);
