/*
 * Runs JniHostBridge against a real Java VM and a host activity class found on the class path. The
 * fixture takes the shared VM, checks that the current thread is attached and resets the Java-side
 * call counter. Tests then look up methods through the bridge, call them, and read the outcome
 * directly through JNI, so that the bridge is not judged by its own answers. After failures they
 * also check that no Java exception is left pending.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/jni/JniHostBridge.h"

using engine::HostObject;
using engine::JniHostBridge;

namespace {

const std::string activityClass = JniHostBridge::defaultActivityClass;

// One VM serves the whole program: a process can create only one, and it is never destroyed.
JavaVM* sharedVm() {
  // The static is initialised once, whatever the result. If the VM fails to start, null is kept,
  // and each later test stops at the assertion in SetUp instead of trying again.
  static JavaVM* vm = [] {
    // HOST_CLASS_DIR comes from the build and must hold the compiled host classes. The string has
    // to live until the VM is created, because the option points into its buffer.
    std::string classPath = std::string("-Djava.class.path=") + HOST_CLASS_DIR;
    // With -Xrs the VM leaves signals such as SIGINT and SIGTERM to the surrounding program. The
    // cast is needed because the option field is a non-const char pointer.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the VM does not know makes the creation fail instead of being skipped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    // Creating the VM also attaches the calling thread, which is why SetUp can use GetEnv without
    // attaching first.
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
      return static_cast<JavaVM*>(nullptr);
    return created;
  }();
  return vm;
}

class JniHostBridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    vm_ = sharedVm();
    ASSERT_NE(vm_, nullptr) << "the JVM did not start";
    ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6), JNI_OK);
    host_ = env_->FindClass(activityClass.c_str());
    ASSERT_NE(host_, nullptr);
    // Static Java fields outlive a test because the VM is shared. The counter starts from 0 each
    // time; lastAgreed is not reset, so it means something only after a call.
    env_->SetStaticIntField(host_, env_->GetStaticFieldID(host_, "agreeCalls", "I"), 0);
  }
  // Runs even when an assertion in SetUp failed, so host_ may still be null.
  void TearDown() override {
    if (host_) env_->DeleteLocalRef(host_);
  }

  int agreeCalls() { return env_->GetStaticIntField(host_, env_->GetStaticFieldID(host_, "agreeCalls", "I")); }
  bool lastAgreed() {
    return env_->GetStaticBooleanField(host_, env_->GetStaticFieldID(host_, "lastAgreed", "Z")) == JNI_TRUE;
  }
  jobject runningActivity() {
    return env_->GetStaticObjectField(host_,
                                      env_->GetStaticFieldID(host_, "running", "Lcom/vantrel/tintaroo/AppActivity;"));
  }
  // Gives an empty HostObject when either the lookup or the call fails, so callers test the result
  // as a bool.
  HostObject activity(JniHostBridge& bridge) {
    auto rtn = bridge.findStaticMethod(activityClass, "rtnActivity", "()Ljava/lang/Object;");
    return rtn ? bridge.callStaticObjectMethod(*rtn) : HostObject();
  }

  JavaVM* vm_ = nullptr;
  // A JNIEnv is valid only on the thread it was obtained on.
  JNIEnv* env_ = nullptr;
  jclass host_ = nullptr;
};

TEST_F(JniHostBridgeTest, ActivityIsFetchedAndToldEachDecision) {
  JniHostBridge bridge(vm_);
  HostObject activityObject = activity(bridge);
  ASSERT_TRUE(activityObject);
  // Two JNI references to one object may have different values, so they are compared with
  // IsSameObject and not with ==.
  EXPECT_TRUE(env_->IsSameObject(bridge.javaObject(activityObject), runningActivity()));

  // The descriptor (Z)V means one boolean argument and no result.
  auto agree = bridge.findMethod(activityClass, "isUserAgreeYszc", "(Z)V");
  ASSERT_TRUE(agree.has_value());
  EXPECT_TRUE(bridge.callVoidMethod(activityObject, *agree, true));
  EXPECT_EQ(agreeCalls(), 1);
  EXPECT_TRUE(lastAgreed());
  EXPECT_TRUE(bridge.callVoidMethod(activityObject, *agree, false));
  EXPECT_EQ(agreeCalls(), 2);
  EXPECT_FALSE(lastAgreed());
}

// One lookup that must fail. The text in what also becomes the test's name, so it must be unique
// and made of letters and digits.
struct FailedLookup {
  const char* what;
  const char* className;
  const char* name;
  const char* signature;
  bool isStatic;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const FailedLookup& lookup, std::ostream* out) {
  *out << lookup.what;
}

class JniLookupTest : public JniHostBridgeTest, public testing::WithParamInterface<FailedLookup> {};

TEST_P(JniLookupTest, FailsWithTheJavaExceptionCleared) {
  const FailedLookup& c = GetParam();
  JniHostBridge bridge(vm_);
  auto method = c.isStatic ? bridge.findStaticMethod(c.className, c.name, c.signature)
                           : bridge.findMethod(c.className, c.name, c.signature);
  EXPECT_FALSE(method.has_value());
  // With an exception pending, most JNI calls are not allowed, so one left behind would spoil the
  // next use of the environment.
  EXPECT_FALSE(env_->ExceptionCheck());
  EXPECT_TRUE(activity(bridge)) << "the bridge still works after a failed lookup";
}

// Each row changes one thing in a lookup that would work. The malformed signature lacks its
// opening parenthesis, the dotted name is the form used in Java source where JNI wants slashes,
// and the last two rows ask for an existing method of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    Lookups, JniLookupTest,
    testing::Values(
        FailedLookup{"StaticWrongSignature", "com/vantrel/tintaroo/AppActivity", "rtnActivity", "()V", true},
        FailedLookup{"InstanceWrongSignature", "com/vantrel/tintaroo/AppActivity", "isUserAgreeYszc", "(I)V", false},
        FailedLookup{"MalformedSignature", "com/vantrel/tintaroo/AppActivity", "isUserAgreeYszc", "Z)V", false},
        FailedLookup{"NoSuchMethod", "com/vantrel/tintaroo/AppActivity", "isUserAgree", "(Z)V", false},
        FailedLookup{"NoSuchClass", "com/vantrel/tintaroo/NoActivity", "rtnActivity", "()Ljava/lang/Object;", true},
        FailedLookup{"DottedClassName", "com.vantrel.tintaroo.AppActivity", "rtnActivity", "()Ljava/lang/Object;",
                     true},
        FailedLookup{"InstanceMethodAsStatic", "com/vantrel/tintaroo/AppActivity", "isUserAgreeYszc", "(Z)V", true},
        FailedLookup{"StaticMethodAsInstance", "com/vantrel/tintaroo/AppActivity", "rtnActivity",
                     "()Ljava/lang/Object;", false}),
    [](const testing::TestParamInfo<FailedLookup>& info) { return std::string(info.param.what); });

TEST_F(JniHostBridgeTest, HostMethodThatThrowsGivesNothingWithTheExceptionCleared) {
  JniHostBridge bridge(vm_);
  auto throwing = bridge.findStaticMethod(activityClass, "rtnActivityThrowing", "()Ljava/lang/Object;");
  ASSERT_TRUE(throwing.has_value());
  EXPECT_FALSE(bridge.callStaticObjectMethod(*throwing));
  EXPECT_FALSE(env_->ExceptionCheck());

  auto refusing = bridge.findMethod(activityClass, "isUserAgreeThrowing", "(Z)V");
  ASSERT_TRUE(refusing.has_value());
  EXPECT_FALSE(bridge.callVoidMethod(activity(bridge), *refusing, true));
  EXPECT_FALSE(env_->ExceptionCheck());

  // This method is found, yet its call must still give an empty object, as a throwing one does.
  auto nothing = bridge.findStaticMethod(activityClass, "rtnNothing", "()Ljava/lang/Object;");
  ASSERT_TRUE(nothing.has_value());
  EXPECT_FALSE(bridge.callStaticObjectMethod(*nothing));
}

TEST_F(JniHostBridgeTest, CallsThatDoNotFitTheMethodAreNotMade) {
  JniHostBridge bridge(vm_);
  auto agree = bridge.findMethod(activityClass, "isUserAgreeYszc", "(Z)V");
  // A method every JDK has, used to get a live Java object that is not an activity.
  auto lineSeparator = bridge.findStaticMethod("java/lang/System", "lineSeparator", "()Ljava/lang/String;");
  ASSERT_TRUE(agree && lineSeparator);
  HostObject text = bridge.callStaticObjectMethod(*lineSeparator);
  ASSERT_TRUE(text);

  EXPECT_FALSE(bridge.callVoidMethod(text, *agree, true)) << "a String is no activity";
  EXPECT_FALSE(bridge.callStaticObjectMethod(*agree)) << "an instance method taken as static";
  EXPECT_FALSE(bridge.callVoidMethod(HostObject(), *agree, true)) << "no object";
  // SetUp put the counter at 0, so this shows that none of the refused calls reached the Java
  // method.
  EXPECT_EQ(agreeCalls(), 0);
  EXPECT_FALSE(env_->ExceptionCheck());
}

}  // namespace
