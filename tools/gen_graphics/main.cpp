// gen_graphics [--necks FILE] GAME_DIR GLYPH_FONT [LOGO_FONT]: writes every picture of "Graphics/" and
// "Datas/palette.txt"; with --necks, also where the heads of the action sheet's bodies sit and
// where the landmarks of the map's places lie.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/bmp.h"
#include "common/map_graph.h"
#include "common/palette.h"
#include "common/text.h"
#include "gen_graphics/action_sheet.h"
#include "gen_graphics/cells.h"
#include "gen_graphics/faces.h"
#include "gen_graphics/font.h"
#include "gen_graphics/map.h"
#include "gen_graphics/puppet.h"
#include "gen_graphics/side_characters.h"
#include "gen_graphics/weapon_sheet.h"

namespace gen {
namespace {

Indexed NewSheet(const std::string& file, uint8_t fill = kKey) {
  const SheetDesc& s = Sheet(file);
  return Indexed(s.width, s.height, fill);
}

void Save(const std::string& dir, const std::string& file, const Indexed& img) {
  const SheetDesc& s = Sheet(file);
  if (img.width != s.width || img.height != s.height) throw std::runtime_error("wrong size " + file);
  WriteBmp8(dir + "/Graphics/" + file, img, Palette());
}

void Save24(const std::string& dir, const std::string& file, const Truecolor& img) {
  const SheetDesc& s = Sheet(file);
  if (img.width != s.width || img.height != s.height) throw std::runtime_error("wrong size " + file);
  WriteBmp24(dir + "/Graphics/" + file, img);
}

Indexed System() {
  Indexed img = NewSheet("system.bmp");
  auto seg = [&](const char* name) {
    const CellDesc& c = Cell("system.bmp", name);
    img.fill(c.x, c.y, c.w, c.h, kClothes);      // shown in the panel's first colour
    img.fill(c.x + c.w - 1, c.y, 1, c.h, kKey);  // the edge takes the second colour
  };
  seg("GaugeLife");
  seg("GaugeSpirit");
  seg("GaugeLifeTwoRow");
  seg("GaugeSpiritTwoRow");
  return img;
}

void Sky(Indexed& img, int y0, int y1) {
  const uint8_t bands[3] = {Pal(120, 170, 200), Pal(153, 204, 204), Pal(204, 204, 204)};
  for (int y = y0; y < y1; ++y) img.fill(0, y, img.width, 1, bands[std::min(2, (y - y0) * 3 / std::max(1, y1 - y0))]);
}

Indexed Title() {
  Indexed img = NewSheet("title.bmp");
  Sky(img, 0, 160);
  img.disc(150, 30, 16, Pal(214, 80, 60));  // the setting sun, clear of the logo on the right
  for (int x = 0; x < 320; ++x) {           // far mountain
    int hgt = 60 + int(30 * std::sin(x / 40.0)) + (x > 80 && x < 140 ? (50 - std::abs(x - 110)) : 0);
    img.fill(x, 160 - hgt, 1, hgt, Pal(88, 110, 170));
    img.set(x, 160 - hgt, Pal(52, 72, 132));
  }
  // Castle keep.
  img.fill(40, 70, 60, 60, Pal(236, 236, 236));
  img.fill(34, 64, 72, 6, Pal(34, 34, 34));
  img.fill(48, 44, 44, 20, Pal(236, 236, 236));
  img.fill(42, 40, 56, 5, Pal(34, 34, 34));
  img.fill(56, 26, 28, 14, Pal(236, 236, 236));
  img.fill(52, 22, 36, 5, Pal(34, 34, 34));
  for (int k = 0; k < 4; ++k) img.fill(48 + k * 12, 80, 6, 8, Pal(60, 40, 28));
  // Town roofs along the bottom.
  for (int x = 0; x < 320; x += 26) {
    img.fill(x, 128, 24, 32, Pal(92, 58, 34));
    img.fill(x - 2, 124, 28, 6, Pal(68, 68, 68));
  }
  img.fill(0, 150, 320, 10, Pal(198, 160, 110));
  return img;
}

// Copies the glyph of a cell of the glyph sheet into img at (x, y) in the given colour.
void PutGlyph(Indexed& img, const Indexed& glyphs, int cell, int x, int y, uint8_t color) {
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i)
      if (glyphs.get((cell % 32) * 8 + i, (cell / 32) * 8 + j) == kClothes) img.set(x + i, y + j, color);
}

int GlyphCell(const std::string& text) {
  for (int c = 0; c < 160; ++c)
    if (text == GlyphCellText(c)) return c;
  throw std::runtime_error("no glyph for " + text);
}

void PutText(Indexed& img, const Indexed& glyphs, const std::vector<std::string>& text, int x, int y, uint8_t color) {
  for (const auto& t : text) {
    if (t == "ど") {  // a voiced kana: the plain kana with its mark at the top right
      PutGlyph(img, glyphs, GlyphCell("と"), x, y, color);
      PutGlyph(img, glyphs, GlyphCell("゛"), x + 1, y - 4, color);
    } else {
      PutGlyph(img, glyphs, GlyphCell(t), x, y, color);
    }
    x += 8;
  }
}

// The name-entry keyboard: 17 columns in four blocks, 7 rows; each glyph stands just right of
// where the screen draws its cursor (x = 32 col + 16 + 16 block, y = 32 row + 176 on screen).
Indexed Naming(const Indexed& glyphs) {
  Indexed img = NewSheet("naming.bmp", Pal(36, 48, 92));
  const uint8_t ink = Pal(246, 242, 230), keyInk = Pal(240, 200, 60), frame = Pal(88, 110, 170);
  img.frame(2, 2, 316, 156, frame);
  const char* const grid[7][17] = {
      {"あ", "い", "う", "え", "お", "は", "ひ", "ふ", "へ", "ほ", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "゛", "゜"},
      {"か", "き", "く", "け", "こ", "ま", "み", "む", "め", "も", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ", "ー", "…"},
      {"さ", "し", "す", "せ", "そ", "や", "", "ゆ", "", "よ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "！", "？"},
      {"た", "ち", "つ", "て", "と", "ら", "り", "る", "れ", "ろ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ", "心", "^2"},
      {"な", "に", "ぬ", "ね", "の", "わ", "", "を", "", "ん", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "", ""},
      {"っ", "ゃ", "ゅ", "ょ", "", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "Ｚ", "Ⅱ", "％", "（", "）", "", ""},
      {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９", "「", "／", "，", "．", "", "", ""}};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 17; ++c) {
      int block = c < 5 ? 1 : c < 10 ? 2 : c < 15 ? 3 : 4;
      int sx = 32 * c + 16 * block + 16, sy = 32 * r + 176;
      int x = sx / 2, y = (sy - 80) / 2;
      if (r < 4 || c < 15) img.frame(x - 1, y - 1, 10, 10, frame);  // every cell, space cells included
      std::string g = grid[r][c];
      if (g.empty()) continue;
      // The voicing marks are drawn as one glyph: lift them into the middle of their cell.
      int cell = GlyphCell(g);
      PutGlyph(img, glyphs, cell, x, y - (g == "゛" || g == "゜" ? 3 : 0), c >= 15 ? keyInk : ink);
    }
  // The three word keys span columns 15 and 16 of rows 4 to 6.
  const std::vector<std::string> words[3] = {{"す", "す", "む"}, {"も", "ど", "る"}, {"お", "わ", "り"}};
  for (int k = 0; k < 3; ++k) {
    int sx = 32 * 15 + 16 * 4 + 16, sy = 32 * (4 + k) + 176;
    img.frame(sx / 2 - 1, (sy - 80) / 2 - 1, 26, 10, frame);
    PutText(img, glyphs, words[k], sx / 2, (sy - 80) / 2, keyInk);
  }
  return img;
}

// The six letters of the title logo, brushed in white on red seals.
Indexed Logo(const std::string& letterFont) {
  Indexed img = NewSheet("specialspecial.bmp");
  const char32_t letters[6] = {U'江', U'戸', U'の', U'暴', U'れ', U'者'};
  for (int k = 0; k < 6; ++k) {
    const CellDesc& c = Cell("specialspecial.bmp", ("Logo" + std::to_string(k)).c_str());
    img.fill(c.x + 1, c.y + 4, c.w - 2, c.h - 8, Pal(176, 40, 36));
    img.frame(c.x + 1, c.y + 4, c.w - 2, c.h - 8, kLine);
    if (!DrawBigGlyph(img, c.x + 1, c.y + 4, c.w - 2, c.h - 8, letterFont, letters[k], 13, Pal(246, 242, 230))) {
      int m = k * 7 % 5;  // without the font: abstract brush strokes
      img.line(c.x + 3, c.y + 8 + m, c.x + c.w - 4, c.y + 8 + m, Pal(246, 242, 230), 2);
      img.line(c.x + 4 + m, c.y + 7, c.x + 7, c.y + c.h - 8, Pal(246, 242, 230), 2);
    }
  }
  return img;
}

Indexed DamageDigits(const Indexed& glyphs) {
  Indexed img = NewSheet("damagepoint.bmp");
  for (int d = 0; d < 10; ++d) {
    int cell = 61 + d, gx = (cell % 32) * 8, gy = (cell / 32) * 8;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (glyphs.get(gx + x, gy + y) == kClothes) img.set(d * 8 + x, y, Pal(255, 204, 51));
    // A dark rim so the digits read over any ground.
    Indexed copy = img;
    for (int y = 0; y < 8; ++y)
      for (int x = d * 8; x < d * 8 + 8; ++x)
        if (copy.get(x, y) == kKey)
          for (int k = 0; k < 4; ++k) {
            int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
            if (nx >= d * 8 && nx < d * 8 + 8 && copy.inside(nx, ny) && copy.get(nx, ny) != kKey) img.at(x, y) = kLine;
          }
  }
  return img;
}

Truecolor Indoor() {
  // Three rooms 64 x 88, seen over the counter: the home (also the inn and the mystery shop)
  // with its paper screens, the shop with its shelves of goods, the hall of the gambling house
  // and the arena with lanterns over a white mat. The host stands in the middle.
  const SheetDesc& s = Sheet("indoor.bmp");
  Truecolor img(s.width, s.height, {198, 160, 110});
  const Rgb walls[3] = {{222, 196, 150}, {208, 188, 128}, {120, 70, 44}};
  const Rgb beam{92, 58, 34}, dark{60, 40, 28}, paper{246, 242, 230};
  for (int k = 0; k < 3; ++k) {
    const int x0 = k * 64;
    img.fill(x0, 0, 64, 60, walls[k]);
    for (int x = x0; x < x0 + 64; x += 16) img.fill(x, 0, 2, 60, beam);  // pillars
    img.fill(x0, 14, 64, 3, beam);                                       // lintel
    if (k == 0) {
      img.fill(x0 + 4, 22, 22, 30, paper);  // paper screens with their lattice
      img.fill(x0 + 38, 22, 22, 30, paper);
      for (int x : {x0 + 11, x0 + 18, x0 + 45, x0 + 52}) img.fill(x, 22, 1, 30, beam);
      img.fill(x0 + 4, 36, 56, 1, beam);
      img.fill(x0, 60, 64, s.height - 60, {176, 150, 96});  // tatami
      for (int y = 66; y < s.height; y += 15) img.fill(x0, y, 64, 1, beam);
    } else if (k == 1) {
      for (int y : {22, 36, 50}) {  // shelves of jars, bags and bundles
        img.fill(x0 + 2, y + 8, 60, 2, beam);
        for (int x = x0 + 4; x < x0 + 60; x += 9)
          img.fill(x, y + 2, 6, 6, (x / 9) % 2 ? Rgb{150, 60, 40} : Rgb{90, 110, 70});
      }
      img.fill(x0, 60, 64, s.height - 60, {150, 110, 70});  // board floor
      for (int y = 64; y < s.height; y += 8) img.fill(x0, y, 64, 1, dark);
      img.fill(x0 + 2, 54, 60, 8, beam);  // the counter
      img.fill(x0 + 2, 54, 60, 2, {198, 160, 110});
    } else {
      for (int x : {x0 + 10, x0 + 46}) {  // paper lanterns
        img.fill(x, 18, 8, 12, {236, 200, 80});
        img.fill(x, 20, 8, 1, {176, 40, 36});
        img.fill(x, 27, 8, 1, {176, 40, 36});
      }
      img.fill(x0, 60, 64, s.height - 60, {176, 150, 96});
      img.fill(x0 + 6, 62, 52, 26, paper);  // the white mat
      img.fill(x0 + 6, 62, 52, 1, dark);
    }
    img.fill(x0, 0, 1, s.height, dark);
  }
  return img;
}

}  // namespace
}  // namespace gen

int main(int argc, char** argv) {
  using namespace gen;
  std::string necksFile;
  if (argc > 2 && std::string(argv[1]) == "--necks") {
    necksFile = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 3) {
    std::cerr << "usage: gen_graphics [--necks FILE] GAME_DIR GLYPH_FONT [LOGO_FONT]\n";
    return 2;
  }
  std::string dir = argv[1];
  try {
    for (const auto& c : Cells()) {
      const SheetDesc& s = Sheet(c.sheet);
      if (c.x < 0 || c.y < 0 || c.x + c.w > s.width || c.y + c.h > s.height)
        throw std::runtime_error(std::string("cell outside its sheet: ") + c.name);
    }
    Indexed glyphs = RenderGlyphSheet(argv[2]);
    Save(dir, "string.bmp", glyphs);
    Save(dir, "damagepoint.bmp", DamageDigits(glyphs));
    Save(dir, "face.bmp", Faces("face.bmp", kFaceRows, 0));
    Save(dir, "followerface.bmp", Faces("followerface.bmp", kFaceRows, 1));
    Save(dir, "girlface.bmp", GirlFaces("girlface.bmp", 0));
    Save(dir, "generalgirlface.bmp", GirlFaces("generalgirlface.bmp", 3));
    std::string report;
    Save(dir, "charaaction.bmp", CharaAction(report));
    Save(dir, "system.bmp", System());
    Save(dir, "weapon.bmp", WeaponSheet());
    Save24(dir, "map.bmp", Map(Sheet("map.bmp").width, Sheet("map.bmp").height));
    for (int k = 0; k < kMapStages; ++k) {
      const auto box = MapLandmarkBox(k);
      report += "landmark " + std::to_string(k) + ' ' + std::to_string(box[0]) + ' ' + std::to_string(box[1]) + ' ' +
                std::to_string(box[2]) + ' ' + std::to_string(box[3]) + "\r\n";
    }
    Save(dir, "qelvorntei.bmp", Narrator());
    Save24(dir, "indoor.bmp", Indoor());
    Save(dir, "subcharacter.bmp", SubCharacters());
    Save(dir, "naming.bmp", Naming(glyphs));
    Save(dir, "title.bmp", Title());
    Save(dir, "specialspecial.bmp", Logo(argc > 3 ? argv[3] : ""));
    MakeParentDirs(dir + "/Datas/palette.txt");
    WriteText(dir + "/Datas/palette.txt", PaletteText());
    if (!necksFile.empty()) {
      MakeParentDirs(necksFile);
      WriteText(necksFile, report);
    }
  } catch (const std::exception& e) {
    std::cerr << "gen_graphics: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
