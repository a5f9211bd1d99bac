/*
 * Logs a message, then passes it to the registered listeners in ascending id order, which is their
 * order of registration.
 */
#include "services/notice/notice.h"

#include <map>

#include "engine/platform/log.h"

namespace services {

namespace {
// Built on first use, so other static initializers can already register.
std::map<int, std::function<void(const std::string&)>>& listeners() {
  static std::map<int, std::function<void(const std::string&)>> all;
  return all;
}
}  // namespace

void Notice::show(const std::string& message) {
  engine::Log::info(message);
  auto copy = listeners();  // a listener may remove itself
  for (auto& [id, listener] : copy) listener(message);
}

int Notice::addListener(std::function<void(const std::string&)> listener) {
  static int next = 1;
  listeners()[next] = std::move(listener);
  return next++;
}

// An unknown or already removed id has no effect.
void Notice::removeListener(int id) { listeners().erase(id); }

}  // namespace services
