/*
 * Opens each font face once and hands out shared references, while the pool keeps only weak ones.
 */
#include "engine/render/sdl/FacePool.h"

#include <SDL_ttf.h>

namespace engine {

FacePool::Face::Face(TTF_Font* font, int points, std::shared_ptr<FacePool> pool)
    : font_(font), points_(points), pool_(std::move(pool)) {}

FacePool::Face::~Face() {
  // Runs before pool_ is released, so the font closes before TTF_Quit() can.
  TTF_CloseFont(font_);
}

TTF_Font* FacePool::Face::at(int points) {
  // If resizing fails, points_ keeps the old size and the next call tries again.
  if (points != points_ && TTF_SetFontSize(font_, points) == 0) points_ = points;
  return font_;
}

FacePool::FacePool() : ok_(TTF_Init() == 0) {}

FacePool::~FacePool() {
  if (ok_) TTF_Quit();
}

std::shared_ptr<FacePool::Face> FacePool::open(const FontFace& face, int points) {
  if (!ok_ || face.file.empty()) return nullptr;
  std::weak_ptr<Face>& slot = open_[{face.file, face.index}];
  if (std::shared_ptr<Face> held = slot.lock()) return held;
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), points, face.index);
  if (!font) return nullptr;
  auto opened = std::make_shared<Face>(font, points, shared_from_this());
  slot = opened;
  return opened;
}

}  // namespace engine
