/*
 * OpenGL entry points are held as function pointers, filled in at run time through SDL.
 * `loadFunctions` has to succeed, with a GL context current, before anything else in `gl` is
 * called, since the pointers are null until then. Debug builds can also forward driver messages
 * and pending GL errors to the log.
 */
#include "engine/backends/sdl_gl/gl_loader.h"

#include <SDL2/SDL_video.h>

#include "engine/platform/log.h"

namespace engine::gl {

// The function list is expanded twice with different macros, once to define the pointers and once
// to load them, so both always cover the same names.
#define ORMUND_GL_DEFINE(type, name) type name = nullptr;
ORMUND_GL_FUNCTIONS(ORMUND_GL_DEFINE)
#undef ORMUND_GL_DEFINE

bool loadFunctions(std::string& error) {
// Loading stops at the first missing function, which `error` names; the pointers after it stay
// unset.
#define ORMUND_GL_LOAD(type, name)                                                  \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                 \
  if (!name) {                                                                      \
    error = "the OpenGL driver lacks gl" #name;                                     \
    return false;                                                                   \
  }
  ORMUND_GL_FUNCTIONS(ORMUND_GL_LOAD)
#undef ORMUND_GL_LOAD
  return true;
}

#ifndef NDEBUG
namespace {
void GLAPIENTRY onDriverMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                                const void*) {
  if (severity == GL_DEBUG_SEVERITY_NOTIFICATION) return;
  if (type == GL_DEBUG_TYPE_ERROR)
    Log::error(std::string("OpenGL: ") + message);
  else
    Log::warning(std::string("OpenGL: ") + message);
}
}  // namespace

void reportDriverMessages() {
  // Not part of every driver (nor of GLES 3.0), so it is looked up and used only when present.
  auto callback = reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKPROC>(SDL_GL_GetProcAddress("glDebugMessageCallback"));
  if (!callback) return;
  Enable(GL_DEBUG_OUTPUT);
  // Synchronous output makes the driver report inside the offending call, so a breakpoint in the
  // callback shows who made it.
  Enable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
  callback(onDriverMessage, nullptr);
}

// `GetError` returns one recorded error at a time and clears it, hence the loop until none is
// left. Errors from earlier, unchecked calls show up here too, so `where` names the place of the
// check.
void checkErrors(const char* where) {
  for (GLenum e = GetError(); e != GL_NO_ERROR; e = GetError())
    Log::error(std::string("OpenGL error ") + std::to_string(e) + " in " + where);
}
#else
// With NDEBUG both become empty, so callers need no conditions of their own.
void reportDriverMessages() {}
void checkErrors(const char*) {}
#endif

}  // namespace engine::gl
