#pragma once
#include <string>
#include <vector>

#include "gen_audio/synth.h"

namespace gen {

struct Track {
  std::string name;   // file name without extension, under Bgms/
  Buffer samples;
  long loopNumber;    // the loop text's number; its byte offset is trunc(number * 2.205)
  bool loops;
};

std::vector<Track> MusicTracks();
// The loop text number whose byte offset lands on an even byte at or just after targetSample.
long LoopNumberFor(long targetSample, long* exactSample);

}  // namespace gen
