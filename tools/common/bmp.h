// Writers for the Windows BMP files the game loads: 8-bit paletted and 24-bit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// An 8-bit picture: one palette index per pixel, rows top to bottom.
struct Indexed {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  Indexed() = default;
  Indexed(int w, int h, uint8_t fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint8_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  uint8_t get(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void set(int x, int y, uint8_t c) {
    if (inside(x, y)) at(x, y) = c;
  }
  void fill(int x, int y, int w, int h, uint8_t c);
  void frame(int x, int y, int w, int h, uint8_t c);
  void disc(int cx, int cy, int r, uint8_t c);
  void line(int x0, int y0, int x1, int y1, uint8_t c, int thick = 1);
  void blit(const Indexed& src, int dx, int dy, int keyIndex = -1);
};

// A 24-bit picture, rows top to bottom.
struct Truecolor {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Truecolor() = default;
  Truecolor(int w, int h, Rgb fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgb& get(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void set(int x, int y, Rgb c) {
    if (inside(x, y)) at(x, y) = c;
  }
  void fill(int x, int y, int w, int h, Rgb c);
};

// Writes a bottom-up BITMAPINFOHEADER file. Throws std::runtime_error on failure.
void WriteBmp8(const std::string& path, const Indexed& img, const std::vector<Rgb>& palette256);
void WriteBmp24(const std::string& path, const Truecolor& img);

// Writes a file only when its contents differ, so timestamps stay put on rebuilds.
void WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);
void MakeParentDirs(const std::string& path);

}  // namespace gen
