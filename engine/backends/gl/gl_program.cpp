/*
 * Builds a shader program in two steps: start() hands both stages and the link to the driver
 * without asking how they went, and finish() asks, which may wait for the driver. Several programs
 * can thus be started before the first is finished. Uniform locations are collected once on
 * success, and uniform() looks them up by name.
 */
#include "engine/backends/gl/gl_program.h"

namespace engine {

namespace {

GLuint compile(GLenum stage, std::string_view body) {
  // The version line must come first in a shader. The copy also ends in a null, which ShaderSource
  // relies on when given no length.
  const std::string source = std::string(GlProgram::prefix()) + std::string(body);
  const GLuint shader = gl::CreateShader(stage);
  const char* text = source.c_str();
  gl::ShaderSource(shader, 1, &text, nullptr);
  gl::CompileShader(shader);
  return shader;
}

// The first stage that failed to compile, by its log; empty when both did.
std::string compileError(const GLuint (&shaders)[2]) {
  for (int i = 0; i < 2; ++i) {
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shaders[i], GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) continue;
    char log[1024] = {};
    gl::GetShaderInfoLog(shaders[i], sizeof log, nullptr, log);
    return std::string(i == 0 ? "vertex" : "fragment") + " shader: " + log;
  }
  return "";
}

}  // namespace

// Shaders are still held here when start() was never followed by finish().
GlProgram::~GlProgram() {
  for (const GLuint shader : shaders_) {
    if (shader) gl::DeleteShader(shader);
  }
  if (id_) gl::DeleteProgram(id_);
}

std::string_view GlProgram::prefix() {
#ifdef ORMUND_GLES
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
  return "#version 330 core\n";
#endif
}

void GlProgram::start(std::string_view vertexBody, std::string_view fragmentBody,
                      std::initializer_list<const char*> attributes) {
  shaders_[0] = compile(GL_VERTEX_SHADER, vertexBody);
  shaders_[1] = compile(GL_FRAGMENT_SHADER, fragmentBody);
  id_ = gl::CreateProgram();
  gl::AttachShader(id_, shaders_[0]);
  gl::AttachShader(id_, shaders_[1]);
  GLuint location = 0;
  // Locations follow the list's order from 0 and take effect at the link, so they are set before
  // it.
  for (const char* attribute : attributes) gl::BindAttribLocation(id_, location++, attribute);
  gl::LinkProgram(id_);
}

bool GlProgram::finish(std::string& error) {
  GLint ok = GL_FALSE;
  gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) {
    findUniforms();
  } else {
    // A stage that did not compile leaves the program unlinked; its log says why.
    error = compileError(shaders_);
    if (error.empty()) {
      char log[1024] = {};
      gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
      error = std::string("shader link: ") + log;
    }
    gl::DeleteProgram(id_);
    id_ = 0;
  }
  for (GLuint& shader : shaders_) {
    // A linked program no longer needs its shaders; GL frees them once nothing has them attached.
    gl::DeleteShader(shader);
    shader = 0;
  }
  return ok == GL_TRUE;
}

void GlProgram::findUniforms() {
  GLint count = 0;
  gl::GetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    gl::GetActiveUniform(id_, GLuint(i), sizeof name, &length, &size, &type, name);
    std::string bare(name, std::size_t(length));
    // GL reports an array as name[0]; it is stored as plain name.
    if (const std::size_t bracket = bare.find('['); bracket != std::string::npos) bare.resize(bracket);
    uniforms_.emplace_back(bare, gl::GetUniformLocation(id_, name));
  }
}

GLint GlProgram::uniform(std::string_view name) const {
  for (const auto& [known, location] : uniforms_) {
    if (known == name) return location;
  }
  // GL ignores values set at location -1, so a uniform the compiler dropped does no harm.
  return -1;
}

}  // namespace engine
