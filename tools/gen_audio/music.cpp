#include "gen_audio/music.h"

#include <cmath>
#include <cstdio>

namespace gen {

long LoopNumberFor(long targetSample, long* exactSample) {
  long n = long(std::floor(targetSample * 2 / 2.205));
  for (;; ++n) {
    long bytes = long(n * 2.205);
    if (bytes >= targetSample * 2 && bytes % 2 == 0) {
      *exactSample = bytes / 2;
      return n;
    }
  }
}

namespace {

struct Style {
  const char* name;
  int bpm;
  int root;          // MIDI note of the scale root
  int scale;         // 0 in (miyako-bushi), 1 yo, 2 ritsu
  int bars;          // bars of the loop body (4 beats each)
  int mood;          // 0 calm, 1 lively, 2 battle, 3 sad, 4 fanfare
  bool loops;
};

const int kScales[3][5] = {{0, 1, 5, 7, 8}, {0, 2, 5, 7, 9}, {0, 2, 5, 7, 10}};

int ScaleNote(int root, int scale, int degree) {
  int oct = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
  int idx = degree - oct * 5;
  return root + oct * 12 + kScales[scale][idx];
}

Buffer Render(const Style& st, uint32_t seed, long* loopSample) {
  Noise rng(seed);
  auto rnd = [&](int n) { return int((rng.Next() * 0.5f + 0.5f) * n) % n; };
  const double beat = 60.0 / st.bpm;
  const long beatSamples = Samples(beat);
  const int introBeats = st.loops ? 4 : 0;

  long loopAt = 0;
  long loopNumber = LoopNumberFor(introBeats * beatSamples, &loopAt);
  (void)loopNumber;
  *loopSample = loopAt;

  const long bodyLen = st.bars * 4 * beatSamples;
  Buffer intro(size_t(loopAt), 0.0f);
  Buffer body(size_t(bodyLen), 0.0f);

  // Intro: taiko roll into the first beat.
  for (int b = 0; b < introBeats; ++b) {
    Mix(intro, Drum(70, 0.8, 1.2, seed + b), long(b) * beatSamples, 0.8f);
    if (b == introBeats - 1)
      Mix(intro, Drum(110, 0.4, 1.0, seed + 9), long(b) * beatSamples + beatSamples / 2, 0.5f);
  }
  intro.resize(size_t(loopAt));
  FadeEdges(intro, 0, 300);

  // Melody: a phrase of two bars, repeated with variations, plus a contrasting phrase.
  const int stepsPerBar = 8;  // eighth notes
  std::vector<int> phraseA, phraseB;
  int deg = 5;
  for (int i = 0; i < 2 * stepsPerBar; ++i) {
    int r = rnd(10);
    phraseA.push_back(r < 3 ? -1000 : deg);  // -1000 marks a rest
    deg += rnd(5) - 2;
    deg = std::max(2, std::min(11, deg));
  }
  deg = 7;
  for (int i = 0; i < 2 * stepsPerBar; ++i) {
    int r = rnd(10);
    phraseB.push_back(r < 4 ? -1000 : deg);
    deg += rnd(5) - 2;
    deg = std::max(3, std::min(12, deg));
  }
  const long step = beatSamples / 2;
  for (int bar = 0; bar < st.bars; bar += 2) {
    const std::vector<int>& ph = (bar / 2) % 4 == 2 ? phraseB : phraseA;
    int shift = ((bar / 2) % 4 == 1) ? 1 : 0;
    for (int i = 0; i < int(ph.size()); ++i) {
      if (ph[size_t(i)] == -1000) continue;
      if (st.mood == 0 || st.mood == 3) {
        if (i % 2) continue;  // calm pieces: quarter notes on the flute
        int note = ScaleNote(st.root + 12, st.scale, ph[size_t(i)] + shift);
        MixWrapped(body, Flute(Midi(note), beat * 0.95, seed + uint32_t(bar * 31 + i)), bar * 4 * beatSamples + i * step, 0.35f);
      } else {
        int note = ScaleNote(st.root + 12, st.scale, ph[size_t(i)] + shift);
        MixWrapped(body, Pluck(Midi(note), beat * 1.5, 0.6, seed + uint32_t(bar * 17 + i)), bar * 4 * beatSamples + i * step, 0.45f);
      }
    }
  }
  // Bass: plucked root and fifth.
  for (int bar = 0; bar < st.bars; ++bar) {
    int chord = (bar % 4 == 3) ? 3 : (bar % 4 == 2 ? 2 : 0);
    for (int b = 0; b < 4; ++b) {
      if (st.mood == 0 && b % 2) continue;
      int note = ScaleNote(st.root - 12, st.scale, chord + (b == 2 ? 3 : 0));
      MixWrapped(body, Pluck(Midi(note), beat * 2, 0.35, seed + uint32_t(1000 + bar * 4 + b)), (bar * 4 + b) * beatSamples, 0.4f);
    }
  }
  // Drums by mood.
  for (int bar = 0; bar < st.bars; ++bar)
    for (int b = 0; b < 4; ++b) {
      long at = (bar * 4 + b) * beatSamples;
      switch (st.mood) {
        case 0:
          if (b == 0) MixWrapped(body, Drum(65, 0.9, 1.0, seed + uint32_t(bar)), at, 0.5f);
          break;
        case 3:
          if (b == 0 && bar % 2 == 0) MixWrapped(body, Drum(55, 1.2, 0.8, seed + uint32_t(bar)), at, 0.45f);
          break;
        case 1:
          MixWrapped(body, Drum(b % 2 ? 160 : 75, 0.5, 1.2, seed + uint32_t(bar * 4 + b)), at, b % 2 ? 0.3f : 0.6f);
          break;
        default:
          MixWrapped(body, Drum(70, 0.6, 1.5, seed + uint32_t(bar * 4 + b)), at, 0.7f);
          MixWrapped(body, Drum(180, 0.2, 0.8, seed + uint32_t(bar * 8 + b)), at + beatSamples / 2, 0.35f);
          if (b == 3 && bar % 2) MixWrapped(body, Drum(200, 0.15, 0.8, seed + 77), at + 3 * beatSamples / 4, 0.3f);
          break;
      }
    }
  // A bell on the first beat of every fourth bar.
  for (int bar = 0; bar < st.bars; bar += 4)
    MixWrapped(body, Bell(Midi(ScaleNote(st.root + 24, st.scale, 0)), 1.5), bar * 4 * beatSamples, 0.15f);

  Buffer out = intro;
  Mix(out, body, long(intro.size()));
  return out;
}

}  // namespace

std::vector<Track> MusicTracks() {
  std::vector<Style> styles = {
      {"Menu", 84, 62, 1, 8, 0, true},      {"Opening", 96, 64, 0, 12, 1, true},
      {"Map", 90, 60, 1, 8, 0, true},       {"Ending", 72, 62, 1, 12, 0, true},
      {"Lose", 60, 57, 0, 6, 3, true},      {"DuelDraw", 70, 57, 2, 6, 3, true},
      {"DuelFinish", 120, 62, 1, 2, 4, false},
  };
  for (int k = 0; k < 10; ++k) {
    static char names[10][12];
    std::snprintf(names[k], sizeof names[k], "Stage%d", k);
    styles.push_back({names[k], 100 + 4 * k, 57 + (k * 5) % 12, k % 3, 12 + 4 * (k % 2), k % 3 == 2 ? 2 : 1, true});
  }
  for (int k = 0; k < 4; ++k) {
    static char names[4][12];
    std::snprintf(names[k], sizeof names[k], "Duel%d", k);
    styles.push_back({names[k], 132 + 6 * k, 59 + k * 2, (k + 1) % 3, 16, 2, true});
  }
  for (int k = 0; k < 8; ++k) {
    static char names[8][12];
    std::snprintf(names[k], sizeof names[k], "Boss%d", k);
    styles.push_back({names[k], 140 + 4 * k, 56 + (k * 7) % 12, k % 3, 16, 2, true});
  }
  std::vector<Track> tracks;
  uint32_t seed = 7;
  for (const Style& st : styles) {
    long loopSample = 0;
    Buffer b = Render(st, seed, &loopSample);
    seed += 101;
    if (!st.loops) {
      // A short closing fanfare: two rising chords on plucked strings and a gong.
      b.clear();
      for (int k = 0; k < 3; ++k)
        for (int v = 0; v < 3; ++v)
          Mix(b, Pluck(Midi(ScaleNote(st.root, st.scale, k * 2 + v * 2)), 1.2, 0.7, 900u + uint32_t(k * 3 + v)), Samples(0.25 * k), 0.4f);
      Mix(b, Bell(98, 2.5), Samples(0.75), 0.6f);
      loopSample = 0;
    }
    Normalize(b, 0.7f);
    long exact = 0;
    long number = LoopNumberFor(loopSample, &exact);
    tracks.push_back({st.name, std::move(b), number, st.loops});
  }
  return tracks;
}

}  // namespace gen
