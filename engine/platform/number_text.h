#pragma once
// Numbers typed by people (command line, scripts): the whole text must be the
// number, whole numbers are read as integers, and only finite values inside
// the given range are accepted. On refusal `expected` says what would be.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

bool parseWholeNumber(std::string_view text, std::int64_t minimum, std::int64_t maximum, std::int64_t& value,
                      std::string& expected);
bool parseUnsignedNumber(std::string_view text, std::uint64_t& value, std::string& expected);
bool parseRealNumber(std::string_view text, double minimum, double maximum, double& value, std::string& expected);

}  // namespace engine
