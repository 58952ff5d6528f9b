/*
 * Turns the quads and triangles a host draws into batched OpenGL ES 2 draw calls, with offscreen
 * targets and nested stencil clips. Vertices gather in memory while they share a texture, blend,
 * program and hue, and one flush uploads and draws them. The flush reads the top of the surface
 * stack and the GL state of that moment, so a method that changes surface, clip or bound
 * framebuffer flushes first. Textures and targets hold a weak link to the device: while it lives
 * they delete their GL names, and afterwards they merely forget them. A GL context must be current
 * from construction on.
 */
#include "platform/render/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/trace.h"

namespace sv::render {
namespace {

// GL takes an offset into the bound vertex buffer dressed as a pointer.
const void* bufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// A GL object name that deletes itself in the context that is current then.
template <void (*kDelete)(GLuint)>
class GlName {
 public:
  GlName() = default;
  explicit GlName(GLuint id) : id_(id) {}
  // The source is left with 0, which the destructor skips, so a name has one owner and is deleted
  // once.
  GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  // Swaps instead of deleting: the old name passes to the source and is deleted when that is
  // destroyed, at once for a temporary.
  GlName& operator=(GlName&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~GlName() {
    if (id_ != 0) kDelete(id_);
  }
  GLuint get() const { return id_; }
  // Forgets the name without deleting it, when its context may be gone.
  void abandon() { id_ = 0; }

 private:
  GLuint id_ = 0;
};

// GlName needs a function that takes a single name, while several of GL's own take a count and an
// array.
void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void deleteShader(GLuint id) { glDeleteShader(id); }
void deleteProgram(GLuint id) { glDeleteProgram(id); }

using TextureName = GlName<deleteTexture>;
using BufferName = GlName<deleteBuffer>;
using FramebufferName = GlName<deleteFramebuffer>;
using RenderbufferName = GlName<deleteRenderbuffer>;
using ShaderName = GlName<deleteShader>;
using ProgramName = GlName<deleteProgram>;

// Locations that link() binds in each program alike, so the vertex layout set once in setUpState()
// stays valid when flush() switches programs.
enum Attribute : GLuint { kPosition, kUv, kColor };

// uProjection packs a scale in xy and an offset in zw, which is all that a flat picture needs in
// place of a matrix.
constexpr char kVertexShader[] = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

constexpr char kFragmentPrologue[] = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
)";

// The values index both kPrograms and the device's programs_, so a new entry must take the same
// place here and there.
enum class Program : std::uint8_t { kPlain, kHue, kMask };

struct ProgramSource {
  const char* body;
  const char* parameter;  // the uniform that the draw sets, if any
};

// Indexed by Program. Hue turns about the grey axis, which is linear and so keeps premultiplied colours
// premultiplied once clamped to alpha. The mask only marks the stencil, where alpha exceeds the threshold.
constexpr ProgramSource kPrograms[] = {
    {"void main() { gl_FragColor = texture2D(uTexture, vUv) * vColor; }", nullptr},
    {R"(uniform mat3 uHue;
void main() {
  vec4 c = texture2D(uTexture, vUv) * vColor;
  gl_FragColor = vec4(clamp(uHue * c.rgb, 0.0, c.a), c.a);
})",
     "uHue"},
    {R"(uniform float uThreshold;
void main() {
  vec4 c = texture2D(uTexture, vUv) * vColor;
  if (c.a <= uThreshold) discard;
  gl_FragColor = c;
})",
     "uThreshold"},
};

// Column-major rotation of colours by an angle about the grey axis: 2π/3 takes red to green.
std::array<float, 9> hueRotation(float angle) {
  // At 2π/3, c is -0.5, t is 0.5 and r is 0.5, so the first column is (0, 1, 0): red becomes
  // green. Each row sums to c + 3t = 1, which leaves greys as they are.
  const float c = std::cos(angle), t = (1 - c) / 3, r = std::sin(angle) / std::sqrt(3.0f);
  return {c + t, t + r, t - r, t - r, c + t, t + r, t + r, t - r, c + t};
}

// Element indices are 16 bits in GLES 2.
constexpr std::size_t kMaxBatchVertices = 65536;

