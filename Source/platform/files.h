// File helpers. Paths are relative to the game folder (the working directory), spelled
// exactly as the game names them; names are case-sensitive.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Why one of the game's files could not be read.
enum class FileFault {
  kNone,
  kMissing,     // nothing of that name
  kNotAFile,    // a folder, a pipe, a device: only regular files are read
  kUnreadable,  // no read access, or a read that failed
  kTooLarge,    // larger than the reader takes
};
// A few words for the log: "is missing", "is not a file", ...
const char* FileFaultText(FileFault fault);
// The same for a reader that takes at most `maxBytes`: a file too large is said to be
// larger than that ("is larger than 64 KiB").
std::string FileFaultText(FileFault fault, std::size_t maxBytes);

constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

// Opens a regular file for reading, never waiting on a pipe or device that stands in its
// place: the descriptor, or -1 with the reason in `fault`; its size in bytes goes to `size`.
int OpenRegularFile(const std::string& path, FileFault* fault = nullptr, std::size_t* size = nullptr);

// Up to `n` bytes at offset `at` of the open file `fd` into `out`: how many it held there
// (fewer at its end, or on a fault).
std::size_t ReadFileAt(int fd, std::size_t at, void* out, std::size_t n);

// The whole file, or nothing when it is not a regular file that can be read, or is larger
// than `maxBytes`; the reason goes to `fault` when given.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes = kNoSizeLimit,
                                         FileFault* fault = nullptr);

// The same reading into `buffer`, which keeps its storage from call to call (a reader of
// many files reuses one): the file's bytes are its first bytes, as the view says.
std::optional<std::string_view> ReadFileBytesInto(const std::string& path, std::size_t maxBytes, std::string& buffer,
                                                  FileFault* fault = nullptr);

// Whether the file would open for reading (the title's test for a saved game).
bool CanReadFile(const std::string& path);

// Replaces a file atomically: writes a fresh temporary file beside it (a new name, created
// exclusively, so no link or file already there is followed or reused), flushes it to
// disk, renames it over the old one and flushes the folder. On failure the old file is
// untouched and false returned. Writers of text files put "\r\n" line ends into `bytes`
// themselves.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// A message for the log (standard error), shown only the first time it is given.
void LogOnce(const std::string& message);

// The folder of the running executable, with a trailing '/', or "" when it cannot be told.
std::string ExecutableFolder();

}  // namespace plat
