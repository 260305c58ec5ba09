/*
 * Turns the lasting totals into text and reads them back, accepting a text only if the check line
 * recomputed from its parsed values equals its first line. BuildTotalSaveText and ReadTotalSave
 * meet in TotalSaveCheckLine, so a change to the layout or the check has to be made on both sides
 * at once. WriteTotalSaveFile runs the file already on disk through the same reader to decide
 * whether it must be renamed before the new text goes out.
 */
#include "screens/total_save.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/numbers.h"
#include "screen/section_file.h"

namespace {

using save_check::AddVma;
using save_check::TimesVma;

// Entry 0 is applied once per switch, entry 1 to the best clear and entry 2 to the best solo
// clear. Changing a number here makes totals files already written fail their check.
constexpr CheckStep kT1[3] = {{28980, 166961}, {22790, 590785}, {11584, 164763}};
constexpr CheckStep kT2[3] = {{15906, 281157}, {18862, 157659}, {6086, 162367}};
constexpr CheckStep kT3 = {8262, 220817};

constexpr const char* kEol = "\r\n";

// The longest value, -2147483648, takes 11 characters and the terminator, which just fills the
// buffer.
std::string Decimal(std::int32_t v) {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, "%d", v);
  return buffer;
}

}  // namespace

// The index of a flag is its number. A list {2} merged with the flags {false, true, true} becomes
// {2, 1}: 1 is appended and 2 is already there. Numbers whose flag is now clear stay in the list.
void MergeEventFlags(std::vector<std::int32_t>& totalSwitches, const std::vector<bool>& eventFlags) {
  for (std::size_t f = 0; f < eventFlags.size(); ++f) {
    if (!eventFlags[f]) continue;
    std::int32_t number = static_cast<std::int32_t>(f);
    if (std::find(totalSwitches.begin(), totalSwitches.end(), number) == totalSwitches.end())
      totalSwitches.push_back(number);
  }
}

SaveCheckNumbers ComputeTotalCheck(const std::vector<std::int32_t>& totalSwitches, bool gameCleared,
                                   std::int32_t bestClear, std::int32_t bestSoloClear) {
  std::uint32_t t1 = 0;
  for (std::int32_t v : totalSwitches) t1 = AddVma(t1, v, kT1[0]);
  // Without a cleared game the difficulties are left out of the sums, just as the file then has no
  // section to read them back from.
  if (gameCleared) {
    t1 = TimesVma(t1, bestClear, kT1[1]);
    t1 = AddVma(t1, bestSoloClear, kT1[2]);
  }
  std::uint32_t t2 = 0;
  for (std::int32_t v : totalSwitches) t2 = AddVma(t2, v, kT2[0]);
  if (gameCleared) {
    t2 = AddVma(t2, bestClear, kT2[1]);
    t2 = TimesVma(t2, bestSoloClear, kT2[2]);
  }
  // The third number is folded from the first two, so it also depends on every switch and
  // difficulty.
  std::uint32_t t3 = AddVma(t2, static_cast<std::int32_t>(t1), kT3);
  return {static_cast<std::int32_t>(t1), static_cast<std::int32_t>(t2), static_cast<std::int32_t>(t3)};
}

std::string TotalSaveCheckLine(const std::vector<std::int32_t>& totalSwitches, bool gameCleared, std::int32_t bestClear,
                               std::int32_t bestSoloClear) {
  return FormatCheckLine(ComputeTotalCheck(totalSwitches, gameCleared, bestClear, bestSoloClear));
}

std::string BuildTotalSaveText(const TotalSaveValues& values) {
  std::string text = TotalSaveCheckLine(values.totalSwitches, values.gameCleared, values.bestClearDifficulty,
                                        values.bestSoloClearDifficulty) +
                     kEol;
  text += "#TOTALSWITCHSTART#";
  text += kEol;
  // Switches 3 and 17 give the row ", -3-17-,". CutRow skips what precedes the first comma, and
  // ParseDashList ignores the blank before the first dash and the empty piece after the last. An
  // empty list gives ", -,", which reads back as no switches.
  text += ", ";
  for (std::int32_t v : values.totalSwitches) {
    text += '-';
    text += Decimal(v);
  }
  text += "-,";
  text += kEol;
  text += "#TOTALSWITCHEND#";
  text += kEol;
  // The reader takes the presence of this section as the cleared flag itself, so it must be absent
  // for a game not cleared.
  if (values.gameCleared) {
    text += kEol;
    text += "#ENDINGDATASTART#";
    text += kEol;
    // Difficulties 2 and 3 give ", 2, 3,", which CutRow splits into " 2", " 3" and an empty piece:
    // the three pieces ReadTotalSave asks for.
    text += ", " + Decimal(values.bestClearDifficulty) + ", " + Decimal(values.bestSoloClearDifficulty) + ",";
    text += kEol;
    text += "#ENDINGDATAEND#";
    text += kEol;
  }
  return text;
}

