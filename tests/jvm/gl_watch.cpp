// Test-only, preloaded into the VM ahead of everything: it stands in front of GL's deletions of the library's
// objects and says so on standard error whenever one is made on a thread where no context is current. There the
// call does nothing, or lands in whatever context that thread holds later, while the object it meant stays.
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <cstdio>

namespace {

// GL's own function of that name. The library's GL is loaded beside it, out of the preloaded one's reach.
template <class F>
F gl(const char* name) {
  static void* const library = dlopen("libGLESv2.so.2", RTLD_LAZY | RTLD_LOCAL);
  return reinterpret_cast<F>(dlsym(library, name));
}

// With no context current, GL has no version to give.
void look(const char* call) {
  static const auto getString = gl<const GLubyte* (*)(GLenum)>("glGetString");
  if (!getString(GL_VERSION)) std::fprintf(stderr, "%s with no GL context current\n", call);
}

template <class... Args>
void watched(const char* name, Args... args) {
  look(name);
  gl<void (*)(Args...)>(name)(args...);
}

}  // namespace

extern "C" {

void glDeleteTextures(GLsizei n, const GLuint* textures) { watched("glDeleteTextures", n, textures); }
void glDeleteBuffers(GLsizei n, const GLuint* buffers) { watched("glDeleteBuffers", n, buffers); }
void glDeleteFramebuffers(GLsizei n, const GLuint* framebuffers) { watched("glDeleteFramebuffers", n, framebuffers); }
void glDeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers) {
  watched("glDeleteRenderbuffers", n, renderbuffers);
}
void glDeleteProgram(GLuint program) { watched("glDeleteProgram", program); }
void glDeleteShader(GLuint shader) { watched("glDeleteShader", shader); }

}  // extern "C"
