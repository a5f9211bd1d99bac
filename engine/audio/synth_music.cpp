/*
 * Writes three looping tunes as data and hands them to renderSong. phrase() turns pitch and length
 * pairs into timed notes, every() lays drum hits on a steady grid, and each song builder gathers
 * these into a Song. The lines of a song are written to fill lengthBeats exactly, because the
 * pattern repeats from there. music() picks a builder and passes on the wanted length in seconds.
 * Envelopes are given by position: attack, decay, sustain, release.
 */
#include <cstdint>

#include "engine/audio/synth.h"
#include "engine/audio/synth_recipes.h"

namespace engine::sounds {

using namespace synth;

namespace {

// A line written as (pitch, beats) pairs played one after another; pitch 0 rests.
std::vector<Note> phrase(std::initializer_list<std::pair<int, float>> steps, float velocity = 1.0f) {
  std::vector<Note> notes;
  float beat = 0.0f;
  for (const auto& [pitch, beats] : steps) {
    // A note is held for nine tenths of its slot, so repeated pitches are struck apart: {45, 0.5},
    // {45, 0.5} gives notes at beats 0 and 0.5, each 0.45 long. A rest adds no note but still
    // moves beat on.
    if (pitch > 0) notes.push_back({beat, beats * 0.9f, pitch, velocity});
    beat += beats;
  }
  return notes;
}

std::vector<DrumHit> every(float firstBeat, float gap, float untilBeat, Drum drum, float velocity) {
  std::vector<DrumHit> hits;
  // untilBeat itself is left out, since it is beat 0 of the next pass: every(1, 2, 32) gives 1, 3
  // and so on up to 31, sixteen hits. gap must be above zero or the loop would not end.
  for (float beat = firstBeat; beat < untilBeat; beat += gap) hits.push_back({beat, drum, velocity});
  return hits;
}

void append(std::vector<DrumHit>& to, const std::vector<DrumHit>& more) { to.insert(to.end(), more.begin(), more.end()); }

Song tableSong() {
  // C major pentatonic over C - Am - F - G, two bars each.
  Song song{.bpm = 76.0f, .lengthBeats = 32.0f};
  // startHz stays at its default because each note supplies the pitch. Every row of steps adds up
  // to 8 beats, 32 in all, and the closing rest counts towards that.
  song.parts.push_back({{.wave = Wave::Triangle, .envelope = {0.02f, 0.2f, 0.6f, 0.4f}, .volume = 0.5f,
                         .cutoffHz = 3000.0f},
                        phrase({{72, 1}, {76, 1}, {79, 1.5f}, {76, 0.5f}, {74, 2}, {72, 2},
                                {69, 1}, {72, 1}, {74, 1.5f}, {72, 0.5f}, {69, 4},
                                {65, 1}, {69, 1}, {72, 1.5f}, {74, 0.5f}, {76, 2}, {74, 2},
                                {74, 1}, {76, 1}, {79, 1}, {76, 1}, {74, 2}, {0, 2}})});
  song.parts.push_back({{.wave = Wave::Sine, .envelope = {0.02f, 0.3f, 0.7f, 0.3f}, .volume = 0.5f},
                        phrase({{48, 4}, {55, 4}, {45, 4}, {52, 4}, {41, 4}, {48, 4}, {43, 4}, {50, 4}})});
  song.parts.push_back({{.wave = Wave::Sine, .envelope = {0.3f, 0.5f, 0.5f, 0.8f}, .volume = 0.18f},
                        phrase({{64, 8}, {64, 8}, {65, 8}, {62, 8}})});
  append(song.drums, every(0.0f, 4.0f, 32.0f, Drum::Kick, 0.35f));
  append(song.drums, every(1.0f, 2.0f, 32.0f, Drum::HiHat, 0.4f));
  // Holds for exactly these notes, voices, drums and tempo: 0.7 / 0.5418 means an unscaled peak
  // near 1.29. A change to any of them calls for a new figure.
  song.gain = 0.541759312f;
  return song;
}

Song battleSong() {
  // A minor riff, driven by eighth-note bass and a backbeat.
  Song song{.bpm = 124.0f, .lengthBeats = 16.0f};
  song.parts.push_back({{.wave = Wave::Square, .envelope = {0.005f, 0.1f, 0.5f, 0.1f}, .volume = 0.3f,
                         .cutoffHz = 2200.0f},
                        phrase({{69, 0.5f}, {72, 0.5f}, {76, 1}, {74, 0.5f}, {72, 0.5f}, {71, 1},
                                {69, 0.5f}, {71, 0.5f}, {72, 1}, {76, 1}, {74, 1},
                                {72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 1}, {77, 1},
                                {76, 0.5f}, {74, 0.5f}, {72, 1}, {71, 1}, {0, 1}})});
  // Thirty-two half-beat steps fill the 16 beats, with the third of every four an octave up.
  std::initializer_list<std::pair<int, float>> bassline = {
      {45, 0.5f}, {45, 0.5f}, {57, 0.5f}, {45, 0.5f}, {45, 0.5f}, {45, 0.5f}, {57, 0.5f}, {45, 0.5f},
      {41, 0.5f}, {41, 0.5f}, {53, 0.5f}, {41, 0.5f}, {43, 0.5f}, {43, 0.5f}, {55, 0.5f}, {43, 0.5f},
      {45, 0.5f}, {45, 0.5f}, {57, 0.5f}, {45, 0.5f}, {45, 0.5f}, {45, 0.5f}, {57, 0.5f}, {45, 0.5f},
      {41, 0.5f}, {41, 0.5f}, {53, 0.5f}, {41, 0.5f}, {40, 0.5f}, {40, 0.5f}, {52, 0.5f}, {40, 0.5f}};
  song.parts.push_back({{.wave = Wave::Saw, .envelope = {0.005f, 0.1f, 0.6f, 0.05f}, .volume = 0.35f,
                         .cutoffHz = 900.0f},
                        phrase(bassline)});
  append(song.drums, every(0.0f, 1.0f, 16.0f, Drum::Kick, 0.8f));
  append(song.drums, every(1.0f, 2.0f, 16.0f, Drum::Snare, 0.8f));
  // Starting at 0.5 puts the hats midway between the kicks, which land on whole beats.
  append(song.drums, every(0.5f, 1.0f, 16.0f, Drum::HiHat, 0.6f));
  song.gain = 0.470273674f;
  return song;
}

Song defeatSong() {
  // Slow A minor lament: Am - F - Dm - E, a falling line over a low drone.
  Song song{.bpm = 54.0f, .lengthBeats = 16.0f};
  song.parts.push_back({{.wave = Wave::Saw, .envelope = {0.15f, 0.4f, 0.6f, 0.8f}, .volume = 0.35f,
                         .cutoffHz = 1100.0f},
                        phrase({{76, 2}, {74, 1}, {72, 1}, {72, 2}, {69, 2},
                                {74, 1.5f}, {72, 0.5f}, {69, 2}, {68, 3}, {0, 1}})});
  song.parts.push_back({{.wave = Wave::Sine, .envelope = {0.2f, 0.5f, 0.8f, 1.0f}, .volume = 0.55f},
                        phrase({{45, 4}, {41, 4}, {38, 4}, {40, 4}})});
  // At 54 bpm a beat is 1.11 seconds, so a four-beat note is held for 3.6 beats, or 4 seconds, and
  // its 1.2 second release overlaps the next note's slow attack.
  song.parts.push_back({{.wave = Wave::Triangle, .envelope = {0.6f, 0.5f, 0.7f, 1.2f}, .volume = 0.15f},
                        phrase({{60, 4}, {60, 4}, {62, 4}, {59, 4}})});
  append(song.drums, every(0.0f, 4.0f, 16.0f, Drum::Kick, 0.45f));
  song.gain = 0.672347009f;
  return song;
}

}  // namespace

// Each song's gain puts its loudest sample at 0.7, as normalising the whole
// track would; a fixed gain lets the track be made as it plays.
AudioClipPtr music(MusicStyle style, float seconds) {
  switch (style) {
    case MusicStyle::Table: return renderSong(tableSong(), seconds, "music_table");
    case MusicStyle::Battle: return renderSong(battleSong(), seconds, "music_battle");
    case MusicStyle::Defeat: return renderSong(defeatSong(), seconds, "music_defeat");
  }
  // Reached only with a value outside the enum, which then plays the table music.
  return renderSong(tableSong(), seconds, "music_table");
}

}  // namespace engine::sounds
