#pragma once
// A linked shader program. Sources are written without a version line; the
// prefix picks desktop GL 3.3 core or GL ES 3.0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/gl/gl_loader.h"

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Built in two halves: start() hands the sources to the driver, finish()
  // waits for it and tells whether they compiled and linked. Asking after
  // each stage makes the browser wait for its GPU process every time; several
  // programs started before any is finished are waited for once. Attribute i
  // of `attributes` is bound to location i.
  void start(std::string_view vertexBody, std::string_view fragmentBody,
             std::initializer_list<const char*> attributes);
  bool finish(std::string& error);
  void use() const { gl::UseProgram(id_); }
  bool built() const { return id_ != 0; }
  // Location of an active uniform (an array by its bare name), -1 for any
  // other name. Looked up once at link time: in WebGL each query makes an object.
  GLint uniform(std::string_view name) const;

  static std::string_view prefix();

 private:
  void findUniforms();

  GLuint id_ = 0;
  GLuint shaders_[2] = {0, 0};  // vertex and fragment, from start() to finish()
  std::vector<std::pair<std::string, GLint>> uniforms_;
};

}  // namespace engine
