// Each line holds a label, a text and a flag, each closed by a comma. Lines end at LF
// (a CR before it stays in the line, after the last comma); a line of 512 bytes or
// more ends the table.
#include "text/speech.h"

#include <cstdlib>

#include "screen/tables_load.h"

namespace {

constexpr std::size_t kLineLimit = 511;

// The standard decimal prefix parse: white space, a sign, digits.
bool ReadsAsOne(const std::string& field) {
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
  std::optional<std::string> bytes = Tables::ReadTableFile(fileName, "its lines stay empty");
  if (!bytes) return;
  const std::string& data = *bytes;
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t lf = data.find('\n', pos);
    std::size_t end = lf == std::string::npos ? data.size() : lf;
    if (end - pos > kLineLimit) break;
    std::string line = data.substr(pos, end - pos);
    std::size_t zero = line.find('\0');
    if (zero != std::string::npos) line.resize(zero);
    rawLines.push_back(std::move(line));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }

  for (std::size_t i = 0; i < rawLines.size(); ++i) {
    const std::string& line = rawLines[i];
    std::size_t a = line.find(',');
    std::size_t b = a == std::string::npos ? a : line.find(',', a + 1);
    if (b == std::string::npos) {
      texts.emplace_back();
      continue;
    }
    texts.push_back(line.substr(a + 1, b - a - 1));
    std::size_t c = line.find(',', b + 1);
    if (c != std::string::npos && ReadsAsOne(line.substr(b + 1, c - b - 1)))
      flaggedLines.push_back(static_cast<int>(i));
  }
  rawLines.clear();
}
