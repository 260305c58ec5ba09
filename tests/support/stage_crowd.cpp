// Crowded stage files: the shared air objects, the grids under them, and the shipped file
// with the crowd added.
#include "support/stage_crowd.h"

#include <cstdio>
#include <string>

namespace StageCrowd {

namespace {

constexpr int kBases = 40;  // undersides 0 to 39, in turn

std::string hex(int v) {
  char text[16];
  std::snprintf(text, sizeof text, v < 0 ? "-%X" : "%X", v < 0 ? -v : v);
  return text;
}

void line(std::string& out, const std::string& l) { out += l + "\r\n"; }

void section(std::string& out, const std::string& name, const std::string& rows) {
  line(out, "#" + name + "START#");
  out += rows;
  line(out, "#" + name + "END#");
}

// `count` coordinate rows at (kAirCol, kAirRow), without their section markers.
std::string crowdRows(int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) line(rows, "a," + hex(kAirCol) + "," + hex(kAirRow) + "," + hex(i % kBases) + ",");
  return rows;
}

// The one 1x1 block of each kind that every crowd object shares (the last block found).
std::string crowdBlocks() {
  std::string out;
  section(out, "AIROBJECTHEIGHT", "b,9,\r\n");
  section(out, "AIROBJECTSLOPE", "b,2,\r\n");
  section(out, "AIROBJECTFLOOR", "b,3,\r\n");
  return out;
}

// A story area of `width` x `depth` cells of height 0 (the first `fullRows` rows written,
// the rest read 0), passers-by allowed, its points mid-grid, and `objects` crowd objects.
std::string storyArea(int width, int depth, int fullRows, int objects) {
  std::string out;
  line(out, "Stage area crowded by air objects.");
  section(out, "COUNTRYNAME", "name,crowd,\r\n");
  section(out, "FIELDTYPE", "field,0,0,0,1,\r\n");
  section(out, "OUTSIDELEFT", "left,0,\r\n");
  section(out, "ANITYPE", "background,-1,\r\n");
  std::string full = "h,";
  for (int c = 0; c < width; ++c) full += "0,";
  std::string grid;
  for (int r = 0; r < depth; ++r) line(grid, r < fullRows ? full : "h,");
  section(out, "HEIGHT", grid);  // SLOPE and FLOOR, missing, read these rows again
  section(out, "AIROBJECTCOORDINATE", crowdRows(objects));
  out += crowdBlocks();
  // Every point lies between columns 10 and 40 of rows 8 to 20.
  section(out, "STANDPOINT", "start,A,A,0,E,A,0,A,10,0,E,10,0,\r\n");
  section(out, "BOSSPOINT", "boss,20,A,0,24,A,0,20,10,0,24,10,0,\r\n");
  section(out, "WEAPONTYPE", "w0,0,\r\n");
  section(out, "WEAPONPOINT", "w0,18,C,0,\r\n");
  section(out, "FOLLOWERAREA", "mid,C,8,0,28,14,\r\n");
  section(out, "DUELSTANDPOINT", "duel,A,A,0,28,A,0,A,10,0,28,10,0,10,C,0,22,C,0,14,E,0,1E,E,0,\r\n");
  return out;
}

}  // namespace

std::string WideGrid() { return storyArea(200, 200, 200, 5000); }

std::string HugeGrid() { return storyArea(1024, 1024, 1, 1025); }

std::string WithCrowd(const std::string& shipped) {
  std::string out = shipped;
  if (!out.empty() && out.compare(out.size() < 2 ? 0 : out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  const std::string end = "#AIROBJECTCOORDINATEEND#\r\n";
  const std::size_t at = out.rfind(end);
  if (at == std::string::npos) {
    section(out, "AIROBJECTCOORDINATE", crowdRows(5000));
  } else {
    out.insert(at, crowdRows(5000));
  }
  return out + crowdBlocks();
}

}  // namespace StageCrowd
