// File helpers. Paths are relative to the game folder (the working directory), spelled
// exactly as the game names them; names are case-sensitive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces a file atomically: writes a temporary file beside it, flushes it to disk and
// renames it over the old one. On failure the old file is untouched and false returned.
// Writers of text files put "\r\n" line ends into `bytes` themselves.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// A message for the log (standard error), shown only the first time it is given.
void LogOnce(const std::string& message);

// The folder of the running executable, with a trailing '/', or "" when it cannot be told.
std::string ExecutableFolder();

}  // namespace plat
