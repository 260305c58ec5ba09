// Who speaks each voiced line, and how each speaker's voice is set up in espeak-ng.
#pragma once
#include <string>

namespace gen {

struct VoiceSetting {
  std::string voice;  // espeak-ng voice with its variant, "ja+f2"
  int pitch;          // 0..99
  int speed;          // words per minute
};

// table: 0 the narrator ("qelvtei"), 1 the talk lines ("serifu"), 2 the scene lines ("event").
VoiceSetting VoiceFor(int table, int line);

}  // namespace gen
