#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class EventLog;
class HostBridge;

// A method of a host class, found by HostBridge's lookups. Only the bridge that found it can
// call it.
struct HostMethod {
  std::string className;
  std::string name;
  std::string signature;  // JNI form, e.g. "(Z)V"
  bool isStatic = false;
  const HostBridge* owner = nullptr;
  std::shared_ptr<void> native;  // the backend's own handle
};

// An object handed out by the host (under JNI a global reference); empty when there is none.
class HostObject {
 public:
  HostObject() = default;
  HostObject(const HostBridge* owner, std::shared_ptr<void> native) : owner_(owner), native_(std::move(native)) {}
  explicit operator bool() const { return native_ != nullptr; }
  const HostBridge* owner() const { return owner_; }
  void* native() const { return native_.get(); }

 private:
  const HostBridge* owner_ = nullptr;
  std::shared_ptr<void> native_;
};

// Calls into the program that hosts the app (the Android activity): find a class's static or
// instance method by name and JNI signature, then call it with the argument types the app uses.
// A lookup that fails gives nothing and a call that cannot be made gives an empty result or
// false; the app goes on either way. Main thread only.
class HostBridge {
 public:
  static constexpr const char* defaultActivityClass = "com/vantrel/tintaroo/AppActivity";

  explicit HostBridge(std::string activityClass = defaultActivityClass) : activityClass_(std::move(activityClass)) {}
  virtual ~HostBridge() = default;
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // The host's activity class, in JNI form ("com/vantrel/tintaroo/AppActivity").
  const std::string& activityClass() const { return activityClass_; }

  virtual std::optional<HostMethod> findStaticMethod(const std::string& className, const std::string& name,
                                                     const std::string& signature) = 0;
  virtual std::optional<HostMethod> findMethod(const std::string& className, const std::string& name,
                                               const std::string& signature) = 0;
  // A static method that takes nothing and returns an object ("()L...;").
  virtual HostObject callStaticObjectMethod(const HostMethod& method) = 0;
  // An instance method that takes one boolean and returns nothing ("(Z)V"), called on `target`.
  virtual bool callVoidMethod(const HostObject& target, const HostMethod& method, bool value) = 0;

 protected:
  // Whether `method` is this bridge's own and has the shape of the call made with it; calling a
  // method with arguments of other types than its signature names is never attempted.
  bool fitsStaticObjectCall(const HostMethod& method) const;
  bool fitsVoidBoolCall(const HostObject& target, const HostMethod& method) const;

 private:
  std::string activityClass_;
};

// With no host (--no-host): every lookup fails.
class NoHostBridge final : public HostBridge {
 public:
  using HostBridge::HostBridge;
  std::optional<HostMethod> findStaticMethod(const std::string&, const std::string&, const std::string&) override;
  std::optional<HostMethod> findMethod(const std::string&, const std::string&, const std::string&) override;
  HostObject callStaticObjectMethod(const HostMethod&) override;
  bool callVoidMethod(const HostObject&, const HostMethod&, bool) override;
};

// The desktop's stand-in host: every lookup succeeds and every call is the event line
// "host METHOD ARG" ("host rtnActivity ", "host isUserAgreeYszc true").
class RecordingHostBridge final : public HostBridge {
 public:
  explicit RecordingHostBridge(EventLog& events, std::string activityClass = defaultActivityClass);
  std::optional<HostMethod> findStaticMethod(const std::string& className, const std::string& name,
                                             const std::string& signature) override;
  std::optional<HostMethod> findMethod(const std::string& className, const std::string& name,
                                       const std::string& signature) override;
  HostObject callStaticObjectMethod(const HostMethod& method) override;
  bool callVoidMethod(const HostObject& target, const HostMethod& method, bool value) override;

 private:
  HostMethod found(const std::string& className, const std::string& name, const std::string& signature,
                   bool isStatic) const;
  EventLog& events_;
};

}  // namespace engine
