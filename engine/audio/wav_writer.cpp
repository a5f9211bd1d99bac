/*
 * Writes a 44-byte header when a file is opened, appends raw floats after it, and writes the
 * header again on closing, once the sample count is known.
 */
#include "engine/audio/wav_writer.h"

namespace engine {

namespace {

void put32(std::ofstream& out, std::uint32_t value) {
  // Low byte first, as WAV wants, whatever the machine's own order.
  const char bytes[] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
  out.write(bytes, 4);
}

void put16(std::ofstream& out, std::uint16_t value) {
  const char bytes[] = {char(value), char(value >> 8)};
  out.write(bytes, 2);
}

}  // namespace

bool WavWriter::open(const std::string& path, int sampleRate, std::string& error) {
  // Finishes a file still open, so its sizes are filled in before samples_ is reset.
  close();
  file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_) {
    error = "cannot write the sound file \"" + path + "\"";
    return false;
  }
  sampleRate_ = sampleRate;
  samples_ = 0;
  writeHeader();
  return true;
}

void WavWriter::writeHeader() {
  constexpr std::uint16_t kFloatFormat = 3;
  // 44100 samples make 176400 data bytes, and a RIFF size of 176436.
  const std::uint32_t dataBytes = samples_ * 4u;
  file_.seekp(0);
  file_.write("RIFF", 4);
  put32(file_, 36u + dataBytes);
  file_.write("WAVEfmt ", 8);
  put32(file_, 16);
  put16(file_, kFloatFormat);
  put16(file_, 1);  // mono: the mixer sums one channel
  put32(file_, std::uint32_t(sampleRate_));
  put32(file_, std::uint32_t(sampleRate_) * 4u);
  put16(file_, 4);
  put16(file_, 32);
  file_.write("data", 4);
  put32(file_, dataBytes);
}

void WavWriter::write(const float* samples, std::size_t count) {
  if (!file_.is_open() || count == 0) return;
  static_assert(sizeof(float) == 4);
  // WAV is little-endian, as is every machine this runs on.
  file_.write(reinterpret_cast<const char*>(samples), std::streamsize(count * sizeof(float)));
  samples_ += std::uint32_t(count);
}

void WavWriter::close() {
  // Lets the destructor follow an explicit close() harmlessly.
  if (!file_.is_open()) return;
  writeHeader();
  file_.close();
}

}  // namespace engine
