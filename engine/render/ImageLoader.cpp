#include "engine/render/ImageLoader.h"

#include <SDL.h>

#include <exception>

namespace engine {

ImageLoader::ImageLoader(unsigned threads) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { run(); });
}

ImageLoader::~ImageLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void ImageLoader::submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ImageLoader::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (const std::exception&) {
      // A job that throws ends alone; the thread goes on with the next.
    }
  }
  // SDL keeps an error buffer per thread that decoded with it; threads it did not start must free it.
  SDL_TLSCleanup();
}

}  // namespace engine
