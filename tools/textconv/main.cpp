// textconv IN OUT [--no-final-eol]: converts a UTF-8 source text to the game's CP932 with CR LF.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "common/bmp.h"
#include "common/text.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: textconv IN OUT [--no-final-eol]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "textconv: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    // The conversion comes before anything is written, so a text that fails to convert leaves an
    // existing output file as it was.
    std::string out = gen::GameText(text, argv[1]);
    // Cuts the closing CR LF, two bytes, so "A" with its line end shrinks from 3 bytes to 1. The
    // size test keeps the subtraction from wrapping.
    if (argc > 3 && std::string(argv[3]) == "--no-final-eol" && out.size() >= 2) out.resize(out.size() - 2);
    gen::MakeParentDirs(argv[2]);
    gen::WriteText(argv[2], out);
  } catch (const std::exception& e) {
    std::cerr << "textconv: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