bool WriteTotalSaveFile(const std::string& path, TotalSaveValues& values, const std::vector<bool>& eventFlags) {
  // The merge comes before anything that can fail, so the caller's values hold the new flags even
  // when false is returned.
  MergeEventFlags(values.totalSwitches, eventFlags);
  // A file that fails its check, or is there but cannot be read (no access, a folder in
  // its place), is kept aside rather than written over.
  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> old = plat::ReadFileBytes(path, TotalSaveMaxBytes, &fault);
  const bool checkFailed = old && ReadTotalSave(*old).status == TotalSaveStatus::kRefused;
  old.reset();
  // A missing file is the one fault that needs no rename, as there is nothing to keep.
  if (checkFailed || (fault != plat::FileFault::kNone && fault != plat::FileFault::kMissing)) {
    const std::string aside = TotalSaveAsideName(path);
    // If the rename fails the function stops here, because writing on would replace the only copy
    // of the old file.
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
      plat::LogOnce("cannot keep the damaged totals file aside as " + aside + "; it is left as it is");
      return false;
    }
    const std::string why = checkFailed ? "failed its check" : plat::FileFaultText(fault, TotalSaveMaxBytes);
    plat::LogOnce("the totals file " + why + " and was kept as " + aside);
  }
  return plat::WriteFileAtomic(path, BuildTotalSaveText(values));
}

std::string TotalSaveAsideName(const std::string& path) {
  const std::string first = path + TotalSaveDamagedSuffix;
  std::string name;
  for (int k = 0; k < TotalSaveKeptCopies; ++k) {
    name = k == 0 ? first : first + "." + std::to_string(k);
    // Anything of that name, a link that leads nowhere or a folder too, is left alone.
    std::error_code error;
    // The overload with an error code does not throw. A name whose status cannot be found out is
    // not reported as not_found, so it counts as taken.
    if (std::filesystem::symlink_status(name, error).type() == std::filesystem::file_type::not_found) return name;
  }
  // With all names taken, this is the last one tried, path + ".bad.4".
  return name;
}

TotalSaveRead ReadTotalSave(std::string_view bytes) {
  TotalSaveRead result;
  // Set first, so that each early return below means refused; kMissing is left to LoadTotalSave.
  result.status = TotalSaveStatus::kRefused;
  // The totals are read by the start-up's byte-wise table reading, which passes over zero
  // bytes (the save files keep them).
  std::vector<std::string> lines = SectionFile::SplitCrLfLines(bytes, SectionFile::ZeroBytes::kDrop);
  if (lines.empty()) return result;
  result.checkLine = lines[0];

  std::vector<std::int32_t> switches;
  // With several switch rows the last one counts.
  SectionRows sw = FindSection(lines, "TOTALSWITCH");
  // A missing or empty section is not refused here: the list stays empty and the check line
  // decides.
  if (sw.count > 0) {
    std::vector<std::string_view> pieces = CutRow(lines[sw.first + sw.count - 1]);
    if (!pieces.empty()) switches = ParseDashList(pieces[0]);
  }

  bool cleared = false;
  std::int32_t best = 0, bestSolo = 0;
  SectionRows ending = FindSection(lines, "ENDINGDATA");
  // One marker without the other counts as not cleared, and the check is then computed without
  // difficulties.
  if (ending.startFound && ending.endFound) {
    cleared = true;
    result.values.gameCleared = true;
    if (ending.count == 0) return result;
    // Both values must be closed by their commas: a shorter row is damaged.
    std::vector<std::string_view> pieces = CutRow(lines[ending.first]);
    // The row ", 2, 3" without its closing comma gives only two pieces and is refused, since its
    // last number may have been cut short.
    if (pieces.size() < 3) return result;
    best = plat::ParseDecimal(pieces[0]);
    bestSolo = plat::ParseDecimal(pieces[1]);
  }

  // The check uses the difficulties at full width; they are narrowed to a byte only after it has
  // passed.
  if (TotalSaveCheckLine(switches, cleared, best, bestSolo) != lines[0]) return result;
  result.status = TotalSaveStatus::kLoaded;
  result.values.totalSwitches = std::move(switches);
  result.values.bestClearDifficulty = plat::Narrow8(best);
  result.values.bestSoloClearDifficulty = plat::Narrow8(bestSolo);
  return result;
}

TotalSaveRead LoadTotalSave(const std::string& path) {
  std::optional<std::string> bytes = plat::ReadFileBytes(path, TotalSaveMaxBytes);
  if (!bytes) return {};
  return ReadTotalSave(*bytes);
}

std::vector<std::string> SplitCrLfLines(std::string_view bytes) {
  return SectionFile::SplitCrLfLines(bytes, SectionFile::ZeroBytes::kKeep);
}

SectionRows FindSection(const std::vector<std::string>& lines, std::string_view name) {
  SectionFile::Range range = SectionFile::Find(lines, name);
  SectionRows rows;
  rows.startFound = range.startFound;
  rows.endFound = range.endFound;
  rows.first = static_cast<std::size_t>(range.line(0));
  rows.count = static_cast<std::size_t>(range.rows());
  return rows;
}

// The pieces are views that own no text, so the row must outlive them.
std::vector<std::string_view> CutRow(std::string_view row, char separator) { return SectionFile::Cut(row, separator); }

std::vector<std::int32_t> ParseDashList(std::string_view text) { return SectionFile::SkipEmptyList(text); }
