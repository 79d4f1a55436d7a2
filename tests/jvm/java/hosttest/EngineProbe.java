package hosttest;

/** Test-only natives of the test library: drive the engine and see what reached it. */
public final class EngineProbe {
    /** Runs a scene, registers the ad core's listeners and records every host and release event. */
    public static native void start(String writableDir);
    /** One engine frame of dt seconds. */
    public static native void advance(float dt);
    /** Events since the last call, ";"-separated ("name" or "name=value"), then forgets them. */
    public static native String takeEvents();
    /** Log lines since the last call, "\n"-separated, then forgets them. */
    public static native String takeLog();
    /**
     * Sends a command to the host the way the game does, `times` times from one native frame
     * (as the engine thread does: its frame never returns, so leaked local references add up).
     */
    public static native void callHost(String command, int times);
    /** Registers a video-ad manager that records each host code as the event "code=N". */
    public static native void registerCodeReceiver();
    /** The settings store's file. */
    public static native String settingsFile();
}
