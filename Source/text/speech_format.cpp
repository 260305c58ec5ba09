// Filling and splitting the lines of the dialogue tables.
#include "text/speech_format.h"

namespace {
const std::string kFirstName = "○○○○○";
const std::string kSecondName = "△△△△△";
const std::string kThirdName = "□□□□□";

// Every `marker` of `line` becomes `name`. The search goes on behind each inserted name, so
// a name holding the marker cannot make it run forever.
void ReplaceEvery(std::string& line, const std::string& marker, const std::string& name) {
  for (std::size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at)) {
    line.replace(at, marker.size(), name);
    at += name.size();
  }
}

}  // namespace

void SplitSpeechLine(const std::string& text, std::size_t nameBytes, std::string& line1, std::string& line2) {
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) {
    line1 = text;
    line2.clear();
    return;
  }
  line2 = "　";
  for (std::size_t b = 0; b < nameBytes; b += 2) line2 += "　";
  line2 += text.substr(dash + 1);
  line1 = text.substr(0, dash);
}

void FormatSpeechLine(std::string& line, std::string& secondLine, const std::string& nameA, const std::string& nameB,
                      const std::string* nameC, int indentSpaces) {
  const std::size_t first = line.find(kFirstName);
  if (first != std::string::npos) line.replace(first, kFirstName.size(), nameA);
  ReplaceEvery(line, kSecondName, nameB);
  if (nameC) ReplaceEvery(line, kThirdName, *nameC);
  const std::string text = line;
  // A fixed indent of n spaces is the one a name of 2 (n - 1) bytes gets.
  const std::size_t indentBytes = indentSpaces > 0 ? 2 * static_cast<std::size_t>(indentSpaces - 1) : nameA.size();
  SplitSpeechLine(text, indentBytes, line, secondLine);
}
