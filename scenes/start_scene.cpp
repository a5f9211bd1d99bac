#include "scenes/builders.h"

namespace Ormund {
void buildStartScene() {}
}  // namespace Ormund
