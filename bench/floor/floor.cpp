// The floor of this stack: a window, an OpenGL 3.3 context and one text, drawn
// once and shown. The program's start-up is measured against it; it does
// nothing the program could leave out.
// usage: floor FONT_FILE   (ORMUND_TIME_FIRST_FRAME=1 prints as the program does)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <GL/glcorearb.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/backends/sdl_gl/launch_clock.h"

namespace {

// Draws one line of text as a single textured quad, with main running straight from start to end.
// The window and context come first, because loadGl fills the GL function pointers that every
// later call goes through. rasterise then turns the mapped font into one coverage bitmap, which is
// uploaded as a texture and blended over the cleared background. The quad needs no vertex buffer:
// gl_VertexID picks a corner, and uv flips y because the bitmap's first row is its top.
const char* kVertex = R"(#version 330 core
const vec2 corners[4] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1));
uniform vec2 halfSize;
out vec2 uv;
void main() {
  vec2 c = corners[gl_VertexID];
  uv = vec2(c.x, -c.y) * 0.5 + 0.5;
  gl_Position = vec4(c * halfSize, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
uniform sampler2D glyphs;
in vec2 uv;
out vec4 colour;
void main() { colour = vec4(1.0, 0.85, 0.5, texture(glyphs, uv).r); })";

// The one list of GL functions used here. It is expanded twice, once to declare the pointers and
// once to load them, so a function added here gets both.
#define GL_FUNCTIONS(X)                                \
  X(PFNGLATTACHSHADERPROC, glAttachShader)             \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)               \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)       \
  X(PFNGLBLENDFUNCPROC, glBlendFunc)                   \
  X(PFNGLCLEARPROC, glClear)                           \
  X(PFNGLCLEARCOLORPROC, glClearColor)                 \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)           \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)           \
  X(PFNGLCREATESHADERPROC, glCreateShader)             \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                 \
  X(PFNGLENABLEPROC, glEnable)                         \
  X(PFNGLGENTEXTURESPROC, glGenTextures)               \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)       \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation) \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)               \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)               \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)             \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                 \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)           \
  X(PFNGLUNIFORM2FPROC, glUniform2f)                   \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                 \
  X(PFNGLVIEWPORTPROC, glViewport)
#define DECLARE(type, name) type name##_ = nullptr;
GL_FUNCTIONS(DECLARE)

bool loadGl() {
  bool ok = true;
// The &= does not short-circuit, so every pointer is looked up even after one is missing, and a
// single null makes the result false.
#define LOAD(type, name) ok &= (name##_ = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name))) != nullptr;
  GL_FUNCTIONS(LOAD)
  return ok;
}

GLuint compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader_(stage);
  glShaderSource_(shader, 1, &source, nullptr);
  glCompileShader_(shader);
  return shader;
}

int fail(const char* what) {
  std::fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
  return 1;
}

// One byte of coverage per pixel, rows stored top first with no padding, so the row stride equals
// width.
struct Coverage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> texels;
};

// The text's glyphs side by side on one baseline, sized by the em square.
Coverage rasterise(const stbtt_fontinfo& font, const char32_t* text, float pixels) {
  const float scale = stbtt_ScaleForMappingEmToPixels(&font, pixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  Coverage out;
  // descent is negative below the baseline, so the subtraction adds the two parts. At scale 0.064,
  // ascent 1160 and descent -288 give 92.67, cut to 92, plus 1: 93 rows.
  out.height = int(float(ascent - descent) * scale) + 1;
  for (const char32_t* c = text; *c; ++c) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, int(*c), &advance, &bearing);
    // Must match the pen step below, or glyphs would run past the width summed here. An advance of
    // 510 at scale 0.064 is 32.64, which takes 33 pixels.
    out.width += int(float(advance) * scale) + 1;
  }
  out.texels.assign(std::size_t(out.width) * std::size_t(out.height), 0);
  const int baseline = int(float(ascent) * scale);
  int pen = 0;
  for (const char32_t* c = text; *c; ++c) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, advance = 0, bearing = 0;
    stbtt_GetCodepointBitmapBox(&font, int(*c), scale, scale, &x0, &y0, &x1, &y1);
    stbtt_GetCodepointHMetrics(&font, int(*c), &advance, &bearing);
    // x0 and y0 are relative to the pen and baseline, with y0 negative above it. Clamping at 0
    // keeps the first written texel inside the bitmap.
    const int left = std::max(0, pen + x0), top = std::max(0, baseline + y0);
    // The size is cut to the room left on the right and below, and the stride is the whole
    // bitmap's width, so each glyph lands in its own columns.
    stbtt_MakeCodepointBitmap(&font, out.texels.data() + top * out.width + left, std::min(x1 - x0, out.width - left),
                              std::min(y1 - y0, out.height - top), out.width, scale, scale, int(*c));
    pen += int(float(advance) * scale) + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor FONT_FILE\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("cannot start");
  // The attributes must be set before the window is created, since SDL chooses its pixel format
  // from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL);
  if (!window) return fail("cannot open a window");
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // loadGl runs only once a context exists, as the lookups need a current one.
  if (!context || !loadGl()) return fail("cannot create an OpenGL 3.3 context");

  // Mapped, as the program maps it.
  const int file = open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (file < 0 || fstat(file, &info) != 0) return fail("cannot open the font");
  void* bytes = mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
  // The mapping stays valid after its descriptor is closed.
  close(file);
  stbtt_fontinfo font;
  if (bytes == MAP_FAILED) return fail("cannot map the font");
  const auto* data = static_cast<const unsigned char*>(bytes);
  // The font info points into the mapped bytes instead of copying them, so the mapping must last
  // until rasterise is done.
  if (!stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0))) return fail("cannot read the font");
  const Coverage text = rasterise(font, U"ormund 棋盘", 64.0f);

  GLuint texture = 0;
  glGenTextures_(1, &texture);
  glBindTexture_(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete.
  glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Rows are tightly packed. Under the default alignment of 4, a 301-pixel row would be read as
  // 304 bytes and the picture would skew.
  glPixelStorei_(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D_(GL_TEXTURE_2D, 0, GL_R8, text.width, text.height, 0, GL_RED, GL_UNSIGNED_BYTE, text.texels.data());
  const GLuint program = glCreateProgram_();
  glAttachShader_(program, compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader_(program, compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram_(program);
  // The core profile refuses to draw without a bound vertex array, even when no attributes are
  // read.
  GLuint vertexArray = 0;
  glGenVertexArrays_(1, &vertexArray);

  glViewport_(0, 0, 1280, 720);
  glClearColor_(0.08f, 0.05f, 0.03f, 1.0f);
  glClear_(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable_(GL_BLEND);
  glBlendFunc_(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram_(program);
  // Sets the program in use, so it follows glUseProgram. A text 320 pixels wide gives 0.25,
  // spanning -0.25 to 0.25 of a clip space 2 wide: 320 of 1280 pixels, one texel per pixel.
  glUniform2f_(glGetUniformLocation_(program, "halfSize"), float(text.width) / 1280.0f, float(text.height) / 720.0f);
  glBindVertexArray_(vertexArray);
  glDrawArrays_(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);
  if (std::getenv("ORMUND_TIME_FIRST_FRAME"))
    std::printf("first frame presented %f s after launch, %f s of CPU\n", engine::secondsSinceLaunch(),
                engine::cpuSecondsSoFar());

  munmap(bytes, std::size_t(info.st_size));
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
