#pragma once
// A linked shader program. Sources are written without a version line; the
// prefix picks desktop GL 3.3 core or GL ES 3.0.
#include <string>
#include <string_view>

#include "engine/backends/sdl_gl/gl_loader.h"

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Attribute i of `attributes` is bound to location i.
  bool build(std::string_view vertexBody, std::string_view fragmentBody,
             std::initializer_list<const char*> attributes, std::string& error);
  void use() const { gl::UseProgram(id_); }
  GLint uniform(const char* name) const { return gl::GetUniformLocation(id_, name); }

  static std::string_view prefix();

 private:
  GLuint id_ = 0;
};

}  // namespace engine
