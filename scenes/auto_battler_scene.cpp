#include "scenes/builders.h"

namespace Ormund {
void buildAutoBattlerScene() {}
}  // namespace Ormund
