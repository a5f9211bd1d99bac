#include "scenes/builders.h"

namespace Ormund {
void buildMainScene() {}
}  // namespace Ormund
