/*
 * Checks and answers calls to host methods found by name and JNI signature. A lookup yields a
 * HostMethod stamped with its bridge; a static call yields an object carrying the same stamp, and
 * that object is the target of the boolean call. The recording bridge tests stamps and signatures
 * before logging a call, while the bridge with no host refuses everything.
 */
#include "engine/platform/HostBridge.h"

#include "engine/base/EventLog.h"

namespace engine {

namespace {

// "()" followed by one reference type: a class ("Ljava/lang/Object;") or an array ("[I").
bool takesNothingGivesObject(const std::string& signature) {
  // The length test comes first because signature[2] is read next.
  if (signature.size() < 3 || signature.compare(0, 2, "()") != 0) return false;
  if (signature[2] == '[') return true;
  // The first ';' must also be the last character, so "()LA;" passes but "()LA;LB;" does not.
  // "()L;" is too short: it has no class name.
  return signature[2] == 'L' && signature.size() > 4 && signature.back() == ';' &&
         signature.find(';') == signature.size() - 1;
}

}  // namespace

// A default-made HostMethod has a null owner and so fails here, as does one found by another
// bridge.
bool HostBridge::fitsStaticObjectCall(const HostMethod& method) const {
  return method.owner == this && method.isStatic && takesNothingGivesObject(method.signature);
}

// Object and method must both come from this bridge, since a native handle means something only to
// the backend that made it.
bool HostBridge::fitsVoidBoolCall(const HostObject& target, const HostMethod& method) const {
  return target && target.owner() == this && method.owner == this && !method.isStatic && method.signature == "(Z)V";
}

std::optional<HostMethod> NoHostBridge::findStaticMethod(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

std::optional<HostMethod> NoHostBridge::findMethod(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

HostObject NoHostBridge::callStaticObjectMethod(const HostMethod&) {
  return {};
}

bool NoHostBridge::callVoidMethod(const HostObject&, const HostMethod&, bool) {
  return false;
}

RecordingHostBridge::RecordingHostBridge(EventLog& events, std::string activityClass)
    : HostBridge(std::move(activityClass)), events_(events) {}

HostMethod RecordingHostBridge::found(const std::string& className, const std::string& name,
                                      const std::string& signature, bool isStatic) const {
  // The values follow HostMethod's field order. `this` is the stamp the fits checks compare; the
  // native handle stays null because the recorder calls nothing real.
  return HostMethod{className, name, signature, isStatic, this, nullptr};
}

std::optional<HostMethod> RecordingHostBridge::findStaticMethod(const std::string& className, const std::string& name,
                                                                const std::string& signature) {
  return found(className, name, signature, true);
}

std::optional<HostMethod> RecordingHostBridge::findMethod(const std::string& className, const std::string& name,
                                                          const std::string& signature) {
  return found(className, name, signature, false);
}

HostObject RecordingHostBridge::callStaticObjectMethod(const HostMethod& method) {
  if (!fitsStaticObjectCall(method)) return {};
  // The trailing space stays: the event form is "host METHOD ARG", here with an empty argument.
  events_.add("host " + method.name + " ");
  // A stand-in for the activity: any non-empty object does, the recorder never looks inside.
  return HostObject(this, std::make_shared<int>(0));
}

bool RecordingHostBridge::callVoidMethod(const HostObject& target, const HostMethod& method, bool value) {
  // A refused call returns before logging, so it leaves no event.
  if (!fitsVoidBoolCall(target, method)) return false;
  events_.add("host " + method.name + (value ? " true" : " false"));
  return true;
}

}  // namespace engine
