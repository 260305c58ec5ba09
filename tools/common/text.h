// Text helpers: UTF-8 to CP932 with CR LF line ends, as the game's text files are stored.
#pragma once
#include <string>

namespace gen {

// Converts UTF-8 text to CP932. Throws std::runtime_error naming the line on a character CP932 lacks.
std::string ToCp932(const std::string& utf8, const std::string& where = "");
// Turns every LF (or CR LF) into CR LF; a text that does not end with a line end gets one.
std::string WithCrLf(const std::string& text);
// Both of the above.
std::string GameText(const std::string& utf8, const std::string& where = "");
void WriteText(const std::string& path, const std::string& bytes);

}  // namespace gen
