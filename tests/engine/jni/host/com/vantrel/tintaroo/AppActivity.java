package com.vantrel.tintaroo;

// Stands in for the app's Android activity: it hands out its running instance and remembers
// what it was told, so the tests can read it back through JNI.
public class AppActivity {
    public static final AppActivity running = new AppActivity();
    public static int agreeCalls = 0;
    public static boolean lastAgreed = false;

    public static Object rtnActivity() {
        return running;
    }

    public void isUserAgreeYszc(boolean agreed) {
        agreeCalls++;
        lastAgreed = agreed;
    }

    public static Object rtnActivityThrowing() {
        throw new IllegalStateException("no activity yet");
    }

    public void isUserAgreeThrowing(boolean agreed) {
        throw new IllegalStateException("refused");
    }

    public static Object rtnNothing() {
        return null;
    }
}
