// gen_audio GAME_DIR: writes the effect sounds of "Sounds/" and the music of "Bgms/" with loop texts.
#include <iostream>
#include <string>

#include "common/bmp.h"
#include "common/text.h"
#include "common/wav.h"
#include "gen_audio/music.h"
#include "gen_audio/sounds.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: gen_audio GAME_DIR\n";
    return 2;
  }
  std::string dir = argv[1];
  try {
    for (auto& [name, buf] : gen::EffectSounds()) gen::WriteWavMono16(dir + "/Sounds/" + name + ".wav", buf);
    for (auto& t : gen::MusicTracks()) {
      gen::WriteWavMono16(dir + "/Bgms/" + t.name + ".wav", t.samples);
      gen::WriteText(dir + "/Bgms/" + t.name + ".txt", std::to_string(t.loopNumber) + "\r\n");
    }
  } catch (const std::exception& e) {
    std::cerr << "gen_audio: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
