#include "scenes/builders.h"

namespace Ormund {
void buildLoadingScene() {}
}  // namespace Ormund
