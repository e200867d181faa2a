#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer;

// A canvas of RGBA8 pixels, transparent until drawn on, shown as a node of its pixel size.
// Nodes drawn into it (drawNode, alone or between begin() and end()) are placed by their own
// transform, taken as canvas pixels (origin bottom-left), whether or not they are in a scene.
// Its pixels change only through drawNode and clear; it keeps the box they have touched (each
// drawn node's rectangle and its children's), so a save reads back only that much.
class RenderTexture : public Node {
 public:
  // `written` is false when the file could not be written (or the work after it failed); then
  // nothing is left at the path. `pixels` is what was saved, straight alpha, rows from the top.
  using SaveCallback =
      std::function<void(RenderTexture*, const std::string& fullPath, bool written, const Image& pixels)>;
  // Runs on the save's worker once the file is on disk, with its full path; false undoes the save.
  using AfterWrite = std::function<bool(const std::string& fullPath)>;

  // Null when the renderer cannot make a canvas of that size.
  static RefPtr<RenderTexture> create(int width, int height);

  void begin();
  void end();
  // Draws the node (and its children) into the canvas; between begin() and end(), or on its own.
  void drawNode(Node* node);
  void clear(Color4B color);
  // Queues a PNG save (with alpha, right side up) into the writable directory under `name`: the
  // pixels are read when the renderer next carries out its queued work (Renderer::renderNow, or
  // the end of the frame); encoding, writing and `afterWrite` run on a worker thread, and the
  // callback runs on the main thread with the full path once they are done (headless runs do all
  // of it at once, so scripts repeat exactly). The file is written as Files::writeFile writes
  // (whole or not at all, never through a link). A name that leads outside the writable directory
  // is refused (false).
  bool saveToFile(const std::string& name, SaveCallback callback, AfterWrite afterWrite = {});
  // Hands over the texture holding what was drawn, for a node to show, and goes on with a fresh
  // transparent one; null (and nothing changes) when the renderer cannot make another.
  RefPtr<Texture> detachTexture();
  // Makes the texture the next detachTexture goes on with, ahead of time, so that the hand-over
  // itself costs next to nothing in its frame.
  void reserveTexture();

  // The canvas as straight-alpha pixels, rows from the top.
  Image readPixels();
  Texture* texture() const { return texture_.get(); }

  void draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) override;
  std::string kind() const override { return "RenderTexture"; }

 protected:
  explicit RenderTexture(RefPtr<Texture> texture);

 private:
  // The box drawing has touched, in canvas pixels (y up); empty while the canvas is transparent.
  Rect drawn_;

  RefPtr<Texture> texture_;
  RefPtr<Texture> reserve_;
  int depth_ = 0;
};

}  // namespace engine
