/*
 * Checks how a host bridge behaves when the app talks to its Android activity, without a real
 * host. A call takes two steps: a lookup by class, method name and JNI signature gives an optional
 * handle, and the handle then goes to a call that can still refuse it. The recording bridge writes
 * the calls it accepts to an EventLog, and takeNew drains that log so that a later check sees only
 * newer entries. With the bridge that has no host, the lookups come back empty.
 */
#include <gtest/gtest.h>

#include "engine/base/EventLog.h"
#include "engine/platform/HostBridge.h"

using engine::HostBridge;
using engine::HostObject;

namespace {

// What the app does with each privacy decision: fetch the activity, then tell it.
void report(HostBridge& bridge, bool agreed) {
  HostObject activity;
  // A failed lookup leaves activity empty, and the test before the last call then skips the
  // report.
  if (auto rtn = bridge.findStaticMethod(bridge.activityClass(), "rtnActivity", "()Ljava/lang/Object;")) {
    activity = bridge.callStaticObjectMethod(*rtn);
  }
  auto agree = bridge.findMethod(bridge.activityClass(), "isUserAgreeYszc", "(Z)V");
  if (agree && activity) bridge.callVoidMethod(activity, *agree, agreed);
}

TEST(HostBridgeTest, RecordingHostLogsEachCallWithItsArgument) {
  engine::EventLog events;
  engine::RecordingHostBridge bridge(events);
  EXPECT_EQ(bridge.activityClass(), "com/vantrel/tintaroo/AppActivity");
  report(bridge, true);
  report(bridge, false);
  // The argument follows the name and a space, so a call without one leaves an entry ending in a
  // space.
  EXPECT_EQ(events.takeNew(), (std::vector<std::string>{"host rtnActivity ", "host isUserAgreeYszc true",
                                                        "host rtnActivity ", "host isUserAgreeYszc false"}));
}

TEST(HostBridgeTest, WithNoHostEveryLookupFailsAndNothingIsCalled) {
  engine::EventLog events;
  engine::NoHostBridge bridge;
  EXPECT_FALSE(bridge.findStaticMethod(bridge.activityClass(), "rtnActivity", "()Ljava/lang/Object;"));
  EXPECT_FALSE(bridge.findMethod(bridge.activityClass(), "isUserAgreeYszc", "(Z)V"));
  report(bridge, true);
  EXPECT_TRUE(events.takeNew().empty());
}

TEST(HostBridgeTest, CallsThatDoNotFitTheMethodAreRefused) {
  engine::EventLog events;
  engine::RecordingHostBridge bridge(events);
  engine::RecordingHostBridge other(events);
  auto rtn = bridge.findStaticMethod(bridge.activityClass(), "rtnActivity", "()Ljava/lang/Object;");
  auto agree = bridge.findMethod(bridge.activityClass(), "isUserAgreeYszc", "(Z)V");
  // The lookup succeeds for this signature too, although it takes an int, so the mismatch has to
  // be caught when the method is called.
  auto wrongShape = bridge.findMethod(bridge.activityClass(), "isUserAgreeYszc", "(I)V");
  auto notAnObject = bridge.findStaticMethod(bridge.activityClass(), "rtnActivity", "()I");
  ASSERT_TRUE(rtn && agree && wrongShape && notAnObject);
  HostObject activity = bridge.callStaticObjectMethod(*rtn);
  // Drops the entry left by the accepted call above, so that the final check covers the refused
  // calls alone.
  events.takeNew();

  EXPECT_FALSE(bridge.callStaticObjectMethod(*agree)) << "an instance method called as static";
  EXPECT_FALSE(bridge.callStaticObjectMethod(*notAnObject)) << "returns no object";
  EXPECT_FALSE(bridge.callVoidMethod(activity, *wrongShape, true)) << "takes no boolean";
  EXPECT_FALSE(bridge.callVoidMethod(HostObject(), *agree, true)) << "no object to call it on";
  // Both bridges write to the same log, so a call let through by either one would show in the
  // check below.
  EXPECT_FALSE(other.callVoidMethod(activity, *agree, true)) << "found by another bridge";
  EXPECT_TRUE(events.takeNew().empty());
}

TEST(HostBridgeTest, ActivityClassIsConfigurable) {
  engine::EventLog events;
  engine::RecordingHostBridge bridge(events, "org/example/HostActivity");
  EXPECT_EQ(bridge.activityClass(), "org/example/HostActivity");
  auto rtn = bridge.findStaticMethod(bridge.activityClass(), "rtnActivity", "()Ljava/lang/Object;");
  ASSERT_TRUE(rtn);
  EXPECT_EQ(rtn->className, "org/example/HostActivity");
}

}  // namespace
