// The text tables the screen object reads when it is built, one reader per file group,
// in the order the constructor calls them (LoadDataTables). Each reader first empties
// the members it fills, so a reader can be run again on other files.
#pragma once

#include <cstddef>
#include <string>

class CScreenStage;

namespace Tables {

// "Stages/Stage%d-%d.txt" and "Stages/DuelStage%d.txt": areas per stage, the map graph,
// and the name and introduction of every stage area and duel stage.
void LoadStageCatalogue(CScreenStage& s);
// "Datas/storycharadata.txt": story characters and bystanders.
void LoadStoryCharaTables(CScreenStage& s);
// "Datas/familydata.txt" and "Datas/comstyledata.txt".
void LoadFamilyAndStyleTables(CScreenStage& s);
// "Datas/eventdata.txt": the twelve event tables.
void LoadEventTables(CScreenStage& s);
// "Datas/scenario.txt": the scenario process record.
void LoadScenarioProcesses(CScreenStage& s);
// "Datas/TotalSave.txt": the totals kept between games (written anew when missing).
void LoadTotals(CScreenStage& s);
// "Datas/duelcharadata.txt" and "Datas/duelcharadata2.txt".
void LoadDuelCharaTables(CScreenStage& s);
// "Datas/duelsetting.txt" and "Datas/duelhandi.txt".
void LoadDuelSettings(CScreenStage& s);
// "Datas/colordata.txt".
void LoadColorTables(CScreenStage& s);

// Checks what one table says of another once every table is read: colour, style,
// family and character rows, talk lines, map neighbours and process parameters. A value
// that names nothing is repaired or its row made harmless, and the repair is logged.
void CheckDataTables(CScreenStage& s);

// How many repairs the table readers and the check have made since the program started.
std::size_t RepairCount();

// The dialogue table whose line numbers the talk codes and home talks name.
constexpr const char* TalkLinePath = "Speech/serifu.txt";

}  // namespace Tables
