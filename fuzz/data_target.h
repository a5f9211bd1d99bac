#pragma once
// One libFuzzer entry point for a data file parser: any refusal is a
// DataError; anything else escaping (or a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/data_reader.h"

#define ORMUND_DATA_FUZZER(parse)                                              \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    const std::string text(reinterpret_cast<const char*>(data), size);        \
    try {                                                                      \
      parse(text);                                                             \
    } catch (const engine::DataError&) {                                       \
    }                                                                          \
    return 0;                                                                  \
  }
