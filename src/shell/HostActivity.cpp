/*
 * Passes the consent answer to the Java side in two JNI steps: a static call that yields the
 * activity object, then an instance call on it.
 */
#include "shell/HostActivity.h"

#include "engine/core/Engine.h"
#include "engine/platform/HostBridge.h"

void reportPrivacyDecision(bool agreed) {
  engine::HostBridge& host = engine::current().host();
  engine::HostObject activity;
  if (auto rtn = host.findStaticMethod(host.activityClass(), "rtnActivity", "()Ljava/lang/Object;"))
    activity = host.callStaticObjectMethod(*rtn);
  auto agree = host.findMethod(host.activityClass(), "isUserAgreeYszc", "(Z)V");
  if (agree && activity) host.callVoidMethod(activity, *agree, agreed);
}
