// The text tables the screen object reads when it is built, one reader per file group,
// in the order the constructor calls them (LoadDataTables). Each reader first empties
// the members it fills, so a reader can be run again on other files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class CScreenStage;

namespace Tables {

// "Stages/Stage%d-%d.txt" and "Stages/DuelStage%d.txt": areas per stage, the map graph,
// and the name and introduction of every stage area and duel stage. A file larger than
// any stage ends its stage, named in the stage loader's words.
void LoadStageCatalogue(CScreenStage& s);
// The most of a stage's name or introduction the catalogue keeps: all that a text drawn
// from the screen's left edge can show (a two-byte glyph every 16 of the 640 pixels).
// A longer text is cut there, so a stage file of millions of rows lists what it shows.
constexpr std::size_t CatalogueTextMaxBytes = 80;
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

// What the game does without a table file that cannot be read, said after its name.
constexpr const char* kTableLeftEmpty = "its tables stay empty";
// Whether a table file that is not there is a fault: the versus settings are made by the
// game itself, so a new installation goes without them.
enum class MissingTable { kFault, kExpected };

// The largest table or dialogue file read, in bytes and in lines (the game's own are a
// few KiB and at most a few hundred lines each); a larger one cannot be read. Every line
// of a data table can become a record of its own, so the line count bounds what a file of
// tiny lines makes (a dialogue table keeps only a text a line and takes more).
constexpr std::size_t TableFileMaxBytes = std::size_t{1} << 20;
constexpr std::size_t TableFileMaxLines = 16384;

// The bytes of a table file, or nothing when it cannot be read (or is larger than
// TableFileMaxBytes, or holds more than `maxLines` lines): then it is named once on
// standard error with the reason and `without` (a missing file only when that is a
// fault), and TableUnread tells so until the file is read again.
std::optional<std::string> ReadTableFile(const std::string& path, const char* without = kTableLeftEmpty,
                                         MissingTable missing = MissingTable::kFault,
                                         std::size_t maxLines = TableFileMaxLines);
// Whether the last reading of the table file `path` found nothing it could read.
bool TableUnread(const std::string& path);
// The screen's `lines` from a table file, read as text or byte-wise (see SectionFile);
// false, with no lines, when it cannot be read.
bool ReadTableLines(CScreenStage& s, const std::string& path, const char* without = kTableLeftEmpty);
bool ReadTableCrLfLines(CScreenStage& s, const std::string& path, const char* without = kTableLeftEmpty,
                        MissingTable missing = MissingTable::kFault);

// The dialogue table whose line numbers the talk codes and home talks name.
constexpr const char* TalkLinePath = "Speech/serifu.txt";

}  // namespace Tables
