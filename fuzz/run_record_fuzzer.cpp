// The run record reader, on the bytes as they come and, so that the fuzzer
// gets past the check, on them with their check appended: whatever it reads
// must write back and read again to the same record.
#include <cstdlib>
#include <string>

#include "engine/replay/run_record.h"

namespace {

void readBack(const std::string& bytes) {
  engine::RunRecord first;
  std::string reason;
  if (!engine::decodeRecord(bytes, first, reason)) {
    if (reason.empty()) std::abort();
    return;
  }
  engine::RunRecord again;
  if (!engine::decodeRecord(engine::encodeRecord(first), again, reason) || !(again == first)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  readBack(bytes);
  const std::uint32_t check = engine::recordChecksum(bytes);
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((check >> (8 * i)) & 0xff);
  readBack(bytes);
  return 0;
}
