// The command-line parser, with the input split at NUL bytes into arguments.
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"ormund"};
  std::string word;
  // Stops once there are 64 words, program name included; the push after the loop can make it 65.
  for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == '\0') {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<char*> argv;
  // Taken only once words is complete, since growing the vector could move the strings and leave
  // these pointers dangling.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::string error;
  Ormund::parseOptions(static_cast<int>(words.size()), argv.data(), error);
  return 0;
}
