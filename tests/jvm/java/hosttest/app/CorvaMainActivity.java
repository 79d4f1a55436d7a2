package hosttest.app;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the application's activity: records the library's commands, passes codes in. */
public final class CorvaMainActivity extends hosttest.corvabase.CorvaMainActivity {
    /** A command the host fails on, to check the library survives a Java exception. */
    public static final String THROWING_COMMAND = "Throw";
    public static final List<String> commands = new ArrayList<>();

    public static void ZelCallJava(String command) {
        if (command.equals(THROWING_COMMAND)) throw new IllegalStateException("host refuses " + command);
        commands.add(command);
    }

    public static native void ZelCallC(int code);
}