class GlDevice;
using DeviceLink = std::weak_ptr<GlDevice*>;

// Where a picture's texture coordinates fall in what was uploaded of it: only the part that is not transparent
// all round, with a pixel of its margin, is kept, since the clamp at the edge repeats that margin as the rest.
struct UvWindow {
  float scaleU = 1, scaleV = 1, offsetU = 0, offsetV = 0;

  // Maps coordinates of the whole picture onto the kept part. For a width of 100 with columns 20
  // to 60 kept, the scale is 2.5 and the offset -0.5, so u = 0.2 becomes 0 and u = 0.6 becomes 1.
  // Coordinates outside the kept part land outside 0..1 and are clamped. The box must not be
  // empty, as its sides are divisors.
  static UvWindow of(PixelBox kept, int width, int height) {
    const auto w = float(kept.right - kept.left), h = float(kept.bottom - kept.top);
    return {float(width) / w, float(height) / h, -float(kept.left) / w, -float(kept.top) / h};
  }
};

// What a texture of this device draws with; a target is also a framebuffer with a stencil of its own.
class GlImage {
 public:
  GlImage(DeviceLink device, TextureName texture, bool upsideDown, UvWindow window = {})
      : device_(std::move(device)), texture_(std::move(texture)), upsideDown_(upsideDown), window_(window) {}
  virtual ~GlImage();
  GlImage(const GlImage&) = delete;
  GlImage& operator=(const GlImage&) = delete;

  GLuint texture() const { return texture_.get(); }
  // Framebuffers keep their first row at the bottom, so their pictures are sampled flipped.
  bool upsideDown() const { return upsideDown_; }
  const UvWindow& window() const { return window_; }

  // Both stay 0 for a plain texture; makeTarget() fills them in for a target.
  FramebufferName framebuffer;
  RenderbufferName stencil;

 private:
  // Weak, so that an image may outlive its device. It expires when the device is destroyed or
  // abandoned, which tells the destructor whether GL may still be called.
  DeviceLink device_;
  TextureName texture_;
  bool upsideDown_;
  UvWindow window_;
};

class GlTexture : public Texture, public GlImage {
 public:
  GlTexture(int w, int h, Coverage coverage, DeviceLink device, TextureName texture, UvWindow window)
      : Texture(w, h, std::move(coverage)), GlImage(std::move(device), std::move(texture), false, window) {}
};

class GlTarget : public Target, public GlImage {
 public:
  GlTarget(int w, int h, DeviceLink device, TextureName texture)
      : Target(w, h), GlImage(std::move(device), std::move(texture), true) {}
};

enum class ClipPhase : std::uint8_t { kMarking, kClipping };

// Where drawing goes: the screen or a target, with the clips opened on it.
struct Surface {
  GLuint framebuffer = 0;
  int width = 0, height = 0;  // pixels
  // The size in the units that vertices are given in; flush() stretches it over the whole
  // viewport.
  Size points;
  // The number of open clips, which is also the stencil value of the pixels inside the innermost
  // one.
  int clipDepth = 0;
  ClipPhase phase = ClipPhase::kClipping;
  // Read when a mask batch is flushed, not when it is queued, so it may change only after a flush.
  float threshold = 0;
  int left = 0, bottom = 0;  // where the pixels stand on the framebuffer: the screen's may stand between bands
};

// All that may not vary within one draw call. The mask's threshold is missing because
// beginStencil() flushes before it sets a new one.
struct BatchKey {
  GLuint texture = 0;
  Blend blend = Blend::kNormal;
  Program program = Program::kPlain;
  float hue = 0;
  bool operator==(const BatchKey&) const = default;
};

struct LinkedProgram {
  ProgramName program;
  // GL ignores uniforms set at location -1, the value that also stands for a program without a
  // parameter.
  GLint projection = -1;
  GLint parameter = -1;
};

// Returns an empty name on failure and puts the compiler's log in `error`, cut to 1023 characters
// and its terminator. On success `error` is left alone.
ShaderName compile(GLenum type, const std::string& source, std::string& error) {
  ShaderName shader(glCreateShader(type));
  const char* text = source.c_str();
  glShaderSource(shader.get(), 1, &text, nullptr);
  glCompileShader(shader.get());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader.get(), log.size(), nullptr, log.data());
  error = log.data();
  return {};
}

