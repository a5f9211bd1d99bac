#include "engine/backends/gl/gl_loader.h"

namespace engine::gl {

#define ORMUND_GL_DEFINE(type, name) type name = nullptr;
ORMUND_GL_FUNCTIONS(ORMUND_GL_DEFINE)
#undef ORMUND_GL_DEFINE

bool loadFunctions(ProcLookup lookup, std::string& error) {
#define ORMUND_GL_LOAD(type, name)                                                  \
  name = reinterpret_cast<type>(lookup("gl" #name));                                 \
  if (!name) {                                                                      \
    error = "the OpenGL driver lacks gl" #name;                                     \
    return false;                                                                   \
  }
  ORMUND_GL_FUNCTIONS(ORMUND_GL_LOAD)
#undef ORMUND_GL_LOAD
  return true;
}

}  // namespace engine::gl
