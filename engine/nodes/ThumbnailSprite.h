#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace engine {

// A large picture shown small: it keeps the picture's full size as its content size from the
// start (read from the PNG header), but is read only when it is first drawn (decoded on a worker
// in real runs) and shrunk by `factor`, so a long list of them costs only what is in view. Until then it draws
// nothing. A file that is not a readable PNG gives an empty sprite, as Sprite::create does.
class ThumbnailSprite : public Sprite {
 public:
  static RefPtr<ThumbnailSprite> create(const std::string& path, int factor);

  void visit(Renderer& renderer, const AffineTransform& parentToWindow, uint8_t parentOpacity) override;
  void prepareToShow() override;
  bool isRequested() const { return requested_; }

 protected:
  ThumbnailSprite(std::string path, int factor);

 private:
  void request();
  void showShrunk(Texture* texture);

  std::string path_;
  int factor_;
  Size fullSize_;
  bool requested_ = false;
};

}  // namespace engine