std::optional<LinkedProgram> link(const ProgramSource& source, std::string& error) {
  ShaderName vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
  ShaderName fragment = compile(GL_FRAGMENT_SHADER, std::string(kFragmentPrologue) + source.body, error);
  // Both shaders are compiled before this test; if both fail, `error` holds the log of the
  // fragment shader, which came last.
  if (vertex.get() == 0 || fragment.get() == 0) return std::nullopt;
  LinkedProgram linked{ProgramName(glCreateProgram())};
  const GLuint program = linked.program.get();
  glAttachShader(program, vertex.get());
  glAttachShader(program, fragment.get());
  // Attribute locations take effect at linking, so they must be bound before glLinkProgram.
  glBindAttribLocation(program, kPosition, "aPosition");
  glBindAttribLocation(program, kUv, "aUv");
  glBindAttribLocation(program, kColor, "aColor");
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    error = log.data();
    return std::nullopt;
  }
  // glUniform calls act on the program in use. The sampler's unit is kept by the program, so
  // setting it here once is enough for all later draws.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  linked.projection = glGetUniformLocation(program, "uProjection");
  if (source.parameter) linked.parameter = glGetUniformLocation(program, source.parameter);
  // The shader names are deleted on return, but GL keeps attached shaders alive as long as the
  // program needs them.
  return linked;
}

// The rows of a box of a picture, for uploading that part alone.
std::vector<std::uint8_t> keptPixels(const Image& image, const PixelBox& box) {
  // Four bytes a pixel: a box from column 10 to 14 gives rows of 16 bytes. The right and bottom
  // edges are exclusive.
  const auto rowBytes = static_cast<std::size_t>(box.right - box.left) * 4;
  std::vector<std::uint8_t> kept;
  kept.reserve(rowBytes * static_cast<std::size_t>(box.bottom - box.top));
  for (int y = box.top; y < box.bottom; ++y) {
    const std::uint8_t* from =
        image.pixels.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(box.left)) * 4;
    kept.insert(kept.end(), from, from + rowBytes);
  }
  return kept;
}

TextureName createTexture(int width, int height, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  TextureName name(id);
  glBindTexture(GL_TEXTURE_2D, id);
  // The default minifying filter wants mipmaps, which are never uploaded here, and GLES 2 samples
  // sizes that are not powers of two only with clamped edges. Without these settings such textures
  // would read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With null pixels the storage is allocated but its content is undefined, hence the clear in
  // makeTarget().
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}

class GlDevice : public Device {
 public:
  GlDevice(std::array<LinkedProgram, std::size(kPrograms)> programs, GLint maxTextureSize)
      : programs_(std::move(programs)), maxTextureSize_(maxTextureSize) {
    constexpr std::uint32_t kOpaqueWhite = 0xffffffff;
    white_ = createTexture(1, 1, &kOpaqueWhite);
    GLuint ids[2] = {};
    glGenBuffers(2, ids);
    vertexBuffer_ = BufferName(ids[0]);
    indexBuffer_ = BufferName(ids[1]);
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Until the first beginFrame() the current viewport serves as the screen, with one point to a
    // pixel.
    surfaces_.push_back({static_cast<GLuint>(framebuffer),
                         viewport[2],
                         viewport[3],
                         {static_cast<float>(viewport[2]), static_cast<float>(viewport[3])}});
    setUpState();
  }

  // Draws what is still batched while the programs and buffers exist, since members are destroyed
  // after this body. After abandon() the batch is empty and no GL call is made.
  ~GlDevice() override { flush(); }

  bool hasContext() const override { return true; }

  void abandon() override {
    // Textures and targets that go later find no device, and forget their names.
    self_.reset();
    // An empty batch makes any later flush() return before it touches GL, the destructor's
    // included.
    vertices_.clear();
    indices_.clear();
    white_.abandon();
    vertexBuffer_.abandon();
    indexBuffer_.abandon();
    for (LinkedProgram& linked : programs_) linked.program.abandon();
  }

