#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, in the texture's pixels measured from its top-left corner.
class SpriteFrame : public Ref {
 public:
  // Null without a texture. An empty rect means the whole texture; a rect reaching past the
  // texture is cut to it.
  static RefPtr<SpriteFrame> create(Texture* texture, const Rect& rect, std::string name = {});

  Texture* texture() const { return texture_.get(); }
  const Rect& rect() const { return rect_; }
  Size size() const { return rect_.size; }
  // The picture name shown in tree listings (the file, or the texture's key).
  const std::string& name() const { return name_; }

 private:
  SpriteFrame(Texture* texture, const Rect& rect, std::string name);
  RefPtr<Texture> texture_;
  Rect rect_;
  std::string name_;
};

}  // namespace engine
