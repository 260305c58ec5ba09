// The pieces of a restored game: the check of the load buffers against the tables, the player
// slots of the party rows, and the builders that turn the buffers into the story state.
#pragma once

#include <string>
#include <vector>

class Chara;
class COMAction;
class CScreenStage;

// What is wrong with the values of the load buffers, empty when every one of them names
// something the game has: a file like that is turned away before anything is built.
std::string RestoreFault(const CScreenStage& s);

// The highest event flag number any scenario process names, -1 without one.
int ScenarioFlagLimit(const CScreenStage& s);

// The party rows of each player slot 1P-4P in turn: the rows saved on that side, else the
// first row of no side not listed yet, else none.
std::vector<int> RestoreNamingList(const std::vector<std::vector<int>>& charaNumbers);

// The characters of one character section with their controllers, made on the screen's
// current stage; false, with nothing left made, when a fighter could not be made.
bool RestoreCharas(CScreenStage& s, const std::vector<std::vector<int>>& numbers, const std::vector<std::string>& names,
                   const std::vector<std::vector<unsigned char>>& techniquesOn,
                   const std::vector<std::vector<unsigned char>>& techniquesOff, std::vector<Chara*>& charas,
                   std::vector<COMAction*>& actions);

// The four player slots' possessions, from the PLAYERDATA buffers.
void RestoreParties(CScreenStage& s);

// Switches, event flags, process bits, extra map points, families and timed processes.
void RestoreStoryProgress(CScreenStage& s);