  std::shared_ptr<Texture> makeTexture(const Image& image) override {
    const bool fits = image.width <= maxTextureSize_ && image.height <= maxTextureSize_;
    if (!fits) {
      trace::log("A picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                 " is larger than this GPU takes; it is left transparent.");
    }
    // The signs are tested before the sizes are multiplied, so a negative side cannot turn into a
    // huge unsigned count.
    const bool usable = fits && image.width > 0 && image.height > 0 &&
                        image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    Coverage coverage = usable ? Coverage(image) : Coverage{};
    // A picture left transparent, or wholly transparent, covers nothing.
    if (coverage.box().empty()) {
      // One clear pixel stands in for the picture, while the texture still reports the picture's
      // own width and height, so layout is unaffected.
      constexpr std::uint32_t kTransparent = 0;
      return std::make_shared<GlTexture>(image.width, image.height, std::move(coverage), self_,
                                         createTexture(1, 1, &kTransparent), UvWindow{});
    }
    const PixelBox& c = coverage.box();
    // Widens the covered box by one pixel on each side, within the picture: columns 20 to 60 of
    // 100 become 19 to 61, while a box that starts at column 0 stays there. The clear margin is
    // what edge clamping then repeats.
    const PixelBox kept{std::max(c.left - 1, 0), std::max(c.top - 1, 0), std::min(c.right + 1, image.width),
                        std::min(c.bottom + 1, image.height)};
    const UvWindow window = UvWindow::of(kept, image.width, image.height);
    // Rows that keep the whole width lie together in the picture already.
    TextureName name =
        kept.left == 0 && kept.right == image.width
            ? createTexture(image.width, kept.bottom - kept.top,
                            image.pixels.data() + static_cast<std::size_t>(kept.top) * image.width * 4)
            : createTexture(kept.right - kept.left, kept.bottom - kept.top, keptPixels(image, kept).data());
    return std::make_shared<GlTexture>(image.width, image.height, std::move(coverage), self_, std::move(name), window);
  }

  std::shared_ptr<Target> makeTarget(int width, int height) override {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) return nullptr;
    // The batch belongs to the surface bound now, and the steps below bind another framebuffer.
    flush();
    auto target = std::make_shared<GlTarget>(width, height, self_, createTexture(width, height, nullptr));
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    target->framebuffer = FramebufferName(id);
    glGenRenderbuffers(1, &id);
    target->stencil = RenderbufferName(id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, id);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
      // The colour mask also governs glClear, and it is off if a clip is being marked on the
      // current surface. bindSurface() below puts the mask back.
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    bindSurface();
    // By now the former surface is bound again. Returning null drops the last reference to the
    // target, whose destructor deletes its texture, framebuffer and stencil.
    if (!complete) {
      trace::log("The GPU cannot draw into a " + std::to_string(width) + "x" + std::to_string(height) + " target.");
      return nullptr;
    }
    return target;
  }

