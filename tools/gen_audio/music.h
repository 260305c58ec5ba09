#pragma once
#include <string>
#include <vector>

#include "gen_audio/synth.h"

namespace gen {

struct Track {
  std::string name;  // file name without extension, under Bgms/
  Buffer samples;
  long loopNumber;  // the loop text's number; its byte offset is trunc(number * 2.205)
  bool loops;
};

enum class Mood { Calm, Lively, Battle, Boss, Sad, Fanfare };
enum class Lead { Koto, Shamisen, Shakuhachi, Fue };

// How one piece sounds: its tempo, mode (a Japanese pentatonic scale), lead and drums.
struct Style {
  std::string name;
  int bpm;
  int root;   // MIDI note of the scale root
  int scale;  // 0 in, 1 yo, 2 ritsu, 3 kumoi
  int bars;   // bars of the repeating body, four beats each
  Mood mood;
  Lead lead;
  bool loops;
};

// Longest a single note of the music may ring, in seconds; the loop point lies this far into
// the body, so the file's end and the loop point hear the same ringing notes.
constexpr double kMaxNoteSeconds = 2.0;

std::vector<Track> MusicTracks();
// Renders the intro once and the body twice, laid end to end without wrapping.
// introSamples and periodSamples give where the body starts and how long it is.
Buffer RenderScore(const Style& st, uint32_t seed, long* introSamples, long* periodSamples);
// The loop text number whose byte offset lands on an even byte at or just after targetSample.
long LoopNumberFor(long targetSample, long* exactSample);

}  // namespace gen
