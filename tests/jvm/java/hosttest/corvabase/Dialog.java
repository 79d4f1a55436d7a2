package hosttest.corvabase;

/** Stands in for the host's dialog: only its native callback. */
public final class Dialog {
    public static native void onConfirmClickListener(int handle, int dialogId, int button);
}
