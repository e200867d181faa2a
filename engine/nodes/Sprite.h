#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, or a rectangle of one, as a node. Its content size is the size of the rectangle it
// shows. A sprite whose picture is missing is still a node, of size 0, that draws nothing.
class Sprite : public Node {
 public:
  // With no picture.
  static RefPtr<Sprite> create();
  // Loads through the texture cache (an asset name, or an absolute path).
  static RefPtr<Sprite> create(const std::string& file);
  // A rectangle of the picture in its pixels, measured from its top-left corner.
  static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
  // Takes what the texture cache holds under the name, without loading.
  static RefPtr<Sprite> createFromCache(const std::string& name);
  static RefPtr<Sprite> createWithTexture(Texture* texture);
  static RefPtr<Sprite> createWithTexture(Texture* texture, const Rect& rect);
  static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);

  // A new picture by name: the rectangle becomes the whole new picture.
  void setTexture(const std::string& file);
  // Another texture: the rectangle stays (a sprite that had none takes the whole texture).
  void setTexture(Texture* texture);
  Texture* texture() const { return texture_.get(); }
  void setTextureRect(const Rect& rect);
  const Rect& textureRect() const { return rect_; }
  void setSpriteFrame(SpriteFrame* frame);
  // The frame shown now (a new frame object each call, sharing the texture).
  RefPtr<SpriteFrame> spriteFrame() const;
  // Smooth filtering of the texture when on (the default), nearest when off.
  void setAntiAliased(bool on);
  const std::string& pictureName() const { return picture_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWindow, uint8_t opacity) override;
  void prepareToShow() override;
  std::string kind() const override { return "Sprite"; }
  std::string describe() const override;

 protected:
  Sprite();
  void show(Texture* texture, const Rect& rect, std::string picture);

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  std::string picture_;
};

}  // namespace engine
