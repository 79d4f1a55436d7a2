package hosttest.corvabase;

/** Stands in for the framework's activity: only its native callback. */
public class CorvaMainActivity {
    public static native void callbackSnsScreenshot(boolean shared);
}
