// One dialogue line table: the lines of a text file of the folder Speech, numbered from
// 0 in file order, each reduced to its text, with the numbers of the flagged lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Speech {
 public:
  // The most lines a dialogue table may hold (a line is also a voice number); the game's
  // own hold a few hundred. A table with more cannot be read, like one of more than
  // Tables::TableFileMaxBytes.
  static constexpr std::size_t MaxLines = 65536;

  // Loads the table; a missing or unreadable file (or one over the limits) gives empty
  // tables, and is named once on standard error with the reason (Tables::ReadTableFile).
  explicit Speech(std::string fileName);
  ~Speech() = default;

  std::vector<std::string> texts;  // index = line number
  std::vector<int> flaggedLines;   // ascending line numbers whose flag reads 1
};
