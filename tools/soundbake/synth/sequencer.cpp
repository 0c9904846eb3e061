/*
 * Turns text patterns into notes, chords and drum hits timed in beats, and throws
 * std::invalid_argument quoting the text when a pattern is malformed. ParseMelody and
 * ParseChordLine share RunTokens, which owns timing, holds and accents while their lambdas supply
 * only pitches; ParseHits walks its own steps but uses the same bar cycling and swing.
 * ParseChordLine needs the result of ParseChords, because it looks up one chord per bar by index.
 * The string views passed between these functions point into the caller's text, which must outlive
 * them.
 */
#include "synth/sequencer.h"

#include <cctype>
#include <stdexcept>

namespace aq::soundbake {

namespace {

[[noreturn]] void Fail(std::string what, std::string_view text) {
  throw std::invalid_argument(what + ": \"" + std::string(text) + "\"");
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Semitones above C of a letter with an optional '#' or 'b' (Cb is -1); advances `pos` past it.
int Semitone(std::string_view s, size_t& pos) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pos >= s.size()) Fail("missing note letter", s);
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
  if (c < 'A' || c > 'G') Fail("bad note letter", s);
  int pc = kLetters[c - 'A'];
  ++pos;
  if (pos < s.size() && s[pos] == '#') { ++pc; ++pos; }
  else if (pos < s.size() && s[pos] == 'b') { --pc; ++pos; }
  return pc;
}

// Adding 12 before the modulo brings Cb from -1 to 11, and B# wraps from 12 to 0.
int PitchClass(std::string_view s, size_t& pos) { return (Semitone(s, pos) + 12) % 12; }

// Lowest MIDI note of pitch class `pc` at or above `base`.
int PlaceAbove(int pc, int base) { return base + ((pc - base) % 12 + 12) % 12; }

struct Grid {
  double start;
  double step;
};

// Start and length of step i of n in bar b, with swing on every second step of a beat grid.
Grid StepAt(int bar, int i, int n, const Meter& m) {
  double step = static_cast<double>(m.beatsPerBar) / n;
  double start = bar * m.beatsPerBar + i * step;
  int perBeat = n / m.beatsPerBar;
  // Only two or four steps per beat can swing: in 4/4 that is 8 or 16 tokens, while 12 tokens stay
  // straight.
  if (m.swing > 0.0 && n % m.beatsPerBar == 0 && (perBeat == 2 || perBeat == 4) && i % 2 == 1) {
    start += m.swing * step;
  }
  return {start, step};
}

std::vector<std::string_view> CycledBars(std::string_view text, const Meter& m) {
  auto bars = SplitBars(text);
  // The empty test comes first so the modulo never divides by zero. Two bars fill a four-bar song
  // twice; three bars, or eight, are refused.
  if (bars.empty() || m.bars % static_cast<int>(bars.size()) != 0) {
    Fail(std::to_string(bars.size()) + " bars do not divide " + std::to_string(m.bars), text);
  }
  return bars;
}

// Runs a tokenised pattern over the song: `start` maps a token to notes begun at a step, '-'
// extends every note begun by the last token, '.' ends them.
template <class StartFn>
std::vector<NoteEvent> RunTokens(std::string_view text, const Meter& m, StartFn start) {
  auto bars = CycledBars(text, m);
  std::vector<NoteEvent> out;
  // Indices rather than pointers, since out may reallocate as it grows. They live outside the bar
  // loop so that a hold can cross a bar line.
  size_t openFrom = 0, openTo = 0;  // notes [openFrom, openTo) are still held
  for (int b = 0; b < m.bars; ++b) {
    auto tokens = Tokens(bars[b % bars.size()]);
    int n = static_cast<int>(tokens.size());
    if (n == 0) Fail("empty bar", text);
    for (int i = 0; i < n; ++i) {
      Grid g = StepAt(b, i, n, m);
      // The end is taken from the unswung grid, so a swung step starts late but still ends on
      // time. With 8 steps in 4 beats and swing 0.33, step 1 runs from 0.665 to 1.0.
      double end = b * m.beatsPerBar + (i + 1) * g.step;
      std::string_view t = tokens[i];
      if (t == "-") {
        if (openFrom == openTo) Fail("hold with nothing sounding", text);
        // Recomputed from the note's own start rather than added to, so a late, swung start stays
        // accounted for.
        for (size_t k = openFrom; k < openTo; ++k) out[k].length = end - out[k].start;
        continue;
      }
      // Any token but a hold closes the previous notes. After a rest the range stays empty, so a
      // following '-' throws.
      openFrom = openTo = out.size();
      if (t == ".") continue;
      // Steps that fall on a beat are accented: with 8 tokens in 4 beats, those are steps 0, 2, 4
      // and 6.
      float velocity = (i * m.beatsPerBar) % n == 0 ? 1.0f : 0.82f;
      // The callback may append several notes; their start, length and velocity are overwritten
      // just below, so only the pitch it sets survives.
      start(t, b, out);
      for (size_t k = openFrom; k < out.size(); ++k) {
        out[k].start = g.start;
        out[k].length = end - g.start;
        out[k].velocity = velocity;
      }
      openTo = out.size();
    }
  }
  return out;
}

}  // namespace

