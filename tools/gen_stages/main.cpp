// gen_stages GAME_DIR: writes every stage file of "Stages/" with its pictures.
#include <iostream>

#include "gen_stages/world.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: gen_stages GAME_DIR\n";
    return 2;
  }
  try {
    for (const auto& a : gen::World()) gen::WriteArea(argv[1], a);
  } catch (const std::exception& e) {
    std::cerr << "gen_stages: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
