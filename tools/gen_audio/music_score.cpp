// Composes and renders one piece: a pentatonic melody in phrases over a bass line and drums.
#include <algorithm>
#include <cmath>

#include "common/wav.h"
#include "gen_audio/music.h"

namespace gen {

namespace {

const int kScales[4][5] = {{0, 1, 5, 7, 8}, {0, 2, 5, 7, 9}, {0, 2, 5, 7, 10}, {0, 2, 3, 7, 8}};
constexpr int kRest = -1000;

int ScaleNote(int root, int scale, int degree) {
  int oct = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
  return root + oct * 12 + kScales[scale][degree - oct * 5];
}

struct Score {
  // A beat is a whole number of samples, so a note one body later lands exactly one period later.
  Score(const Style& st, uint32_t seed)
      : style(st),
        rng(seed),
        beatSamples(std::lround(60.0 / st.bpm * kSampleRate)),
        beat(double(beatSamples) / kSampleRate) {}

  int Rand(int n) { return int((rng.Next() * 0.5f + 0.5f) * float(n)) % n; }
  long At(double beats) const { return long(std::lround(beats * double(beatSamples))); }

  // Adds one note at a time in beats; no note rings longer than the loop allows.
  void Note(Buffer& out, double atBeat, const Buffer& note, float gain) {
    Buffer n = note;
    if (n.size() > size_t(Samples(kMaxNoteSeconds))) {
      n.resize(size_t(Samples(kMaxNoteSeconds)));
      FadeTail(n, 0.1);
    }
    Mix(out, n, At(atBeat), gain);
  }

  Buffer LeadNote(int midi, double beats, uint32_t seed) {
    double sec = std::min(beats * beat, kMaxNoteSeconds);
    switch (style.lead) {
      case Lead::Koto: return Pluck(Midi(midi), std::min(sec * 2, kMaxNoteSeconds), 0.7, seed);
      case Lead::Shamisen: return Shamisen(Midi(midi), std::min(sec * 1.5, kMaxNoteSeconds), seed);
      case Lead::Shakuhachi: return Flute(Midi(midi - 12), sec * 0.95, seed);
      default: return Flute(Midi(midi), sec * 0.9, seed);
    }
  }

  // A two-bar phrase: degrees with lengths in eighths; it comes to rest on the root.
  std::vector<std::pair<int, int>> Phrase(int start, bool busy) {
    std::vector<std::pair<int, int>> p;
    int deg = start, left = 16;
    while (left > 0) {
      int len = busy ? (Rand(4) ? 1 : 2) : 2 * (1 + Rand(2));
      len = std::min(len, left);
      left -= len;
      if (left == 0) deg = 5 + (deg >= 8 ? 5 : 0);  // the cadence
      p.push_back({Rand(8) == 0 && left > 0 ? kRest : deg, len});
      deg = std::clamp(deg + Rand(5) - 2, 2, 12);
    }
    return p;
  }