std::vector<std::string_view> SplitBars(std::string_view text) {
  std::vector<std::string_view> bars;
  size_t i = 0;
  while (true) {
    size_t j = text.find('|', i);
    std::string_view bar = Trim(text.substr(i, j == std::string_view::npos ? text.npos : j - i));
    bars.push_back(bar);
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  // Empty text leaves the loop as one empty bar; clearing it lets callers see no bars at all.
  if (bars.size() == 1 && bars[0].empty()) bars.clear();
  return bars;
}

int ParseNote(std::string_view name) {
  size_t pos = 0;
  // The octave belongs to the letter, so Cb4 is B3 and B#3 is C4.
  int semitone = Semitone(name, pos);
  if (pos >= name.size()) Fail("missing octave", name);
  int octave = 0;
  bool negative = name[pos] == '-';
  if (negative) ++pos;
  if (pos >= name.size()) Fail("missing octave", name);
  for (; pos < name.size(); ++pos) {
    if (!std::isdigit(static_cast<unsigned char>(name[pos]))) Fail("bad octave", name);
    octave = octave * 10 + (name[pos] - '0');
  }
  if (negative) octave = -octave;
  // Octave -1 starts at MIDI 0, so C4 is 5 * 12 = 60 and Cb4 is 60 - 1 = 59.
  return (octave + 1) * 12 + semitone;
}

Chord ParseChord(std::string_view symbol) {
  struct Quality {
    std::string_view name;
    std::vector<int> tones;
  };
  // Longest names first so "maj7" is not read as "m".
  static const std::vector<Quality> kQualities = {
      {"maj7", {0, 4, 7, 11}}, {"add9", {0, 4, 7, 14}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},
      {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},      {"m7", {0, 3, 7, 10}}, {"m6", {0, 3, 7, 9}},
      {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},    {"6", {0, 4, 7, 9}},   {"", {0, 4, 7}},
  };
  size_t pos = 0;
  Chord c;
  c.root = PitchClass(symbol, pos);
  c.bass = c.root;
  std::string_view rest = symbol.substr(pos);
  size_t slash = rest.find('/');
  // Without a slash the count is npos, which takes the whole remainder.
  std::string_view quality = rest.substr(0, slash);
  if (slash != std::string_view::npos) {
    size_t bpos = 0;
    std::string_view bass = rest.substr(slash + 1);
    c.bass = PitchClass(bass, bpos);
    if (bpos != bass.size()) Fail("bad slash bass", symbol);
  }
  for (const Quality& q : kQualities) {
    // The whole remainder has to match, so trailing characters are refused; an empty remainder is
    // a major triad.
    if (quality == q.name) {
      c.tones = q.tones;
      return c;
    }
  }
  Fail("unknown chord quality", symbol);
}

std::vector<Chord> ParseChords(std::string_view text, const Meter& meter) {
  std::vector<Chord> out;
  for (std::string_view bar : SplitBars(text)) {
    for (std::string_view t : Tokens(bar)) out.push_back(ParseChord(t));
  }
  // Only the total is checked, not how the chords are spread between the '|' marks.
  if (static_cast<int>(out.size()) != meter.bars) {
    Fail(std::to_string(out.size()) + " chords for " + std::to_string(meter.bars) + " bars", text);
  }
  return out;
}

std::vector<NoteEvent> ParseMelody(std::string_view text, const Meter& meter) {
  return RunTokens(text, meter, [](std::string_view t, int, std::vector<NoteEvent>& out) {
    out.push_back(NoteEvent{0.0, 0.0, ParseNote(t), 1.0f});
  });
}

std::vector<NoteEvent> ParseChordLine(std::string_view text, const std::vector<Chord>& chords,
                                      int baseMidi, const Meter& meter) {
  if (static_cast<int>(chords.size()) != meter.bars) Fail("chords do not match bars", text);
  return RunTokens(text, meter, [&](std::string_view t, int bar, std::vector<NoteEvent>& out) {
    const Chord& c = chords[bar];
    if (t == "c") {
      // Each tone is wrapped into the octave on its own, so a chord may come out inverted: Am with
      // baseMidi 48 gives 57, 48 and 52.
      for (int tone : c.tones) out.push_back(NoteEvent{0, 0, PlaceAbove(c.root + tone, baseMidi)});
      return;
    }
    int shift = 0;
    // Shifts add up, so "^^1" is two octaves higher.
    while (!t.empty() && (t.front() == '^' || t.front() == '_')) {
      shift += t.front() == '^' ? 12 : -12;
      t.remove_prefix(1);
    }
    // Only the root is wrapped into the octave; the later tones stack on it and may pass its top.
    // Am with baseMidi 48 has its root at 57 and its "3" at 60.
    int root = PlaceAbove(c.root, baseMidi);
    int midi = 0;
    // Only "1" follows a slash bass: over C/E it plays E, while "8" still plays C. A chord with
    // three tones has no fourth to give, so "7" falls back to the octave.
    if (t == "1") midi = PlaceAbove(c.bass, baseMidi);
    else if (t == "8") midi = root + 12;
    else if (t == "3" && c.tones.size() > 1) midi = root + c.tones[1];
    else if (t == "5" && c.tones.size() > 2) midi = root + c.tones[2];
    else if (t == "7") midi = c.tones.size() > 3 ? root + c.tones[3] : root + 12;
    else Fail("bad chord tone", t);
    out.push_back(NoteEvent{0, 0, midi + shift});
  });
}

std::vector<Hit> ParseHits(std::string_view text, const Meter& meter) {
  auto bars = CycledBars(text, meter);
  std::vector<Hit> out;
  for (int b = 0; b < meter.bars; ++b) {
    std::string steps;
    // Whitespace is dropped before counting, so "x... x..." is 8 steps, not 9.
    for (char ch : bars[b % bars.size()]) {
      if (!std::isspace(static_cast<unsigned char>(ch))) steps.push_back(ch);
    }
    int n = static_cast<int>(steps.size());
    if (n == 0) Fail("empty bar", text);
    for (int i = 0; i < n; ++i) {
      if (steps[i] != '.') out.push_back(Hit{StepAt(b, i, n, meter).start, steps[i]});
    }
  }
  return out;
}

}  // namespace aq::soundbake