  void beginFrame(Size design, const Viewport& viewport) override {
    // Must come before the surfaces are cleared, as flush() draws to the last of them.
    flush();
    GLint framebuffer = 0;
    // The framebuffer bound at this moment becomes the screen, so the host must bind the one it
    // wants beforehand.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    surfaces_.clear();
    Surface& screen =
        surfaces_.emplace_back(Surface{static_cast<GLuint>(framebuffer), viewport.width, viewport.height, design});
    screen.left = viewport.left;
    screen.bottom = viewport.bottom;
    drawCalls_ = 0;
    filled_ = 0;
    setUpState();
    // Precedes the clear because it turns colour writes back on. glClear ignores the viewport, so
    // the bands around the picture become black too.
    bindSurface();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  void endFrame() override {
    flush();
    if (surfaces_.size() > 1) {
      // Drops targets that were begun but not ended, so that drawing returns to the screen.
      surfaces_.resize(1);
      bindSurface();
    }
  }

  void beginTarget(Target& target) override {
    flush();
    if (surfaces_.empty()) {
      // Drawn into before the first frame (a scene's handler paints while it is built): set up as a frame would.
      GLint framebuffer = 0;
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
      surfaces_.push_back({static_cast<GLuint>(framebuffer),
                           target.width(),
                           target.height(),
                           {static_cast<float>(target.width()), static_cast<float>(target.height())}});
      setUpState();
    }
    auto* gl = dynamic_cast<GlTarget*>(&target);
    if (!gl) {
      // A target of another kind gets a copy of the current surface, so that the matching
      // endTarget() has an entry to pop.
      surfaces_.push_back(surfaces_.back());
      return;
    }
    const int w = target.width(), h = target.height();
    surfaces_.push_back({gl->framebuffer.get(), w, h, {static_cast<float>(w), static_cast<float>(h)}});
    // A target's stencil is clear whenever no clip is open in it (made clear, and cleared as its outermost clip
    // ends), so each pass leaves untouched the tiles that it does not draw.
    bindSurface();
  }

  void clearTarget(Color4 color) override {
    flush();
    // glClear obeys the colour mask but not the stencil test: the whole target takes the colour
    // even inside a clip. The stencil is kept, and applyClip() restores the mask for the phase in
    // progress.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    applyClip();
  }

  void endTarget() override {
    flush();
    // Has to happen before the pop and rebind, while the target's own stencil is still the one
    // bound.
    if (surfaces_.size() > 1 && surfaces_.back().clipDepth > 0) glClear(GL_STENCIL_BUFFER_BIT);  // a clip left open
    if (surfaces_.size() > 1) surfaces_.pop_back();
    bindSurface();
  }

  void drawQuad(const Texture* texture, const Vertex (&quad)[4], Blend blend, const Shading& shading) override {
    const auto* image = dynamic_cast<const GlImage*>(texture);
    // A null texture means plain colour, drawn with the white pixel; a texture that is not one of
    // this device's kind draws nothing.
    if (texture && !image) return;
    Program program = shading.hue != 0 ? Program::kHue : Program::kPlain;
    // While a clip is marked only alpha counts, so hue and blend are dropped, which also lets more
    // quads share a batch.
    if (surfaces_.back().clipDepth > 0 && surfaces_.back().phase == ClipPhase::kMarking) {
      program = Program::kMask;
      blend = Blend::kNormal;
    }
    const BatchKey key{image ? image->texture() : white_.get(), blend, program,
                       program == Program::kHue ? shading.hue : 0};
    appendQuad(key, quad, image && image->upsideDown(), image ? image->window() : UvWindow{});
  }

  void drawTriangles(std::span<const Vertex> vertices, Blend blend) override {
    const bool marking = surfaces_.back().clipDepth > 0 && surfaces_.back().phase == ClipPhase::kMarking;
    const BatchKey key{white_.get(), marking ? Blend::kNormal : blend, marking ? Program::kMask : Program::kPlain};
    // The largest multiple of three within the index range, 65535, so no triangle is split between
    // batches. Of 70000 vertices the first round draws 65535 and the second 4464; the one left
    // over makes no triangle and is ignored.
    constexpr std::size_t kChunk = kMaxBatchVertices / 3 * 3;
    for (std::size_t start = 0; start + 3 <= vertices.size(); start += kChunk) {
      const std::size_t count = std::min(kChunk, (vertices.size() - start) / 3 * 3);
      reserve(key, count);
      const auto base = static_cast<std::uint16_t>(vertices_.size());
      for (std::size_t i = 0; i < count; ++i) {
        vertices_.push_back(vertices[start + i]);
        indices_.push_back(static_cast<std::uint16_t>(base + i));
      }
      for (std::size_t i = 0; i < count; i += 3) countFill(vertices.subspan(start + i, 3));
    }
  }

  // Opens a clip. What is drawn from here to beginClipped() shapes it and stays invisible; what
  // follows until endClip() shows only inside that shape.
  void beginStencil(float alphaThreshold) override {
    flush();
    Surface& surface = surfaces_.back();
    ++surface.clipDepth;
    surface.phase = ClipPhase::kMarking;
    surface.threshold = alphaThreshold;
    applyClip();
  }

  void beginClipped() override {
    flush();
    surfaces_.back().phase = ClipPhase::kClipping;
    applyClip();
  }

  void endClip() override {
    flush();
    Surface& surface = surfaces_.back();
    if (surface.clipDepth == 0) return;
    if (surface.clipDepth == 1) {
      // No enclosing clip has marks to keep, so the whole stencil returns to 0, the value that the
      // next outermost clip marks against.
      glClear(GL_STENCIL_BUFFER_BIT);
    } else {
      // Only the pixels that this clip raised stand at its depth: lower them back to the enclosing clip's.
      glStencilFunc(GL_EQUAL, surface.clipDepth, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      const float w = surface.points.width, h = surface.points.height;
      const Vertex cover[4] = {{0, h, 0, 0, 0}, {0, 0, 0, 0, 0}, {w, h, 0, 0, 0}, {w, 0, 0, 0, 0}};
      // Queued directly, since drawQuad() would pick the mask program if the clip were still in
      // its marking phase. That program discards clear pixels, whereas the plain one lets this
      // transparent cover reach the stencil.
      appendQuad({white_.get(), Blend::kNormal, Program::kPlain}, cover, false);
      // Must draw before the depth is lowered and applyClip() replaces the stencil settings made
      // above.
      flush();
    }
    --surface.clipDepth;
    surface.phase = ClipPhase::kClipping;
    applyClip();
  }

  // Flushes first so that the result includes batched drawing. It reads the framebuffer of the
  // current surface; x and y count from its bottom-left corner, and the first row returned is the
  // lowest.
  Image readPixels(int x, int y, int width, int height) override {
    flush();
    if (width <= 0 || height <= 0) return {};
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
  }

  int drawCalls() const override { return drawCalls_; }
  // Area filled since beginFrame() in units of the screen's pixels: two quads that each cover the
  // whole screen give 2. Drawing into targets and marking clips count as well.
  double filledScreens() const override {
    const Surface& screen = surfaces_.front();
    return screen.width > 0 && screen.height > 0 ? filled_ / (double(screen.width) * screen.height) : 0;
  }

  // A texture about to go: what is batched with it must be drawn first.
  void forget(GLuint texture) {
    if (key_.texture == texture) flush();
  }

 private:
  // Repeated at each beginFrame(), so that state changed by other GL code between frames does not
  // leak into the drawing.
  void setUpState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glStencilMask(0xff);
    glClearStencil(0);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // glVertexAttribPointer records the buffer bound when it is called, so the binding must
    // precede the pointers below. flush() relies on both buffers staying bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, rgba)));
  }

  // To be called whenever the top of the stack changes, because viewport, colour mask and stencil
  // test belong to the surface.
  void bindSurface() {
    const Surface& surface = surfaces_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.left, surface.bottom, surface.width, surface.height);
    applyClip();
  }

