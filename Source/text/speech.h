// One dialogue line table: the lines of a text file of the folder Speech, numbered from
// 0 in file order, each reduced to its text, with the numbers of the flagged lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Speech {
 public:
  // Loads the table; a missing or unreadable file gives empty tables, and is named once on
  // standard error with the reason (Tables::ReadTableFile).
  explicit Speech(std::string fileName);
  ~Speech() = default;

  std::vector<std::string> texts;  // index = line number
  std::vector<int> flaggedLines;   // ascending line numbers whose flag reads 1

 private:
  std::vector<std::string> rawLines;  // the lines as read, while loading
};
