#pragma once

#include <jni.h>

#include "engine/platform/HostBridge.h"

namespace engine {

// The host bridge of an Android build: lookups and calls through JNI on the given Java VM.
// A lookup that fails (no such class, method or signature) clears the pending Java exception and
// gives nothing; so does a call that throws. The VM must outlive the bridge and everything it
// handed out. Use it on a thread attached to the VM (the host's main thread); on any other,
// every lookup fails.
class JniHostBridge final : public HostBridge {
 public:
  explicit JniHostBridge(JavaVM* vm, std::string activityClass = defaultActivityClass);

  std::optional<HostMethod> findStaticMethod(const std::string& className, const std::string& name,
                                             const std::string& signature) override;
  std::optional<HostMethod> findMethod(const std::string& className, const std::string& name,
                                       const std::string& signature) override;
  HostObject callStaticObjectMethod(const HostMethod& method) override;
  bool callVoidMethod(const HostObject& target, const HostMethod& method, bool value) override;

  // The Java object behind a HostObject this bridge handed out (a global reference it owns);
  // null for any other.
  jobject javaObject(const HostObject& object) const;

 private:
  JNIEnv* env() const;
  std::optional<HostMethod> find(const std::string& className, const std::string& name, const std::string& signature,
                                 bool isStatic);
  JavaVM* vm_;
};

}  // namespace engine
