#pragma once
#include <string>
#include <utility>
#include <vector>

#include "gen_audio/synth.h"

namespace gen {
// The effect sounds under Sounds/, by file name (without folder).
std::vector<std::pair<std::string, Buffer>> EffectSounds();
}  // namespace gen
