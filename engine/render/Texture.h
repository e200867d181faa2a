#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class ImageLoader;

// A picture the renderer can draw. A texture made from an image keeps its pixels until a
// renderer first draws it, so textures can be made (and measured) before any renderer exists.
// Render targets are made by the renderer and hold colours premultiplied by alpha.
class Texture : public Ref {
 public:
  // What a renderer keeps for a texture it has uploaded.
  class Backend {
   public:
    virtual ~Backend() = default;
  };

  // Null for an empty image.
  static RefPtr<Texture> create(Image image);
  // create() that keeps only the pixels of the image's inked part: a big, mostly empty picture
  // then costs what its ink covers, to hold and to upload.
  static RefPtr<Texture> createInkOnly(Image image);
  // A texture of a known size whose pixels are decoded when first asked for (the renderer's
  // upload), so a picture that is never drawn never holds them. `decode` runs once, on the thread
  // that asks or on a worker (decodeAhead), so it must not touch what the main thread uses. An
  // image of another size from it leaves the texture blank and calls `broken`, on the thread that
  // asks. Null for an empty size.
  static RefPtr<Texture> createDeferred(int width, int height, std::function<Image()> decode,
                                        std::function<void()> broken = nullptr);
  // A texture whose pixels live in a renderer (render targets).
  static RefPtr<Texture> createForBackend(int width, int height, std::unique_ptr<Backend> backend, const void* owner);
  ~Texture() override;

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  // Scene units equal window pixels.
  Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Linear (smooth) filtering when on, nearest when off. On by default.
  void setAntiAliased(bool on) { antiAliased_ = on; }
  bool antiAliased() const { return antiAliased_; }
  bool premultiplied() const { return premultiplied_; }
  // Made from an image known to be opaque throughout.
  bool opaque() const { return opaque_; }
  // The part of the texture (origin top-left) outside which every pixel is transparent: all of
  // it unless the pixels it was made from said otherwise (deferred pixels say so once decoded).
  // Empty for a wholly transparent or blank picture.
  const Rect& inkArea() const { return ink_; }
  // The part of the texture whose pixels it holds and uploads (origin top-left): all of it, or
  // for createInkOnly() its inked part. Every pixel outside is transparent.
  const Rect& storedArea() const { return stored_; }
  // The texture cache's key, used as the picture name in tree listings.
  const std::string& key() const { return key_; }
  void setKey(std::string key) { key_ = std::move(key); }

  // Renderer side: the backend of the renderer `owner`, or null when it has not uploaded yet.
  Backend* backend(const void* owner) const { return owner == owner_ ? backend_.get() : nullptr; }
  // The pixels still waiting for an upload (empty once uploaded), decoded now if they were deferred.
  const Image& pendingPixels() const;
  // Starts decoding deferred pixels on one of `loader`'s workers, so that the first draw finds
  // them ready (or waits for the rest). Nothing happens for pixels that are there or on their way.
  void decodeAhead(ImageLoader& loader);
  // Takes the uploaded copy; the pixels are dropped.
  void attachBackend(std::unique_ptr<Backend> backend, const void* owner);

 private:
  Texture(int width, int height);
  Image takeDecoded() const;
  int width_;
  int height_;
  bool antiAliased_ = true;
  bool premultiplied_ = false;
  // Known only once deferred pixels are decoded.
  mutable bool opaque_ = false;
  mutable Rect ink_;
  Rect stored_;
  std::string key_;
  mutable Image pixels_;
  // Shared with a worker that decodes ahead, whose result arrives through `ahead_`.
  mutable std::shared_ptr<const std::function<Image()>> decode_;
  mutable std::function<void()> broken_;
  mutable std::future<Image> ahead_;
  std::unique_ptr<Backend> backend_;
  const void* owner_ = nullptr;
};

}  // namespace engine
