/*
 * Defines the GL function pointers, fills them through the platform's lookup, and passes on what
 * the driver complains about. Loading comes first: the reporting functions call through these same
 * pointers, which are null until then.
 */
#include "engine/backends/gl/gl_loader.h"

#include "engine/platform/log.h"

namespace engine::gl {

#define ORMUND_GL_DEFINE(type, name) type name = nullptr;
ORMUND_GL_FUNCTIONS(ORMUND_GL_DEFINE)
#undef ORMUND_GL_DEFINE

namespace {
// Kept so that reportDriverMessages can look up a function that is not in the required table.
ProcLookup loadedFrom = nullptr;
}  // namespace

bool loadFunctions(ProcLookup lookup, std::string& error) {
  loadedFrom = lookup;
// Stops at the first function not found; pointers earlier in the table are set by then, later ones
// are not.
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

// GLES 3.0 headers have no debug output; there only the error checks remain.
#if !defined(NDEBUG) && defined(GL_DEBUG_OUTPUT)
namespace {
void APIENTRY onDriverMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                                const void*) {
  if (severity == GL_DEBUG_SEVERITY_NOTIFICATION) return;
  if (type == GL_DEBUG_TYPE_ERROR)
    Log::error(std::string("OpenGL: ") + message);
  else
    Log::warning(std::string("OpenGL: ") + message);
}
}  // namespace

void reportDriverMessages() {
  // Not part of every driver, so it is looked up and used only when present.
  auto callback = reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKPROC>(loadedFrom ? loadedFrom("glDebugMessageCallback") : nullptr);
  if (!callback) return;
  Enable(GL_DEBUG_OUTPUT);
  // Synchronous output runs the callback inside the GL call that caused the message, so a stack
  // trace leads to that call.
  Enable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
  callback(onDriverMessage, nullptr);
}
#else
void reportDriverMessages() {}
#endif

#ifndef NDEBUG
void checkErrors(const char* where) {
  // GL can hold several error flags at once and GetError clears one per call, hence the loop.
  for (GLenum e = GetError(); e != GL_NO_ERROR; e = GetError())
    Log::error(std::string("OpenGL error ") + std::to_string(e) + " in " + where);
}
#else
void checkErrors(const char*) {}
#endif

}  // namespace engine::gl
