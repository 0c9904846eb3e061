#include "clips/music.h"

#include <algorithm>
#include <cmath>

#include "synth/space.h"

namespace aq::soundbake {

namespace {

constexpr float kMusicPeakDb = -3.0f;
// Level of every track measured above the bass (see Loudness), so a change of scene does not
// jump in volume. Tracks whose peaks forbid it stay a little under.
constexpr float kMusicLoudnessDb = -18.5f;
// Long enough for the slowest pad release and a crash to ring out before it is folded back.
constexpr double kTailSeconds = 4.0;

struct Buses {
  Stereo dry;
  Mono reverb;
  Mono echo;
  explicit Buses(int frames) : dry(frames), reverb(frames, 0.0f), echo(frames, 0.0f) {}

  void Add(const Mono& voice, int at, float gain, const Placement& p) {
    MixInto(dry, voice, at, gain * p.gain, p.pan);
    if (p.reverb > 0.0f) MixInto(reverb, voice, at, gain * p.gain * p.reverb);
    if (p.echo > 0.0f) MixInto(echo, voice, at, gain * p.gain * p.echo);
  }
};

// Runs a stateful effect over the loop twice and keeps the second pass, so what the effect holds
// at the end of the loop is already sounding at its start.
template <class Step>
void Looped(int frames, Step step) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < frames; ++i) step(i, pass == 1);
  }
}

void PlayNotes(Buses& b, const std::vector<NoteEvent>& notes, Instrument instrument,
               const Placement& place, int transpose, double secondsPerBeat) {
  for (const NoteEvent& n : notes) {
    Mono v = PlayNote(instrument, MidiToHz(n.midi + transpose), n.length * secondsPerBeat,
                      n.velocity);
    b.Add(v, Frames(n.start * secondsPerBeat), 1.0f, place);
  }
}

// RMS of both channels above 150 Hz, in dB: deep bass weighs little in how loud music feels.
float Loudness(const Stereo& s) {
  double sum = 0.0;
  for (const Mono* m : {&s.left, &s.right}) {
    Svf hp(Svf::Mode::High, 0.7f);
    for (float x : *m) {
      float y = hp.Next(x, 150.0f);
      sum += static_cast<double>(y) * y;
    }
  }
  return 10.0f * static_cast<float>(std::log10(std::max(sum / (2.0 * s.Frames()), 1e-12)));
}

}  // namespace

double LoopSeconds(const Song& song) {
  return song.meter.bars * song.meter.beatsPerBar * 60.0 / song.bpm;
}

Stereo RenderSong(const Song& song) {
  const double spb = 60.0 / song.bpm;
  const int loop = Frames(LoopSeconds(song));
  Buses b(loop + Frames(kTailSeconds));

  std::vector<Chord> chords = ParseChords(song.chords, song.meter);
  for (const MelodyPart& m : song.melodies) {
    PlayNotes(b, ParseMelody(m.notes, song.meter), m.instrument, m.place, m.transpose, spb);
  }
  for (const ChordPart& h : song.harmony) {
    PlayNotes(b, ParseChordLine(h.pattern, chords, h.baseMidi, song.meter), h.instrument, h.place,
              0, spb);
  }
  Rng rng(song.seed);
  for (const DrumPart& d : song.drums) {
    for (const Hit& h : ParseHits(d.hits, song.meter)) {
      // Small random level changes keep repeated hits from sounding pasted.
      float feel = 1.0f + 0.08f * rng.Bipolar();
      b.Add(PlayDrum(d.drum, h.symbol, rng.Next()), Frames(h.start * spb), feel, d.place);
    }
  }

  for (Mono* m : {&b.dry.left, &b.dry.right, &b.reverb, &b.echo}) WrapTail(*m, loop);

  Stereo out(loop);
  PingPong echo(song.echoBeats * spb, song.echoFeedback);
  Mono echoSum(loop, 0.0f);
  Looped(loop, [&](int i, bool keep) {
    float l = 0.0f, r = 0.0f;
    echo.Next(b.echo[i], l, r);
    if (!keep) return;
    out.left[i] = b.dry.left[i] + l;
    out.right[i] = b.dry.right[i] + r;
    echoSum[i] = 0.5f * (l + r);
  });
  Reverb room(song.roomSize, 0.45f);
  Looped(loop, [&](int i, bool keep) {
    float l = 0.0f, r = 0.0f;
    room.Next(b.reverb[i] + 0.3f * echoSum[i], l, r);
    if (!keep) return;
    out.left[i] += song.roomLevel * l;
    out.right[i] += song.roomLevel * r;
  });
  for (Mono* m : {&out.left, &out.right}) {
    OnePole dc(25.0f);
    Looped(loop, [&](int i, bool keep) {
      float y = dc.NextHigh((*m)[i]);
      if (keep) (*m)[i] = y;
    });
  }
  // Rounds the drum peaks a little so the tune itself can sit louder.
  NormalisePeak(out, 0.0f);
  SoftClip(out.left, 1.6f);
  SoftClip(out.right, 1.6f);
  NormalisePeak(out, kMusicPeakDb);
  float cut = std::min(0.0f, kMusicLoudnessDb - Loudness(out));
  Scale(out.left, DbToGain(cut));
  Scale(out.right, DbToGain(cut));
  return out;
}

}  // namespace aq::soundbake
