// The reading of the table files: a file that cannot be read is named once on standard
// error with the reason, and remembered, so that the check does not report, row by row,
// what only follows from its tables being empty.
#include <algorithm>
#include <mutex>
#include <set>

#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"
#include "screen/tables_load.h"

namespace Tables {

namespace {

std::mutex g_unreadGuard;
std::set<std::string> g_unread;  // the paths whose last reading found nothing readable

void Remember(const std::string& path, bool unread) {
  std::lock_guard<std::mutex> lock(g_unreadGuard);
  if (unread)
    g_unread.insert(path);
  else
    g_unread.erase(path);
}

}  // namespace

std::optional<std::string> ReadTableFile(const std::string& path, const char* without, MissingTable missing,
                                         std::size_t maxLines) {
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = plat::ReadFileBytes(path, TableFileMaxBytes, &fault);
  std::string why = plat::FileFaultText(fault, TableFileMaxBytes);
  // Counted by line ends: a last line without one is within the limit too.
  if (bytes && static_cast<std::size_t>(std::count(bytes->begin(), bytes->end(), '\n')) > maxLines) {
    bytes.reset();
    why = "holds more than " + std::to_string(maxLines) + " lines";
  }
  Remember(path, !bytes);
  if (!bytes && !(fault == plat::FileFault::kMissing && missing == MissingTable::kExpected))
    plat::LogOnce(path + " " + why + "; " + without);
  return bytes;
}

bool TableUnread(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_unreadGuard);
  return g_unread.count(path) != 0;
}

bool ReadTableLines(CScreenStage& s, const std::string& path, const char* without) {
  s.lines.clear();
  std::optional<std::string> bytes = ReadTableFile(path, without);
  if (!bytes) return false;
  s.lines = SectionFile::SplitTextLines(*bytes);
  return true;
}

bool ReadTableCrLfLines(CScreenStage& s, const std::string& path, const char* without, MissingTable missing) {
  s.lines.clear();
  s.fileText.clear();
  std::optional<std::string> bytes = ReadTableFile(path, without, missing);
  if (!bytes) return false;
  s.lines = SectionFile::SplitCrLfLines(*bytes);
  return true;
}

}  // namespace Tables
