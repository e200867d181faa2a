#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// Intrusive reference count shared by every engine object. Objects start with a count of zero:
// the first RefPtr that takes them owns them. A WeakRef tells whether the object still lives, so a
// callback can capture a handle that knows when its node is gone.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++count_; }
  void release();
  int referenceCount() const { return count_; }

  // The shared "is it alive" cell; created on first use.
  const std::shared_ptr<Ref*>& lifeCell();

 private:
  std::atomic<int> count_{0};
  std::shared_ptr<Ref*> life_;
};

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() {
    if (T* p = std::exchange(p_, nullptr)) p->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// A non-owning handle that turns null once its object is destroyed. Main thread only.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* p) {
    if (p) cell_ = static_cast<Ref*>(p)->lifeCell();
  }
  T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<Ref*> cell_;
};

}  // namespace engine
