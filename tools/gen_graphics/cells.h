// Every named cell of every picture in "Graphics/", in file pixels.
#pragma once
#include <string>
#include <vector>

namespace gen {

struct SheetDesc {
  const char* file;  // name under Graphics/
  int width, height;
  bool truecolor;  // 24-bit (screen-format sheets) or 8-bit with the sprite palette
};

struct CellDesc {
  const char* sheet;
  const char* name;
  int x, y, w, h;
};

const std::vector<SheetDesc>& Sheets();
const std::vector<CellDesc>& Cells();
const SheetDesc& Sheet(const std::string& file);
const CellDesc& Cell(const std::string& sheet, const std::string& name);

// Face rows on face.bmp and followerface.bmp (one 8-pixel band per face); the girl-face sheets
// have 12-pixel bands.
constexpr int kFaceRows = 32;
constexpr int kGirlFaceRows = 8;

}  // namespace gen
