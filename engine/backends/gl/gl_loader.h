/*
 * Declares the GL functions as pointers in engine::gl, so the rest of the renderer writes
 * gl::Clear where C code would write glClear. One macro list names them and is expanded to make
 * the declarations, which keeps types and names in a single place. loadFunctions() has to succeed
 * with a context current before the first call through any of these pointers, since until then
 * they lead to no driver code. After that, reportDriverMessages() and checkErrors() help to trace
 * what the driver objects to.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded at run time through the
// platform's lookup. Only functions that OpenGL ES 3.0 also has are listed.
#include <string>

#ifdef ORMUND_GLES
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace engine::gl {

// Each entry gives a pointer type from the GL header and the function's name without its gl
// prefix; whoever expands the list passes a macro X taking those two. A new function needs one
// more entry here, with a backslash at the end of its line unless it is the last. Being listed
// makes a function a requirement, because loading fails when one is absent. Functions a driver may
// lack therefore stay out and are tested for null by their user, as FrameReadback::suitsDriver()
// does with ImportMemoryFdEXT. The types must exist in both headers included above, so that either
// build can expand the whole list.
#define ORMUND_GL_FUNCTIONS(X)                                        \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                            \
  X(PFNGLATTACHSHADERPROC, AttachShader)                              \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                  \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                  \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                        \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                      \
  X(PFNGLBINDSAMPLERPROC, BindSampler)                                \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                        \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                    \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                        \
  X(PFNGLBUFFERDATAPROC, BufferData)                                  \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)          \
  X(PFNGLCLEARPROC, Clear)                                            \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                  \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                            \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                            \
  X(PFNGLCREATESHADERPROC, CreateShader)                              \
  X(PFNGLCULLFACEPROC, CullFace)                                      \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                            \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                  \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                            \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                \
  X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                          \
  X(PFNGLDELETESHADERPROC, DeleteShader)                              \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                          \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                  \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                    \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                    \
  X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                                \
  X(PFNGLDISABLEPROC, Disable)                                        \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                  \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)            \
  X(PFNGLENABLEPROC, Enable)                                          \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)        \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)        \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)              \
  X(PFNGLFLUSHPROC, Flush)                                            \
  X(PFNGLFRONTFACEPROC, FrontFace)                                    \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                  \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                        \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                      \
  X(PFNGLGENSAMPLERSPROC, GenSamplers)                                \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                        \
  X(PFNGLGETACTIVEUNIFORMPROC, GetActiveUniform)                      \
  X(PFNGLGETERRORPROC, GetError)                                      \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                    \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                              \
  X(PFNGLGETSTRINGPROC, GetString)                                    \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                      \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                  \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                            \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                  \
  X(PFNGLREADBUFFERPROC, ReadBuffer)                                  \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
  X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)                    \
  X(PFNGLSCISSORPROC, Scissor)                                        \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                              \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                  \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                            \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                            \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                    \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                    \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                    \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv)                                  \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                  \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                      \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                      \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                  \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                \
  X(PFNGLVIEWPORTPROC, Viewport)

// Turns an entry into a declaration: X(PFNGLCLEARPROC, Clear) becomes extern PFNGLCLEARPROC Clear;
// and so gl::Clear(mask) calls through the pointer. With extern, the files that include this
// header share one set of pointers, and a single load serves them all. Each pointer still needs
// exactly one definition in a source file, which can come from expanding the same list with
// another macro.
#define ORMUND_GL_DECLARE(type, name) extern type name;
// Expanded inside the namespace, so a short name such as Enable or Flush does not land in the
// global one, nor meet the header's own glEnable. The helper macro is dropped right after, while
// ORMUND_GL_FUNCTIONS stays defined for other expansions.
ORMUND_GL_FUNCTIONS(ORMUND_GL_DECLARE)
#undef ORMUND_GL_DECLARE

using ProcLookup = void* (*)(const char* name);

// Loads every entry point of the current context through `lookup`; false with
// the missing function's name in `error` when one is absent.
bool loadFunctions(ProcLookup lookup, std::string& error);

// Debug builds: every GL error and warning the driver reports goes to the log,
// through its debug-output callback where it has one.
void reportDriverMessages();
// Debug builds: logs any error GL has recorded, naming `where`. Release builds: nothing.
void checkErrors(const char* where);

}  // namespace engine::gl
