#pragma once
// Streams mono 32-bit float samples into a WAV file; the header's sizes are
// filled in when the file is closed.
#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter() { close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False with `error` set when the file cannot be created.
  bool open(const std::string& path, int sampleRate, std::string& error);
  void write(const float* samples, std::size_t count);
  void close();

 private:
  void writeHeader();

  std::ofstream file_;
  int sampleRate_ = 0;
  std::uint32_t samples_ = 0;
};

}  // namespace engine
