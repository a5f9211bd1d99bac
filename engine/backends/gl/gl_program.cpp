/*
 * Compiles and links a vertex and fragment shader pair, then lists the uniforms so that later
 * lookups need no GL call. build goes through compile for both stages, and findUniforms runs once
 * the link has succeeded. Failures come back as text in the error argument.
 */
#include "engine/backends/gl/gl_program.h"

namespace engine {

namespace {

GLuint compile(GLenum stage, std::string_view body, std::string& error) {
  // The version line has to be the first thing in the source, so the prefix goes in front of the
  // body.
  const std::string source = std::string(GlProgram::prefix()) + std::string(body);
  const GLuint shader = gl::CreateShader(stage);
  const char* text = source.c_str();
  gl::ShaderSource(shader, 1, &text, nullptr);
  gl::CompileShader(shader);
  GLint ok = GL_FALSE;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  gl::GetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
  gl::DeleteShader(shader);
  // GL gives no shader the name 0, so build can take it as failure.
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) gl::DeleteProgram(id_);
}

std::string_view GlProgram::prefix() {
#ifdef ORMUND_GLES
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
  return "#version 330 core\n";
#endif
}

bool GlProgram::build(std::string_view vertexBody, std::string_view fragmentBody,
                      std::initializer_list<const char*> attributes, std::string& error) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexBody, error);
  if (!vertex) return false;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentBody, error);
  if (!fragment) {
    gl::DeleteShader(vertex);
    return false;
  }
  id_ = gl::CreateProgram();
  gl::AttachShader(id_, vertex);
  gl::AttachShader(id_, fragment);
  GLuint location = 0;
  // Locations bound by name take effect at the next link, so this must come before LinkProgram.
  for (const char* attribute : attributes) gl::BindAttribLocation(id_, location++, attribute);
  gl::LinkProgram(id_);
  // An attached shader is only marked for deletion and goes away together with the program.
  gl::DeleteShader(vertex);
  gl::DeleteShader(fragment);
  GLint ok = GL_FALSE;
  gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) {
    findUniforms();
    return true;
  }
  char log[1024] = {};
  gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
  error = std::string("shader link: ") + log;
  // The failed program stays in id_, and the destructor deletes it.
  return false;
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
    // GL reports an array uniform as name[0]; the bracket is cut off so that callers can ask for
    // the bare name.
    if (const std::size_t bracket = bare.find('['); bracket != std::string::npos) bare.resize(bracket);
    uniforms_.emplace_back(bare, gl::GetUniformLocation(id_, name));
  }
}

GLint GlProgram::uniform(std::string_view name) const {
  for (const auto& [known, location] : uniforms_) {
    if (known == name) return location;
  }
  // GL ignores a uniform set at location -1, so callers need not check whether the shader compiler
  // dropped an unused one.
  return -1;
}

}  // namespace engine