  // Sets colour mask and stencil test from the top surface's depth and phase. The second nested
  // clip, for example, marks pixels equal to 1 and raises them to 2, then draws where they equal
  // 2.
  void applyClip() {
    const Surface& surface = surfaces_.back();
    const bool marking = surface.clipDepth > 0 && surface.phase == ClipPhase::kMarking;
    const GLboolean colour = marking ? GL_FALSE : GL_TRUE;
    glColorMask(colour, colour, colour, colour);
    if (surface.clipDepth == 0) {
      glDisable(GL_STENCIL_TEST);
      return;
    }
    glEnable(GL_STENCIL_TEST);
    if (marking) {
      // A nested clip marks only inside the one that holds it.
      glStencilFunc(GL_EQUAL, surface.clipDepth - 1, 0xff);
      // A pixel once raised no longer equals the value tested for, so overlapping shapes within
      // one clip raise it just once.
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    } else {
      glStencilFunc(GL_EQUAL, surface.clipDepth, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
  }

  // Makes room for vertices under this key, which must be no more than kMaxBatchVertices. The
  // flush comes before key_ changes, as it draws the old batch with the old key.
  void reserve(const BatchKey& key, std::size_t vertexCount) {
    if (!(key == key_) || vertices_.size() + vertexCount > kMaxBatchVertices) flush();
    key_ = key;
  }

  // Adds what a polygon fills on the current surface, in its pixels.
  void countFill(std::span<const Vertex> polygon) {
    const Surface& surface = surfaces_.back();
    if (surface.points.width <= 0 || surface.points.height <= 0) return;
    // For 600x800 pixels showing 300x400 points this is 4 pixels to a square point.
    const double pixelsPerPoint =
        double(surface.width) * surface.height / (surface.points.width * surface.points.height);
    filled_ += areaWithin(polygon, surface.points) * pixelsPerPoint;
  }

  void appendQuad(const BatchKey& key, const Vertex (&quad)[4], bool flipV, const UvWindow& window = {}) {
    // The corners arrive in zigzag order, as for a triangle strip; swapping the last two walks
    // round the outline, which countFill() takes as a polygon.
    const Vertex around[4] = {quad[0], quad[1], quad[3], quad[2]};
    countFill(around);
    reserve(key, 4);
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    for (Vertex v : quad) {
      // Flipping comes before the window is applied, because it is meant in coordinates of the
      // whole picture.
      if (flipV) v.v = 1 - v.v;
      v.u = v.u * window.scaleU + window.offsetU;
      v.v = v.v * window.scaleV + window.offsetV;
      vertices_.push_back(v);
    }
    // Top-left, bottom-left, top-right, then top-right, bottom-left, bottom-right.
    for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<std::uint16_t>(base + i));
  }

  // Draws the batch on the top surface as one call and empties it. key_ keeps its value, which is
  // harmless since an empty batch returns at once.
  void flush() {
    if (indices_.empty()) return;
    const Surface& surface = surfaces_.back();
    const LinkedProgram& linked = programs_[static_cast<std::size_t>(key_.program)];
    glUseProgram(linked.program.get());
    // Puts point (0, 0) at the bottom left: on a surface 300 points wide, x = 0 gives -1, x = 150
    // gives 0 and x = 300 gives 1.
    glUniform4f(linked.projection, 2 / surface.points.width, 2 / surface.points.height, -1, -1);
    if (key_.program == Program::kHue) glUniformMatrix3fv(linked.parameter, 1, GL_FALSE, hueRotation(key_.hue).data());
    if (key_.program == Program::kMask) glUniform1f(linked.parameter, surface.threshold);
    glBindTexture(GL_TEXTURE_2D, key_.texture);
    // The source factor is one in both modes because colours are premultiplied by alpha.
    glBlendFunc(GL_ONE, key_.blend == Blend::kAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // The null is an offset of 0 into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
  }

  // A shared cell holding this device's address. The device alone owns it, and images lock it just
  // briefly, so resetting it cuts them all off at once.
  std::shared_ptr<GlDevice*> self_ = std::make_shared<GlDevice*>(this);
  std::array<LinkedProgram, std::size(kPrograms)> programs_;
  GLint maxTextureSize_;
  TextureName white_;
  BufferName vertexBuffer_, indexBuffer_;
  // The last entry receives the drawing; endTarget() and endFrame() never remove the first.
  std::vector<Surface> surfaces_;  // the screen first, then the targets being drawn into
  BatchKey key_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  int drawCalls_ = 0;
  double filled_ = 0;  // pixels
};

GlImage::~GlImage() {
  // The batch may still refer to this texture, so it is drawn now; the names are deleted after
  // this body, as the members are destroyed.
  if (auto device = device_.lock()) {
    (*device)->forget(texture_.get());
  } else {
    texture_.abandon();
    framebuffer.abandon();
    stencil.abandon();
  }
}

}  // namespace

// Returns null, with a line in the log, if there is no context or any program fails to build;
// programs already linked are then deleted on return.
std::unique_ptr<Device> makeGlDevice() {
  // GL gives no version string when no context is current, which makes this a test for one.
  if (!glGetString(GL_VERSION)) {
    trace::log("No GL context is current: the drawing device needs one.");
    return nullptr;
  }
  std::array<LinkedProgram, std::size(kPrograms)> programs;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::string error;
    auto linked = link(kPrograms[i], error);
    if (!linked) {
      trace::log("The GPU cannot build a drawing shader: " + error);
      return nullptr;
    }
    programs[i] = std::move(*linked);
  }
  GLint maxTextureSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
  return std::make_unique<GlDevice>(std::move(programs), maxTextureSize);
}

}  // namespace sv::render
