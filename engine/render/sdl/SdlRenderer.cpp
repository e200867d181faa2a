/*
 * Draws textured and plain shapes through SDL's 2D renderer into a window, a headless frame or a
 * texture. The factories obtain a Device and the constructor completes it. During a frame the
 * state lives in a stack of layers: the bottom one is the frame itself, those above it are texture
 * targets, and each has its own clip stack. Drawing takes coordinates with y upwards from the top
 * layer's lower edge and turns them over for SDL. Textures are uploaded when first drawn and share
 * ownership of the Device.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/StartupClock.h"
#include "engine/render/sdl/SdlDevice.h"

namespace engine {

void SdlRenderer::requestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // Nothing is depth-tested or stencilled; either buffer would cost a window-sized allocation.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(Size size, Headless which) {
  if (size.width < 1 || size.height < 1) return nullptr;
  return finishHeadless(size, which, which != Headless::Software ? openGlDevice(size) : nullptr);
}

SdlRenderer::HeadlessStart SdlRenderer::startHeadless(Size size, Headless which) {
  HeadlessStart start{size, which, {}};
  if (size.width >= 1 && size.height >= 1 && which != Headless::Software) start.gl = startGlDevice(size);
  return start;
}

// An invalid future stands for software, a bad size or a video subsystem that did not start.
// Taking the device empties the future, so a HeadlessStart serves one finish: a second call would
// find no device and fall back as if OpenGL had failed.
std::unique_ptr<SdlRenderer> SdlRenderer::finishHeadless(HeadlessStart& start) {
  if (start.size.width < 1 || start.size.height < 1) return nullptr;
  return finishHeadless(start.size, start.which, start.gl.valid() ? start.gl.get() : nullptr);
}

std::unique_ptr<SdlRenderer> SdlRenderer::finishHeadless(Size size, Headless which, std::shared_ptr<Device> d) {
  if (!d && which != Headless::OpenGL) {
    if (which == Headless::Auto) log(LogPriority::Info, "render", "no OpenGL context; drawing in software");
    d = softwareDevice(size);
  }
  if (!d) return nullptr;
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(std::move(d), static_cast<int>(size.width), static_cast<int>(size.height)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
  if (!window) return nullptr;
  auto d = std::make_shared<Device>();
  d->window = true;
  d->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!d->renderer) d->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer) return nullptr;
  keepGlDriverLoaded();
  int w = 0, h = 0;
  // The output size is in pixels, which can differ from the window's own units on a high-density
  // display.
  SDL_GetRendererOutputSize(d->renderer, &w, &h);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(d), w, h));
}

SdlRenderer::SdlRenderer(std::shared_ptr<Device> device, int width, int height)
    : device_(std::move(device)), width_(width), height_(height) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(device_->renderer, &info) == 0) device_->software = std::strcmp(info.name, "software") == 0;
  if (!device_->software) {
    // Colours arrive already multiplied by alpha, so the source is added whole and only the
    // destination is scaled: 128 at alpha 128 over 255 gives 128 + 255 * 127 / 255 = 255. Alpha
    // follows the same rule.
    device_->premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    device_->glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
  // The frame's layer has a null SDL texture, which SDL reads as its default target. It stays at
  // the bottom, so layers_.back() is valid everywhere.
  layers_.push_back({nullptr, nullptr, width_, height_, {}});
}

SdlRenderer::~SdlRenderer() = default;

std::string SdlRenderer::backendName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(device_->renderer, &info) != 0) return "unknown";
  return info.name;
}

// The smaller of the two limits, so that a square of that side fits: 16384 by 8192 gives 8192.
// Zero means the driver gave no limit.
int SdlRenderer::maxTextureSize() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(device_->renderer, &info) != 0) return 0;
  if (info.max_texture_width <= 0 || info.max_texture_height <= 0) return 0;
  return std::min(info.max_texture_width, info.max_texture_height);
}

Size SdlRenderer::frameSize() const {
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

void SdlRenderer::beginFrame(Color4B c) {
  gpuStarted_ = false;
  // Layers and clips left over from an earlier frame are dropped before applyTarget(), so the new
  // frame starts on the whole of its own target.
  layers_.resize(1);
  layers_[0].clips.clear();
  applyTarget();
  clear(c);
}

void SdlRenderer::endFrame() {
  while (layers_.size() > 1) popTarget();
  renderNow();
  // Headless frames stay in the back buffer so that they can be read back.
  if (device_->window) SDL_RenderPresent(device_->renderer);
  noteFrameFinished();
}

void SdlRenderer::flush() {
  SDL_RenderFlush(device_->renderer);
}

int SdlRenderer::blendFor(BlendMode mode) const {
  switch (mode) {
    case BlendMode::Premultiplied:
      return device_->premultiplied;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Gives the texture's SDL counterpart on this device, uploading the pending pixels if there is
// none yet. Null means that there is nothing to draw, either because no pixels are pending or
// because the upload failed; callers then skip the shape.
SDL_Texture* SdlRenderer::sdlTexture(Texture* texture) {
  assert(std::this_thread::get_id() == thread_ && "textures upload on the main thread only");
  if (auto* b = static_cast<SdlTextureBackend*>(texture->backend(device_.get()))) return b->texture;
  const Image& img = texture->pendingPixels();
  if (img.empty()) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(device_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
  if (!t) {
    log(LogPriority::Warn, "render", std::string("texture upload failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, img.data(), img.width() * 4);
  // The backend takes over `t` along with a share of the device, which keeps the Device alive
  // while the texture exists.
  texture->attachBackend(std::make_unique<SdlTextureBackend>(t, device_), device_.get());
  return t;
}

void SdlRenderer::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, BlendMode blend) {
  if (vertices.size() < 3) return;
  SDL_Texture* t = nullptr;
  if (texture) {
    t = sdlTexture(texture);
    if (!t) return;
    // Blend and scale modes are state kept on the SDL texture, so they are set again for each
    // draw; the previous one may have used others.
    SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(blendFor(blend)));
    SDL_SetTextureScaleMode(t, texture->antiAliased() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  } else {
    SDL_SetRenderDrawBlendMode(device_->renderer, static_cast<SDL_BlendMode>(blendFor(blend)));
  }
  // The height is that of the current layer, not the frame: in a target 200 high, y = 50 becomes
  // 150.
  const float h = static_cast<float>(layers_.back().height);
  const bool premultiply = blend == BlendMode::Premultiplied;
  // SDL takes whole triangles only, so one or two leftover vertices are dropped: 7 become 6.
  scratch_.resize(vertices.size() - vertices.size() % 3);
  for (size_t i = 0; i < scratch_.size(); ++i) {
    const Vertex& v = vertices[i];
    Color4B c = v.color;
    // Vertex colours come in unmultiplied while this mode adds them whole, so they are scaled
    // here: 200 at alpha 128 becomes 25600 / 255 = 100, rounded down.
    if (premultiply) {
      c.r = static_cast<uint8_t>(c.r * c.a / 255);
      c.g = static_cast<uint8_t>(c.g * c.a / 255);
      c.b = static_cast<uint8_t>(c.b * c.a / 255);
    }
    scratch_[i] = SDL_Vertex{{v.position.x, h - v.position.y}, {c.r, c.g, c.b, c.a}, {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(device_->renderer, t, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
  if (!gpuStarted_ && layers_.size() == 1 && coversHalfTheFrame()) startGpu();
}

// Measures the box around the vertices of the last drawTriangles(), still in scratch_, without
// regard to clips. In an 800 by 600 frame, a box of 800 by 300 just passes, as 240000 * 2 equals
// 480000.
bool SdlRenderer::coversHalfTheFrame() const {
  float left = static_cast<float>(width_), right = 0, top = static_cast<float>(height_), bottom = 0;
  for (const SDL_Vertex& v : scratch_) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  return (right - left) * (bottom - top) * 2 >= static_cast<float>(width_) * static_cast<float>(height_);
}

// A GPU that draws on the processor (llvmpipe) starts only when it is handed work, so the frame's
// backdrop is handed over as soon as it is drawn: it is rasterised while the rest of the frame is
// still being built, not after it.
void SdlRenderer::startGpu() {
  // Set even where there is no glFlush, so the coverage test is not repeated for the rest of the
  // frame.
  gpuStarted_ = true;
  if (!device_->glFlush) return;
  // SDL holds back its own queue of commands; they must reach GL first, or glFlush() would have
  // nothing of the backdrop to send.
  SDL_RenderFlush(device_->renderer);
  device_->glFlush();
}

void SdlRenderer::submitQuad(const Quad& q) {
  if (!device_->software || !copyQuad(q)) Renderer::submitQuad(q);
}

Rect SdlRenderer::visibleArea() const {
  const Layer& l = layers_.back();
  const Rect whole{0, 0, static_cast<float>(l.width), static_cast<float>(l.height)};
  // Each stored clip is already cut down by those beneath it, so the last one alone gives the
  // visible part.
  return l.clips.empty() ? whole : whole.intersection(l.clips.back());
}

// Draws the quad as one SDL rectangle. True means it is dealt with, even if nothing was visible;
// false sends it on to the triangles of Renderer::submitQuad().
bool SdlRenderer::copyQuad(const Quad& q) {
  const AffineTransform& m = q.toWindow;
  const float w = q.dest.size.width, h = q.dest.size.height;
  // The lengths of the transformed sides: with a = 3 and b = 4 the width grows fivefold.
  const float sx = std::hypot(m.a, m.b) * w, sy = std::hypot(m.c, m.d) * h;
  if (sx <= 0 || sy <= 0) return true;
  // Only when the picture's edges stay at right angles.
  if (std::abs(m.a * m.c + m.b * m.d) * w * h > 1e-3f * sx * sy) return false;
  const Vec2 centre = m.apply({q.dest.midX(), q.dest.midY()});
  const float targetHeight = static_cast<float>(layers_.back().height);
  const SDL_FRect dst{centre.x - sx / 2, targetHeight - centre.y - sy / 2, sx, sy};
  // SDL turns clockwise about the rectangle's centre with y downwards, hence the minus sign: a =
  // 0, b = 1 gives -90. The angle follows the x axis, so any mirroring is left to a vertical flip;
  // a sideways mirror becomes that flip plus a half turn.
  const double angle = -std::atan2(m.b, m.a) * 180.0 / M_PI;
  const SDL_RendererFlip flip = m.a * m.d - m.b * m.c < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  if (!q.texture) {
    // SDL's rectangle fill cannot turn, so turned plain quads go out as triangles.
    if (angle != 0) return false;
    const Color4B c = q.color;
    SDL_SetRenderDrawBlendMode(device_->renderer, static_cast<SDL_BlendMode>(blendFor(q.blend)));
    SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(device_->renderer, &dst);
    return true;
  }
  SDL_Texture* t = sdlTexture(q.texture);
  if (!t) return true;
  // The texture holds only its stored area's pixels.
  const Rect& stored = q.texture->storedArea();
  SDL_Rect src{0, 0, static_cast<int>(stored.size.width), static_cast<int>(stored.size.height)};
  // The source is given in the whole picture's coordinates, so the stored area's origin is taken
  // off: a source at 14 with storage from 10 reads from pixel 4. An empty source means the whole
  // stored area.
  if (q.source.size.width > 0 && q.source.size.height > 0)
    src = {static_cast<int>(std::lround(q.source.minX() - stored.minX())),
           static_cast<int>(std::lround(q.source.minY() - stored.minY())),
           static_cast<int>(std::lround(q.source.size.width)), static_cast<int>(std::lround(q.source.size.height))};
  SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(blendFor(q.blend)));
  SDL_SetTextureScaleMode(t, q.texture->antiAliased() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
  SDL_SetTextureAlphaMod(t, q.color.a);
  SDL_RenderCopyExF(device_->renderer, t, &src, &dst, angle, nullptr, flip);
  return true;
}

void SdlRenderer::pushClip(const Rect& rect) {
  auto& clips = layers_.back().clips;
  // Clips only narrow: 0 to 100 followed by 50 to 150 leaves 50 to 100.
  clips.push_back(clips.empty() ? rect : clips.back().intersection(rect));
  applyClip();
}

void SdlRenderer::popClip() {
  auto& clips = layers_.back().clips;
  if (!clips.empty()) clips.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  const Layer& l = layers_.back();
  if (l.clips.empty()) {
    SDL_RenderSetClipRect(device_->renderer, nullptr);
    return;
  }
  const PixelBox box = pixelBoxOf(l.clips.back(), l.width, l.height);
  // SDL takes an empty clip as "no clip"; a one-pixel clip outside the target draws nothing.
  const SDL_Rect r = box.empty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{box.x, box.y, box.width, box.height};
  SDL_RenderSetClipRect(device_->renderer, &r);
}

void SdlRenderer::applyTarget() {
  SDL_SetRenderTarget(device_->renderer, layers_.back().sdl);
  // Changing SDL's target also changes the clip in force, so the layer's clip has to be applied
  // afterwards.
  applyClip();
}

RefPtr<Texture> SdlRenderer::createTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(device_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    log(LogPriority::Warn, "render", std::string("no render target: ") + SDL_GetError());
    return nullptr;
  }
  RefPtr<Texture> tex =
      Texture::createForBackend(width, height, std::make_unique<SdlTextureBackend>(t, device_), device_.get());
  // A new target's contents are undefined, so it is cleared to transparent; applyTarget() then
  // returns to the layer being drawn.
  SDL_SetRenderTarget(device_->renderer, t);
  SDL_RenderSetClipRect(device_->renderer, nullptr);
  SDL_SetRenderDrawColor(device_->renderer, 0, 0, 0, 0);
  SDL_RenderClear(device_->renderer);
  applyTarget();
  return tex;
}

// On false no layer was added, so popTarget() must be called only after true; otherwise it would
// close the enclosing target. The new layer starts unclipped.
bool SdlRenderer::pushTarget(Texture* target) {
  if (!target) return false;
  auto* b = static_cast<SdlTextureBackend*>(target->backend(device_.get()));
  if (!b || !b->texture) return false;
  layers_.push_back({RefPtr<Texture>(target), b->texture, target->pixelsWide(), target->pixelsHigh(), {}});
  applyTarget();
  return true;
}

void SdlRenderer::popTarget() {
  if (layers_.size() <= 1) return;
  layers_.pop_back();
  applyTarget();
}

void SdlRenderer::clear(Color4B c) {
  SDL_RenderSetClipRect(device_->renderer, nullptr);
  SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(device_->renderer);
  applyClip();
}

Image SdlRenderer::readPixels(Texture* target) {
  const float w = static_cast<float>(target ? target->pixelsWide() : width_);
  const float h = static_cast<float>(target ? target->pixelsHigh() : height_);
  return readPixelArea(target, {0, 0, w, h});
}

Image SdlRenderer::readPixelArea(Texture* target, const Rect& area) {
  SDL_Texture* t = nullptr;
  int w = width_, h = height_;
  if (target) {
    auto* b = static_cast<SdlTextureBackend*>(target->backend(device_.get()));
    if (!b || !b->texture) return {};
    t = b->texture;
    w = target->pixelsWide();
    h = target->pixelsHigh();
  }
  const PixelBox box = pixelBoxOf(area, w, h);
  if (box.empty()) return {};
  Image img(box.width, box.height);
  if (img.empty()) return img;
  SDL_SetRenderTarget(device_->renderer, t);
  SDL_RenderSetClipRect(device_->renderer, nullptr);
  const SDL_Rect r{box.x, box.y, box.width, box.height};
  const bool ok = SDL_RenderReadPixels(device_->renderer, &r, SDL_PIXELFORMAT_RGBA32, img.data(), box.width * 4) == 0;
  // The current layer is restored before the result is checked, so a failed read leaves drawing
  // undisturbed.
  applyTarget();
  if (!ok) return {};
  uint8_t* p = img.data();
  for (size_t i = 0; i < img.byteSize(); i += 4) {
    if (!target) {
      p[i + 3] = 255;  // the window is opaque
    } else if (p[i + 3] != 0 && p[i + 3] != 255) {
      const unsigned a = p[i + 3];
      // Targets hold premultiplied colour, so it is divided by alpha with rounding: 64 at alpha
      // 128 gives (16320 + 64) / 128 = 128. The cap catches colours above their alpha, and alpha 0
      // is skipped above, as it would divide by zero.
      for (int k = 0; k < 3; ++k) p[i + k] = static_cast<uint8_t>(std::min(255u, (p[i + k] * 255u + a / 2) / a));
    }
  }
  return img;
}

}  // namespace engine
