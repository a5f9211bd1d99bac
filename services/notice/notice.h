#pragma once
// A refused action told to the player: written to the log as before, and
// shown on screen by whichever scene listens.
#include <functional>
#include <string>

namespace services {

class Notice {
 public:
  static void show(const std::string& message);
  static int addListener(std::function<void(const std::string&)> listener);
  static void removeListener(int id);
};

}  // namespace services
