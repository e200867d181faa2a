/*
 * Keeps textures by name and fills the map along two paths. loadAt() reads the file on the calling
 * thread and stores a deferred or decoded texture; request() hands the decoding to a worker and
 * comes back through the main-thread queue to complete(), which stores the result and answers the
 * waiting callbacks. The maps have no lock, so workers only read files and build textures. Work
 * that may outlive the cache checks alive_ before it uses the cache.
 */
#include "engine/render/TextureCache.h"

#include <sys/stat.h>

#include <future>
#include <optional>
#include <utility>

#include "engine/base/EventLog.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageLoader.h"

namespace engine {

namespace {

// What a worker hands back: a null texture when the file was missing or not a picture, and the
// file's stamp for the cache entry.
struct Decoded {
  RefPtr<Texture> texture;
  int64_t stamp = 0;
};

// A picture decoded from its file's bytes; null when they are not a picture. At full size it is
// handed on as decoded, never copied. Shrunk (factor 2 or more), it is a thumbnail of a big,
// mostly empty drawing and keeps only the pixels around its ink. Made on whichever thread decodes,
// so a worker also does the measuring and cutting.
RefPtr<Texture> textureFrom(const std::string& bytes, int factor) {
  Image image = Image::decode(bytes);
  if (factor < 2) return Texture::create(std::move(image));
  return Texture::createInkOnly(image.shrunk(factor));
}

}  // namespace

// hardware_concurrency() may give 0 when the count is unknown; the clamp turns 0 or 1 into 2
// workers and 16 into 4.
TextureCache::TextureCache(Files& files, MainThreadQueue& mainQueue, EventLog& events, bool completeEachFrame)
    : files_(files),
      mainQueue_(mainQueue),
      events_(events),
      completeEachFrame_(completeEachFrame),
      alive_(std::make_shared<bool>(true)),
      loader_(std::make_unique<ImageLoader>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u))) {}

TextureCache::~TextureCache() {
  *alive_ = false;
  // Reset while the other members still exist, because decode tasks reach files_ through `this`.
  // The flag is lowered before that, so queued reports turn back.
  loader_.reset();
}

// 0 means "don't check": the file lies outside the writable directory or can't be examined.
// Otherwise the size is mixed into the time, so 10 bytes modified at 5 s and 7 ns give 5000000007
// + 20 = 5000000027.
int64_t TextureCache::stampOf(const std::string& path) const {
  const std::string& dir = files_.writablePath();
  if (path.compare(0, dir.size(), dir) != 0) return 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec +
         (static_cast<int64_t>(st.st_size) << 1);
}

void TextureCache::reportMissing(const std::string& name) {
  if (reported_.insert(name).second) events_.add("missing picture " + name);
}

Texture* TextureCache::insert(const std::string& name, Image image, int64_t stamp, bool releasable) {
  return insert(name, Texture::create(std::move(image)), stamp, releasable);
}

Texture* TextureCache::insert(const std::string& name, RefPtr<Texture> t, int64_t stamp, bool releasable) {
  // A failed picture leaves an existing entry under the name as it was.
  if (!t) return nullptr;
  t->setKey(name);
  Entry& e = textures_[name];
  e.texture = t;
  e.stamp = stamp;
  e.releasable = releasable;
  return t.get();
}

Texture* TextureCache::load(const std::string& name) {
  return loadAt(name, 1, true);
}

Texture* TextureCache::loadAt(const std::string& name, int factor, bool deferred) {
  const std::string key = shrunkKey(name, factor);
  const std::string path = files_.fullPath(name);
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    // A cached picture also stays in use when its file can no longer be found; only a differing
    // stamp leads to a new read.
    if (it->second.stamp == 0 || path.empty() || stampOf(path) == it->second.stamp) return it->second.texture.get();
  }
  if (path.empty()) {
    reportMissing(name);
    return nullptr;
  }
  std::optional<std::string> bytes = files_.readAll(path);
  // Shrinking needs the pixels at once, so only full-size pictures are deferred. When the bytes
  // are no PNG, they are still intact for textureFrom() below.
  if (deferred && factor < 2 && bytes)
    if (RefPtr<Texture> t = deferredTexture(name, *bytes)) return insert(key, t, stampOf(path), true);
  RefPtr<Texture> texture = bytes ? textureFrom(*bytes, factor) : nullptr;
  if (!texture) {
    reportMissing(name);
    return nullptr;
  }
  return insert(key, texture, stampOf(path), true);
}

RefPtr<Texture> TextureCache::deferredTexture(const std::string& name, std::string& bytes) {
  const Size size = Image::pngSize(bytes);
  if (size.width <= 0) return nullptr;
  const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
  std::weak_ptr<bool> alive = alive_;
  // The decode function owns the compressed bytes and nothing of the cache, so it can run on a
  // worker. The texture may outlive the cache, hence the check before reporting.
  return Texture::createDeferred(
      width, height, [png = std::make_shared<const std::string>(std::move(bytes))] { return Image::decode(*png); },
      [name, alive, this] {
        auto live = alive.lock();
        if (live && *live) reportMissing(name);
      });
}

void TextureCache::decodeAhead(Texture* texture) {
  if (texture && !completeEachFrame_) texture->decodeAhead(*loader_);
}

