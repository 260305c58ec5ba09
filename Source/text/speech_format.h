// A dialogue-table line made into the two rows of a speech bubble: the two names filled
// in and the text split at its first "-".
#pragma once

#include <cstddef>
#include <string>

// Splits `text` at its first "-": the second row starts with one full-width space plus one
// for every started pair of bytes of a name `nameBytes` long, so that it stands under the
// text after the name's opening bracket. Without "-" the second row is empty.
void SplitSpeechLine(const std::string& text, std::size_t nameBytes, std::string& line1, std::string& line2);

// The first "○○○○○" of `line` becomes `nameA`, every "△△△△△" `nameB` and, when a third name
// is given, every "□□□□□" that name; then the line is split as above with nameA's length, or,
// with `indentSpaces` above 0, with the second row indented by that many full-width spaces.
// `line` keeps the first row, `secondLine` gets the second.
void FormatSpeechLine(std::string& line, std::string& secondLine, const std::string& nameA, const std::string& nameB,
                      const std::string* nameC = nullptr, int indentSpaces = 0);
