#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode {
  Alpha,          // straight alpha: pictures, text
  Premultiplied,  // colours already multiplied by alpha: render targets
  Opaque,         // replaces what is below
};

// One corner of a triangle: a position in window coordinates (origin bottom-left, y up), a
// texture coordinate in [0, 1] from the picture's top-left, and a colour that multiplies it.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;
};

// A picture (or a plain colour when texture is null) drawn onto a rectangle of node space under
// a transform to the window.
struct Quad {
  Texture* texture = nullptr;
  // In the texture's pixels, origin top-left; an empty rect means the whole texture.
  Rect source;
  // In node space, y up.
  Rect dest;
  AffineTransform toWindow;
  Color4B color;
  BlendMode blend = BlendMode::Alpha;
};

// An area widened to whole pixels and cut to a target's size; x and y count from the top-left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};
// `area` is in a target's coordinates (origin bottom-left, y up).
PixelBox pixelBoxOf(const Rect& area, int targetWidth, int targetHeight);
// Copies the box of `src` into `dst` with its top-left at (x, y), pixels as they are; the box
// must lie inside both.
void copyBox(const Image& src, const PixelBox& box, Image& dst, int x, int y);

// Draws the frame. Coordinates handed in are window pixels with the origin at the bottom-left and
// y up; while a render target is pushed they are the target's pixels, likewise. Main thread only.
class Renderer {
 public:
  virtual ~Renderer();

  // "opengl", "software", ...
  virtual std::string backendName() const = 0;
  virtual Size frameSize() const = 0;
  // The largest side of a texture this renderer takes, in pixels; 0 when it sets no limit.
  virtual int maxTextureSize() const { return 0; }

  // The frame: begin clears the window to `clear`; end shows it (in a window) and runs the work
  // queued for after drawing.
  virtual void beginFrame(Color4B clear) = 0;
  virtual void endFrame() = 0;

  // Triangles, three vertices each. A texture that is drawn for the first time is uploaded here.
  virtual void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, BlendMode blend) = 0;
  // A quad that falls wholly outside the current target or clip costs nothing: it is counted and
  // dropped before it reaches the backend (submitQuad).
  void drawQuad(const Quad& quad);

  // Clipping in the current target's coordinates; nested clips intersect.
  virtual void pushClip(const Rect& rect) = 0;
  virtual void popClip() = 0;

  // Render targets: RGBA8 canvases, transparent when made. Drawing goes to the most recently
  // pushed one until it is popped. Null when the backend cannot make one.
  virtual RefPtr<Texture> createTarget(int width, int height) = 0;
  virtual bool pushTarget(Texture* target) = 0;
  virtual void popTarget() = 0;
  // Fills the current target (or the frame) with a colour, ignoring clips.
  virtual void clear(Color4B color) = 0;
  // The pixels of a target (or of the frame for null), rows from the top, straight alpha.
  virtual Image readPixels(Texture* target) = 0;
  // The pixels of one area of a target (or of the frame), as pixelBoxOf cuts it: rows from the
  // top, straight alpha; empty when nothing of the area lies on it. Reading a small area back
  // costs far less than the whole.
  virtual Image readPixelArea(Texture* target, const Rect& area);

  // Work that needs the drawing queued so far to be done (a canvas save); it runs at the end of
  // the frame, or at once in renderNow().
  void enqueue(std::function<void()> work);
  void renderNow();
  bool hasQueuedWork() const { return !queued_.empty(); }

  // What drawQuad did since the counters were last reset.
  struct QuadCounts {
    size_t submitted = 0;
    size_t culled = 0;
  };
  const QuadCounts& quadCounts() const { return counts_; }
  void resetQuadCounts() { counts_ = {}; }

 protected:
  // Two triangles by default; a backend may take a faster or more exact road.
  virtual void submitQuad(const Quad& quad);
  // Where drawing can land now: the current target's area cut by its clip, in its coordinates.
  virtual Rect visibleArea() const { return {0, 0, frameSize().width, frameSize().height}; }

  // Carries out the drawing the backend has batched.
  virtual void flush() = 0;

 private:
  std::vector<std::function<void()>> queued_;
  QuadCounts counts_;
};

}  // namespace engine