  const Style& style;
  Noise rng;
  long beatSamples;
  double beat;
};

void Melody(Score& s, Buffer& out, double from, uint32_t seed) {
  const Style& st = s.style;
  bool busy = st.mood == Mood::Lively || st.mood == Mood::Battle || st.mood == Mood::Boss;
  auto a = s.Phrase(7, busy), b = s.Phrase(9, busy);
  for (int bar = 0; bar < st.bars; bar += 2) {
    const auto& ph = (bar / 2) % 4 == 2 ? b : a;
    int shift = (bar / 2) % 4 == 1 ? 1 : 0;
    double at = from + bar * 4;
    for (auto [deg, len] : ph) {
      if (deg != kRest)
        s.Note(out, at,
               s.LeadNote(ScaleNote(st.root + 12, st.scale, deg + shift), len * 0.5, seed + uint32_t((at - from) * 8)),
               0.4f);
      at += len * 0.5;
    }
  }
}

void Accompaniment(Score& s, Buffer& out, double from, uint32_t seed) {
  const Style& st = s.style;
  const double sec = s.beat;
  for (int bar = 0; bar < st.bars; ++bar) {
    int chord = bar % 4 == 3 ? 3 : (bar % 4 == 2 ? 2 : 0);
    double at = from + bar * 4;
    uint32_t sd = seed + uint32_t(bar * 16);
    for (int b = 0; b < 4; ++b) {
      int note = ScaleNote(st.root - 12, st.scale, chord + (b == 2 ? 3 : 0));
      switch (st.mood) {
        case Mood::Calm:
        case Mood::Sad:  // a slow koto arpeggio
          s.Note(out, at + b, Pluck(Midi(note + 12 + (b % 2) * 7), sec * 2, 0.5, sd + b), 0.22f);
          break;
        case Mood::Lively:  // bass on the beat, shamisen on the off-beat
          s.Note(out, at + b, Pluck(Midi(note), sec * 1.5, 0.4, sd + b), 0.35f);
          s.Note(out, at + b + 0.5, Shamisen(Midi(note + 24), sec * 0.5, sd + 8 + b), 0.12f);
          break;
        default:  // a driving low ostinato in eighths
          s.Note(out, at + b, Shamisen(Midi(note), sec, sd + b), 0.3f);
          s.Note(out, at + b + 0.5, Shamisen(Midi(note + (b % 2 ? 7 : 12)), sec * 0.5, sd + 8 + b), 0.2f);
          break;
      }
    }
  }
}

void Drums(Score& s, Buffer& out, double from, uint32_t seed) {
  const Style& st = s.style;
  for (int bar = 0; bar < st.bars; ++bar) {
    double at = from + bar * 4;
    uint32_t sd = seed + uint32_t(bar * 8);
    switch (st.mood) {
      case Mood::Calm:
        s.Note(out, at, Drum(65, 0.9, 1.0, sd), 0.4f);
        if (bar % 4 == 0) s.Note(out, at, Gong(Midi(st.root + 24), 1.8, 2.0), 0.12f);
        break;
      case Mood::Sad:
        if (bar % 2 == 0) s.Note(out, at, Drum(55, 1.2, 0.8, sd), 0.4f);
        break;
      case Mood::Lively:
        for (int b = 0; b < 4; ++b)
          s.Note(out, at + b, Drum(b % 2 ? 300 : 75, b % 2 ? 0.25 : 0.6, 1.2, sd + b), b % 2 ? 0.18f : 0.55f);
        break;
      default:
        for (int b = 0; b < 4; ++b) {
          s.Note(out, at + b, Drum(st.mood == Mood::Boss ? 58 : 70, 0.6, 1.5, sd + b), 0.65f);
          s.Note(out, at + b + 0.5, Drum(320, 0.15, 0.8, sd + 4 + b), 0.22f);
        }
        if (st.mood == Mood::Boss && bar % 4 == 0) s.Note(out, at, Gong(90, 2.0, 1.2), 0.3f);
        if (bar % 2) s.Note(out, at + 3.75, Drum(340, 0.12, 0.8, sd + 7), 0.2f);
        break;
    }
  }
}

Buffer Fanfare(const Style& st) {
  // The match's closing flourish: three rising chords and the gong dying away.
  Buffer b;
  for (int k = 0; k < 3; ++k)
    for (int v = 0; v < 3; ++v)
      Mix(b, Pluck(Midi(ScaleNote(st.root, st.scale, k * 2 + v * 2)), 1.2, 0.7, 900u + uint32_t(k * 3 + v)),
          Samples(0.25 * k), 0.4f);
  Mix(b, Gong(98, 2.5, 1.3), Samples(0.75), 0.6f);
  return b;
}

}  // namespace

Buffer RenderScore(const Style& st, uint32_t seed, long* introSamples, long* periodSamples) {
  if (!st.loops) {
    Buffer b = Fanfare(st);
    *introSamples = long(b.size());
    *periodSamples = 0;
    return b;
  }
  Score s(st, seed);
  Buffer out;
  // Intro: a taiko roll building into the first beat.
  for (int b = 0; b < 4; ++b) s.Note(out, b, Drum(70, 0.8, 1.2, seed + uint32_t(b)), 0.35f + 0.12f * b);
  s.Note(out, 3.5, Drum(110, 0.4, 1.0, seed + 9), 0.5f);
  const double bodyBeats = st.bars * 4.0;
  // The body's notes, twice over: the same seeds give the same notes in both passes.
  for (int pass = 0; pass < 2; ++pass) {
    Score again(st, seed * 7 + 3);
    double from = 4 + pass * bodyBeats;
    Melody(again, out, from, seed + 100);
    Accompaniment(again, out, from, seed + 2000);
    Drums(again, out, from, seed + 4000);
  }
  *introSamples = s.At(4);
  *periodSamples = s.At(4 + bodyBeats) - *introSamples;
  return out;
}

}  // namespace gen
