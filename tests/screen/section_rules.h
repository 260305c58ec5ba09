// The section file's reading rules written out in their plainest form, byte by byte and
// line by line over the whole file, as references for the game's readings (which pass a
// file's lines one at a time and keep none of them).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace SectionRules {

// Text mode: a line ends at LF and a CR right before the LF is dropped; a last line without
// LF is kept; a line of more than `maxLength` characters ends the reading there.
inline std::vector<std::string> TextLines(const std::string& bytes, std::size_t maxLength = 511) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun
  for (char c : bytes) {
    if (c != '\n') {
      line += c;
      open = true;
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxLength) return lines;
    lines.push_back(line);
    line.clear();
    open = false;
  }
  if (open && line.size() <= maxLength) lines.push_back(line);
  return lines;
}

// Byte-wise: one byte at a time, a zero byte reading as nothing unless kept; when the
// previous and the current byte are CR and LF, the text so far with that LF is cut before
// its first CR LF and is a line. The bytes after the last pair are no line.
inline std::vector<std::string> CrLfLines(const std::string& bytes, bool keepZeros = false) {
  std::vector<std::string> lines;
  std::string text;
  int previous = -1;
  int current = -1;
  for (char c : bytes) {
    previous = current;
    current = c == '\0' && !keepZeros ? -1 : static_cast<unsigned char>(c);
    if (previous == '\r' && current == '\n') {
      text += '\n';
      text.resize(text.find("\r\n"));
      lines.push_back(text);
      text.clear();
    } else if (current != -1) {
      text += static_cast<char>(current);
    }
  }
  return lines;
}

// The LAST line equal to "#NAME" "START#" (0 without one) and the LAST equal to "#NAME"
// "END#" (1 without one).
struct Markers {
  std::size_t start = 0, end = 1;
  bool startFound = false;
};
inline Markers FindMarkers(const std::vector<std::string>& lines, const std::string& name) {
  Markers m;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#" + name + "START#") m.start = i, m.startFound = true;
    if (lines[i] == "#" + name + "END#") m.end = i;
  }
  return m;
}

// The line right after the start marker (the second line without one), if there is one.
inline std::optional<std::string> SingleRow(const std::vector<std::string>& lines, const std::string& name) {
  const std::size_t row = FindMarkers(lines, name).start + 1;
  if (row >= lines.size()) return std::nullopt;
  return lines[row];
}

// The fields of a row: what stands between two commas and after the last one; the label
// before the first comma is none; a row without a comma is one field.
inline std::vector<std::string> Fields(const std::string& row) {
  const std::size_t label = row.find(',');
  if (label == std::string::npos) return {row};
  std::vector<std::string> fields(1);
  for (std::size_t i = label + 1; i < row.size(); ++i) {
    if (row[i] == ',')
      fields.emplace_back();
    else
      fields.back() += row[i];
  }
  return fields;
}

// Field 0 of every row between the markers, joined.
inline std::string TextSection(const std::vector<std::string>& lines, const std::string& name) {
  const Markers m = FindMarkers(lines, name);
  std::string text;
  for (std::size_t i = m.start + 1; i < m.end && i < lines.size(); ++i) text += Fields(lines[i])[0];
  return text;
}

}  // namespace SectionRules
