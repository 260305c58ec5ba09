// Each line holds a label, a text and a flag, each closed by a comma. Lines end at LF
// (a CR before it stays in the line, after the last comma); a line of 512 bytes or
// more ends the table.
#include "text/speech.h"

#include <algorithm>
#include <string_view>

#include "screen/tables_load.h"

namespace {

constexpr std::size_t kLineLimit = 511;

// The standard decimal prefix parse: white space, a sign, digits.
bool ReadsAsOne(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  long long value = 0;
  bool any = false;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    any = true;
    if (value < 10) value = value * 10 + (field[i] - '0');
  }
  return any && !negative && value == 1;
}

}  // namespace

Speech::Speech(std::string fileName) {
  std::optional<std::string> bytes =
      Tables::ReadTableFile(fileName, "its lines stay empty", Tables::MissingTable::kFault, MaxLines);
  if (!bytes) return;
  // Each line is taken apart where it stands in the file's bytes: the table keeps only
  // the texts, never a second copy of the lines.
  const std::string_view data = *bytes;
  texts.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t lf = data.find('\n', pos);
    std::size_t end = lf == std::string_view::npos ? data.size() : lf;
    if (end - pos > kLineLimit) break;
    std::string_view line = data.substr(pos, end - pos);
    line = line.substr(0, line.find('\0'));  // a line ends at its first zero byte
    const int number = static_cast<int>(texts.size());
    std::size_t a = line.find(',');
    std::size_t b = a == std::string_view::npos ? a : line.find(',', a + 1);
    if (b == std::string_view::npos) {
      texts.emplace_back();
    } else {
      texts.emplace_back(line.substr(a + 1, b - a - 1));
      std::size_t c = line.find(',', b + 1);
      if (c != std::string_view::npos && ReadsAsOne(line.substr(b + 1, c - b - 1))) flaggedLines.push_back(number);
    }
    if (lf == std::string_view::npos) break;
    pos = lf + 1;
  }
}