Texture* TextureCache::preload(const std::string& name) {
  Texture* t = loadAt(name, 1, false);
  // Also pins a picture that an earlier load() had cached as releasable. At factor 1 the key is
  // the plain name.
  if (t) textures_[name].releasable = false;
  return t;
}

void TextureCache::loadAsync(const std::string& name, LoadCallback callback) {
  request(name, 1, std::move(callback));
}

std::string TextureCache::shrunkKey(const std::string& name, int factor) {
  // "a.png" at factor 4 becomes "a.png@1/4"; below 2 it shares the full-size entry.
  return factor < 2 ? name : name + "@1/" + std::to_string(factor);
}

void TextureCache::loadShrunkAsync(const std::string& name, int factor, LoadCallback callback) {
  request(name, std::max(1, factor), std::move(callback));
}

Texture* TextureCache::loadShrunk(const std::string& name, int factor) {
  return loadAt(name, std::max(1, factor), false);
}

void TextureCache::request(const std::string& name, int factor, LoadCallback callback) {
  const std::string key = shrunkKey(name, factor);
  if (Texture* t = find(key)) {
    if (callback) callback(t);
    return;
  }
  auto& waiting = pending_[key];
  waiting.push_back(std::move(callback));
  // The first request for a key starts the decode and later ones just join the list: three
  // requests give one decode and three reports. Empty callbacks are queued too, since the list's
  // length tells who is first.
  if (waiting.size() > 1) return;

  Files& files = files_;
  auto decode = [&files, name, factor, this]() {
    Decoded d;
    const std::string path = files.fullPath(name);
    if (path.empty()) return d;
    if (std::optional<std::string> bytes = files.readAll(path)) d.texture = textureFrom(*bytes, factor);
    d.stamp = stampOf(path);
    return d;
  };
  // Shrunk pictures are for one screen's use; preloads stay.
  const bool releasable = factor > 1;
  std::weak_ptr<bool> alive = alive_;
  if (completeEachFrame_) {
    auto promise = std::make_shared<std::promise<Decoded>>();
    std::shared_future<Decoded> result = promise->get_future().share();
    loader_->submit([promise, decode] { promise->set_value(decode()); });
    // Posted at once rather than after the decode, so reports keep the order of the requests;
    // get() makes the main thread wait for the worker.
    mainQueue_.post([alive, result, name, key, releasable, this] {
      auto a = alive.lock();
      if (!a || !*a) return;
      Decoded d;
      // A task dropped before it ran breaks its promise; the request then ends with a null
      // texture.
      try {
        d = result.get();
      } catch (const std::future_error&) {
      }
      complete(name, key, std::move(d.texture), d.stamp, releasable);
    });
    return;
  }
  loader_->submit([alive, decode, name, key, releasable, this] {
    auto d = std::make_shared<Decoded>(decode());
    // Checked here before the queue is used, and again on the main thread, as the cache may go
    // between posting and running.
    auto a = alive.lock();
    if (!a || !*a) return;
    mainQueue_.post([alive, d, name, key, releasable, this] {
      auto live = alive.lock();
      if (live && *live) complete(name, key, std::move(d->texture), d->stamp, releasable);
    });
  });
}

void TextureCache::complete(const std::string& name, const std::string& key, RefPtr<Texture> decoded, int64_t stamp,
                            bool releasable) {
  // A picture cached under the key during the decode wins over the decoded one. The reference held
  // here keeps the texture alive even if a callback removes it from the cache.
  RefPtr<Texture> texture(find(key));
  if (!texture && decoded) texture = insert(key, std::move(decoded), stamp, releasable);
  if (!texture) reportMissing(name);
  auto it = pending_.find(key);
  if (it == pending_.end()) return;
  std::vector<LoadCallback> callbacks = std::move(it->second);
  // Erased before the callbacks run, so one that asks for the same key again starts a new request
  // instead of changing the list being walked.
  pending_.erase(it);
  for (auto& cb : callbacks)
    if (cb) cb(texture.get());
}

Texture* TextureCache::find(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.texture.get();
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
  // Stamp 0 keeps the picture from being compared with any file.
  return insert(key, std::move(image), 0, false);
}

void TextureCache::remove(const std::string& key) {
  textures_.erase(key);
}

void TextureCache::remove(const Texture* texture) {
  std::erase_if(textures_, [&](const auto& kv) { return kv.second.texture.get() == texture; });
}

void TextureCache::removeAll() {
  // Requests under way are unaffected and still store their pictures when they complete.
  textures_.clear();
}

size_t TextureCache::releaseUnused() {
  // A count of 1 is the cache's own reference.
  return std::erase_if(textures_,
                       [](const auto& kv) { return kv.second.releasable && kv.second.texture->referenceCount() == 1; });
}

size_t TextureCache::byteSize() const {
  size_t bytes = 0;
  for (const auto& [name, e] : textures_) {
    // Counts the stored part: 100x50 stored pixels make 20000 bytes, however large the whole
    // picture is.
    const Size held = e.texture->storedArea().size;
    bytes += static_cast<size_t>(held.width) * static_cast<size_t>(held.height) * 4;
  }
  return bytes;
}

}  // namespace engine
