// A save slot's file, written from the running game and read into the load buffers.
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "screens/text_convert.h"

namespace {

bool slotInRange(int slot) { return slot >= 0 && slot < SaveSlotCount; }

// The check numbers of `values` as their line, or nothing for a form the writer never gives.
std::optional<std::string> SaveCheckLine(const CScreenStage& s, const SaveCheckInput& values) {
  TextConvert spare;
  const TextConvert& convert = s.textConvert ? *s.textConvert : spare;
  std::optional<SaveCheckNumbers> numbers = ComputeSaveCheck(values, convert);
  if (!numbers) return std::nullopt;
  return FormatCheckLine(*numbers);
}

}  // namespace

std::string SaveSlotPath(int slot) {
  char path[32];
  std::snprintf(path, sizeof path, "Datas/Save%d.txt", slot);
  return path;
}

std::optional<std::string> ReadSaveFileBytes(const std::string& path, plat::FileFault* fault) {
  plat::FileFault why = plat::FileFault::kNone;
  std::optional<std::string> bytes = plat::ReadFileBytes(path, SaveFileMaxBytes, &why);
  if (why == plat::FileFault::kTooLarge)
    plat::LogOnce(path + " is larger than any save (" + std::to_string(SaveFileMaxBytes) + " bytes); it is not read");
  if (fault) *fault = why;
  return bytes;
}

bool CScreenStage::WriteSaveSlot(int slot) {
  if (!slotInRange(slot)) return false;
  pathBuffer = SaveSlotPath(slot);
  SaveCheckInput values = CollectSaveValues(*this);
  fileText = BuildSaveText(values);
  std::optional<std::string> line = SaveCheckLine(*this, values);
  // The whole file is replaced at once; a failed write leaves the old one as it was.
  bool written = line && plat::WriteFileAtomic(pathBuffer, *line + "\r\n" + fileText);
  fileText.clear();
  return written;
}

bool CScreenStage::ReadSaveSlot(int slot) {
  std::optional<std::string> bytes;
  if (slotInRange(slot)) {
    pathBuffer = SaveSlotPath(slot);
    bytes = ReadSaveFileBytes(pathBuffer);
  }
  // A file that cannot be opened leaves no check line of an earlier file to compare.
  ReadSaveText(*this, bytes ? *bytes : std::string_view());
  return bytes.has_value();
}

bool CScreenStage::LoadedCheckMatches() {
  computedCheckLine.clear();
  std::optional<SaveCheckInput> values = LoadedSaveValues(*this);
  if (!values) return false;
  std::optional<std::string> line = SaveCheckLine(*this, *values);
  if (!line) return false;
  computedCheckLine = *line;
  return !checkLine.empty() && computedCheckLine == checkLine;
}
