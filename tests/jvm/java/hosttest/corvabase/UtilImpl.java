package hosttest.corvabase;

/** Stands in for the host's utilities: only its native callback. */
public final class UtilImpl {
    public static native void callbackReviewFeedback(int value);
}
