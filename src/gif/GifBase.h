#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "gif/Bitmap.h"

class Movie;

// An animated GIF as a sprite of the scene that animates itself on every frame.
class GifBase : public engine::Sprite {
 public:
  ~GifBase() override;

  // The per-frame step: a frame longer than a second (the app coming back from the background,
  // say) leaves the animation where it was.
  void update(float dt) override;

  virtual void updateGif(unsigned int ms) = 0;
  // The texture of a bitmap under this sprite's key for the frame; with useCache, one the texture
  // cache already holds under that key is taken as it is.
  virtual engine::Texture* createTexture(Bitmap* bm, int index, bool useCache);
  virtual std::string getGifFrameName(int index);

  // Names ending in ".gif" or ".Gif" (only those capitalisations) pass.
  static bool hasGifExtension(const char* path);
  // The one texture key of an instant sprite, whatever frame it shows.
  static std::string instantFrameName(const std::string& name, uint32_t serial);
  // The texture and sprite-frame key of one frame of a cached sprite, shared by every sprite of
  // the same GIF.
  static std::string cachedFrameName(const std::string& name, int index);

 protected:
  GifBase() = default;
  bool initWithTexture(engine::Texture* texture);
  bool initWithSpriteFrame(engine::SpriteFrame* frame);
  // The instant sprites once their movie is decoded: still for one frame, animated for more,
  // showing frame 0 either way.
  bool startInstant(Movie& movie, int frames);
  // Follows the movie's time line, replacing the texture only when the frame changes.
  void stepInstant(Movie& movie, unsigned int ms);
  // Takes the next serial from an instant class's counter; 0xFFFFFFFF is never handed out.
  static uint32_t takeSerial(uint32_t& counter);
  // The sprite-frame cache's frame of the key, or one made now over the frame's texture.
  engine::SpriteFrame* cachedSpriteFrame(Bitmap* bm, int index);

  std::string name;
};
