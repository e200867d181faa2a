#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class EventLog;
class Files;
class ImageLoader;
class MainThreadQueue;

// Pictures by name. The key is the name exactly as the caller gives it (an asset name or an
// absolute path), so a lookup finds what a load of the same name stored.
class TextureCache {
 public:
  using LoadCallback = std::function<void(Texture*)>;

  // With completeEachFrame (headless runs) every asynchronous load queued before a frame reports in
  // that frame, so runs on the virtual clock repeat exactly; otherwise a load reports in the first
  // frame after its decode is done.
  TextureCache(Files& files, MainThreadQueue& mainQueue, EventLog& events, bool completeEachFrame);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Pictures loaded with load() stay while a node uses them and go at the next releaseUnused();
  // pictures preloaded with loadAsync() or added with addImage() stay until they are removed.
  // The cached texture, or the picture loaded now; null (and one "missing picture NAME" event) when
  // it cannot be read or decoded. A saved file in the writable directory that changed on disk since
  // it was cached is loaded again. A PNG's pixels are decoded when it is first drawn; one that
  // proves broken then draws nothing and is reported missing.
  Texture* load(const std::string& name);
  // load() for a picture that screens will take from the cache by name: it stays until removed.
  Texture* preload(const std::string& name);
  // Decodes on a worker thread and reports on the main thread: once per request, with null when
  // the picture cannot be had. A picture already cached reports before this returns.
  void loadAsync(const std::string& name, LoadCallback callback);
  // loadAsync() of a picture shrunk by an integer factor (Image::shrunk) on the worker, cached
  // under "NAME@1/FACTOR"; like load()'s pictures it goes once nothing shows it.
  void loadShrunkAsync(const std::string& name, int factor, LoadCallback callback);
  static std::string shrunkKey(const std::string& name, int factor);
  // The same, decoded now; null (and one missing-picture event) when it cannot be had.
  Texture* loadShrunk(const std::string& name, int factor);
  // For a picture that would decode at its first draw and is about to be shown: starts decoding it
  // on a worker now (Texture::decodeAhead). Headless runs draw few frames and keep decoding at the
  // draw.
  void decodeAhead(Texture* texture);
  // Without loading; null when absent.
  Texture* find(const std::string& key) const;
  // Replaces whatever is cached under the key.
  Texture* addImage(Image image, const std::string& key);
  void remove(const std::string& key);
  void remove(const Texture* texture);
  void removeAll();
  // Lets go of the loaded pictures that nothing but the cache holds; gives how many went.
  size_t releaseUnused();
  size_t size() const { return textures_.size(); }
  // The pixel bytes every cached picture holds (four a pixel), uploaded or not.
  size_t byteSize() const;
  // Asynchronous requests not reported yet.
  size_t pendingLoads() const { return pending_.size(); }

  // One "missing picture NAME" event per name.
  void reportMissing(const std::string& name);

 private:
  struct Entry {
    RefPtr<Texture> texture;
    // Files in the writable directory are checked for changes; stamp of the file when cached.
    int64_t stamp = 0;
    bool releasable = false;
  };
  Texture* insert(const std::string& name, Image image, int64_t stamp, bool releasable);
  Texture* insert(const std::string& name, RefPtr<Texture> texture, int64_t stamp, bool releasable);
  // load() at full size (factor 1) or shrunk, cached under shrunkKey(). A deferred full-size PNG is
  // decoded when it is first drawn, so the pictures a screen makes but never shows hold no pixels.
  Texture* loadAt(const std::string& name, int factor, bool deferred);
  // A texture of the PNG's size that decodes the bytes (taken from `bytes`) when first drawn and
  // reports the picture missing then if they do not decode; null, leaving `bytes` as they were, when
  // they do not start as a PNG.
  RefPtr<Texture> deferredTexture(const std::string& name, std::string& bytes);
  void request(const std::string& name, int factor, LoadCallback callback);
  void complete(const std::string& name, const std::string& key, RefPtr<Texture> decoded, int64_t stamp,
                bool releasable);
  int64_t stampOf(const std::string& path) const;

  Files& files_;
  MainThreadQueue& mainQueue_;
  EventLog& events_;
  bool completeEachFrame_;
  std::map<std::string, Entry> textures_;
  std::map<std::string, std::vector<LoadCallback>> pending_;
  std::set<std::string> reported_;
  std::shared_ptr<bool> alive_;
  std::unique_ptr<ImageLoader> loader_;
};

}  // namespace engine
