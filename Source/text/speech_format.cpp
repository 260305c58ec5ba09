// Filling and splitting the lines of the dialogue tables.
#include "text/speech_format.h"

namespace {
const std::string kFirstName = "○○○○○";
const std::string kSecondName = "△△△△△";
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

void FormatSpeechLine(std::string& line, std::string& secondLine, const std::string& nameA, const std::string& nameB) {
  const std::size_t first = line.find(kFirstName);
  if (first != std::string::npos) line.replace(first, kFirstName.size(), nameA);
  // The search goes on behind each inserted name, so a name holding the marker cannot
  // make it run forever.
  for (std::size_t at = line.find(kSecondName); at != std::string::npos; at = line.find(kSecondName, at)) {
    line.replace(at, kSecondName.size(), nameB);
    at += nameB.size();
  }
  const std::string text = line;
  SplitSpeechLine(text, nameA.size(), line, secondLine);
}
