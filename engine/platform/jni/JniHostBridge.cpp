/*
 * Finds Java classes and methods through JNI, keeps them alive with global references and calls
 * them. A lookup packs the class and method id into a JniMethod that the returned HostMethod
 * shares; a call casts that pointer back, runs the method and wraps an object result in a
 * GlobalRef shared by the returned HostObject. Lookups and calls first fetch the JNIEnv of the
 * current thread and give up without one. They check threw() after the Java side has run, because
 * most JNI functions must not be called while an exception is pending.
 */
#include "engine/platform/jni/JniHostBridge.h"

namespace engine {

namespace {

// Null on a thread the VM does not know: the bridge never attaches one, since a thread that
// ends while attached leaves the VM waiting for it.
JNIEnv* envFor(JavaVM* vm) {
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

// A global reference, deleted with its owner.
struct GlobalRef {
  GlobalRef(JavaVM* vm, JNIEnv* env, jobject local) : vm(vm), ref(env->NewGlobalRef(local)) {}
  ~GlobalRef() {
    // A null ref means NewGlobalRef failed. The last owner has to go on an attached thread:
    // without an env there is no way to delete the reference.
    if (JNIEnv* env = ref ? envFor(vm) : nullptr) env->DeleteGlobalRef(ref);
  }
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  JavaVM* vm;
  jobject ref;
};

// A jmethodID is valid only while its class stays loaded, so the id travels with a global
// reference to that class.
struct JniMethod {
  JniMethod(JavaVM* vm, JNIEnv* env, jclass owner, jmethodID id) : owningClass(vm, env, owner), id(id) {}
  GlobalRef owningClass;
  jmethodID id;
};

// Whatever the host threw is dropped here, so the next JNI call starts clean.
bool threw(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string activityClass) : HostBridge(std::move(activityClass)), vm_(vm) {}

JNIEnv* JniHostBridge::env() const {
  return vm_ ? envFor(vm_) : nullptr;
}

std::optional<HostMethod> JniHostBridge::find(const std::string& className, const std::string& name,
                                              const std::string& signature, bool isStatic) {
  JNIEnv* env = this->env();
  if (!env) return std::nullopt;
  // FindClass wants slashes in the name, as in java/lang/String.
  jclass found = env->FindClass(className.c_str());
  if (threw(env) || !found) return std::nullopt;
  jmethodID id = isStatic ? env->GetStaticMethodID(found, name.c_str(), signature.c_str())
                          : env->GetMethodID(found, name.c_str(), signature.c_str());
  if (threw(env) || !id) {
    env->DeleteLocalRef(found);
    return std::nullopt;
  }
  auto native = std::make_shared<JniMethod>(vm_, env, found, id);
  env->DeleteLocalRef(found);
  // NewGlobalRef gives null when memory runs out; without the class reference the id could go
  // stale.
  if (!native->owningClass.ref) return std::nullopt;
  return HostMethod{className, name, signature, isStatic, this, std::move(native)};
}

std::optional<HostMethod> JniHostBridge::findStaticMethod(const std::string& className, const std::string& name,
                                                          const std::string& signature) {
  return find(className, name, signature, true);
}

std::optional<HostMethod> JniHostBridge::findMethod(const std::string& className, const std::string& name,
                                                    const std::string& signature) {
  return find(className, name, signature, false);
}

HostObject JniHostBridge::callStaticObjectMethod(const HostMethod& method) {
  JNIEnv* env = this->env();
  if (!env || !fitsStaticObjectCall(method)) return {};
  // The cast from the untyped pointer checks nothing: it relies on find() having stored a
  // JniMethod there.
  auto* native = static_cast<JniMethod*>(method.native.get());
  jobject result = env->CallStaticObjectMethod(static_cast<jclass>(native->owningClass.ref), native->id);
  // A throw and a null result look the same to the caller: an empty HostObject.
  if (threw(env) || !result) return {};
  auto global = std::make_shared<GlobalRef>(vm_, env, result);
  env->DeleteLocalRef(result);
  if (!global->ref) return {};
  return HostObject(this, std::move(global));
}

bool JniHostBridge::callVoidMethod(const HostObject& target, const HostMethod& method, bool value) {
  JNIEnv* env = this->env();
  if (!env || !fitsVoidBoolCall(target, method)) return false;
  auto* native = static_cast<JniMethod*>(method.native.get());
  jobject object = javaObject(target);
  // A method id used on an object of another class is undefined behaviour in JNI.
  if (!env->IsInstanceOf(object, static_cast<jclass>(native->owningClass.ref))) return false;
  env->CallVoidMethod(object, native->id, static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
  // True means that the Java method returned without throwing.
  return !threw(env);
}

jobject JniHostBridge::javaObject(const HostObject& object) const {
  // Tested before the cast, since another bridge may keep something other than a GlobalRef behind
  // its pointer.
  if (object.owner() != this) return nullptr;
  auto* global = static_cast<GlobalRef*>(object.native());
  return global ? global->ref : nullptr;
}

}  // namespace engine
