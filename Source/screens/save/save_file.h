// A saved story game, "Datas/Save<slot>.txt": a check line and nine sections of rows. The
// writer collects the values of the running game once and builds both the text and the
// check numbers from them; the reader fills the load buffers of the screen object.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "screens/save_check.h"

class CScreenStage;

constexpr int SaveSlotCount = 8;
// A written character row gives this many numbers; an event row five values and seven lists.
constexpr std::size_t SaveCharaNumberCount = 30;
constexpr std::size_t SaveEventValueCount = 5;
constexpr std::size_t SaveEventListCount = 7;

// "Datas/Save<slot>.txt".
std::string SaveSlotPath(int slot);

// The largest save file that is read: a full party with every technique and story list
// is a few dozen kilobytes, so anything past this is not a save the game wrote.
constexpr std::size_t SaveFileMaxBytes = 1 << 20;

// The bytes of a save file, read by the load, the slot lists and the versus import alike:
// nothing when it is not a readable regular file or is larger than SaveFileMaxBytes (the
// reason in `fault`; a file too large is logged once).
std::optional<std::string> ReadSaveFileBytes(const std::string& path, plat::FileFault* fault = nullptr);

// The values the save text is written from: the party and the companions outside it with
// their controllers' tactics, the four possession records, the effects, the settings, the
// main characters, the place and the story switches and lists.
SaveCheckInput CollectSaveValues(const CScreenStage& s);

// The nine sections after the check line, every line ended with CR LF.
std::string BuildSaveText(const SaveCheckInput& values);

// Reads a save file's bytes into `checkLine` and every load buffer, each of them replaced.
// Empty bytes leave them all empty.
void ReadSaveText(CScreenStage& s, std::string_view bytes);

// The values of the load buffers for the check numbers, or nothing when a row is shorter
// than the form the writer gives it, or a list buffer does not line up with its rows.
std::optional<SaveCheckInput> LoadedSaveValues(const CScreenStage& s);
