package hosttest.corvabase.adaptors;

/** Stands in for the host's ad adaptor: only its native callbacks. */
public final class AdUnityAdsAdaptor {
    public static native void callbackAdMovieStart();
    public static native void callbackAdMovieEnd();
    public static native void callbackAdMovieClose();
    public static native void callbackAdMovieReward(int value);
}
