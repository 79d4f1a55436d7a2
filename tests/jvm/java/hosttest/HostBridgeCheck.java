package hosttest;

import hosttest.app.CorvaMainActivity;
import hosttest.corvabase.Dialog;
import hosttest.corvabase.UtilImpl;
import hosttest.corvabase.adaptors.AdAdMobAdaptor;
import hosttest.corvabase.adaptors.AdApplovinAdaptor;
import hosttest.corvabase.adaptors.AdUnityAdsAdaptor;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.IntConsumer;

/**
 * Loads the native library as the host does and calls every native method.
 * Usage: HostBridgeCheck <library> full|absent. "absent" is for a library built
 * with an application package that has no CorvaMainActivity here.
 */
public final class HostBridgeCheck {
    private static final String RELEASE = "event_listener_release_resource";
    private static int failures = 0;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path writable = Files.createTempDirectory("oden_jvm_");
        try {
            EngineProbe.start(writable.toString() + "/");
            if (args[1].equals("full")) {
                movieCallbacks();
                otherCallbacks();
                hostCodes();
                hostThreads();
                commands();
            } else {
                missingActivity();
            }
        } finally {
            for (Path p : Files.list(writable).toArray(Path[]::new)) Files.deleteIfExists(p);
            Files.deleteIfExists(writable);
        }
        if (failures > 0) {
            System.out.println(failures + " check(s) FAILED");
            System.exit(1);
        }
        System.out.println("host bridge checks passed (" + args[1] + ")");
    }

    private static void movieCallbacks() {
        String[] names = {"AdAdMobAdaptor", "AdApplovinAdaptor", "AdUnityAdsAdaptor"};
        Runnable[][] movies = {
            {AdAdMobAdaptor::callbackAdMovieStart, AdAdMobAdaptor::callbackAdMovieEnd, AdAdMobAdaptor::callbackAdMovieClose},
            {AdApplovinAdaptor::callbackAdMovieStart, AdApplovinAdaptor::callbackAdMovieEnd, AdApplovinAdaptor::callbackAdMovieClose},
            {AdUnityAdsAdaptor::callbackAdMovieStart, AdUnityAdsAdaptor::callbackAdMovieEnd, AdUnityAdsAdaptor::callbackAdMovieClose},
        };
        IntConsumer[] rewards = {AdAdMobAdaptor::callbackAdMovieReward, AdApplovinAdaptor::callbackAdMovieReward,
                                 AdUnityAdsAdaptor::callbackAdMovieReward};
        for (int i = 0; i < names.length; ++i) {
            String who = names[i] + ": ";
            movies[i][0].run();
            rewards[i].accept(7 + i);
            movies[i][1].run();
            movies[i][2].run();
            expectEvents("callbackAdMovieStart;callbackAdMovieReward=" + (7 + i) + ";callbackAdMovieEnd;callbackAdMovieClose",
                         who + "a rewarded video");
            EngineProbe.advance(0.25f);
            EngineProbe.advance(0.2f);
            expectEvents("", who + "nothing before 0.5 s");
            EngineProbe.advance(0.1f);
            expectEvents(RELEASE, who + "the release at 0.5 s");
            EngineProbe.advance(1.0f);
            expectEvents("", who + "one release only");

            movies[i][0].run();
            movies[i][2].run();
            EngineProbe.advance(1.0f);
            expectEvents("callbackAdMovieStart;callbackAdMovieClose", who + "a close without reward releases nothing");
        }
    }

    private static void otherCallbacks() throws Exception {
        AdAdMobAdaptor.callbackAdHouseHide();
        expectEvents("callbackAdHouseHide", "house ad hidden");
        AdAdMobAdaptor.onClosedInterstitial(12345, 1);
        Dialog.onConfirmClickListener(12345, 2, 1);
        expectEvents("", "interstitial and dialog callbacks are ignored");
        expectLog("onClosedInterstitial(12345, 1) ignored", "ignored interstitial is logged");

        hosttest.corvabase.CorvaMainActivity.callbackSnsScreenshot(true);
        hosttest.corvabase.CorvaMainActivity.callbackSnsScreenshot(false);
        expectEvents("callbackSnsScreenshot=true;callbackSnsScreenshot=false", "screenshot flag");

        // The answer reaches the file when the frame ends.
        UtilImpl.callbackReviewFeedback(3);
        expectEvents("callbackReviewFeedback=3", "review feedback");
        EngineProbe.advance(0);
        String stored = Files.readString(Path.of(EngineProbe.settingsFile()));
        expect(stored.contains("USER_DEFAULT_IS_REVIEW=true"), "review answer flushed as true, file: " + stored);
        UtilImpl.callbackReviewFeedback(0);
        EngineProbe.advance(0);
        stored = Files.readString(Path.of(EngineProbe.settingsFile()));
        expect(stored.contains("USER_DEFAULT_IS_REVIEW=false"), "review answer flushed as false, file: " + stored);
        EngineProbe.takeEvents();
    }

    private static void hostCodes() {
        EngineProbe.takeLog();
        CorvaMainActivity.ZelCallC(3);
        expectLog("Zel ------ Java call C 3 faild!", "a code before the manager exists");
        expectEvents("", "a code before the manager exists goes nowhere");
        EngineProbe.registerCodeReceiver();
        CorvaMainActivity.ZelCallC(50);
        CorvaMainActivity.ZelCallC(-1);
        expectEvents("code=50;code=-1", "codes reach the manager");
    }

    /**
     * Ad libraries call back on their own threads: several threads call every native while the
     * engine runs frames. Each call reaches the engine at a frame, each thread's calls in its order.
     */
    private static void hostThreads() throws InterruptedException {
        final int threads = 4;
        final int rounds = 300;
        EngineProbe.takeEvents();
        IntConsumer[] rewards = {AdAdMobAdaptor::callbackAdMovieReward, AdApplovinAdaptor::callbackAdMovieReward,
                                 AdUnityAdsAdaptor::callbackAdMovieReward};
        Runnable[][] movies = {
            {AdAdMobAdaptor::callbackAdMovieStart, AdAdMobAdaptor::callbackAdMovieEnd, AdAdMobAdaptor::callbackAdMovieClose},
            {AdApplovinAdaptor::callbackAdMovieStart, AdApplovinAdaptor::callbackAdMovieEnd, AdApplovinAdaptor::callbackAdMovieClose},
            {AdUnityAdsAdaptor::callbackAdMovieStart, AdUnityAdsAdaptor::callbackAdMovieEnd, AdUnityAdsAdaptor::callbackAdMovieClose},
        };
        List<Thread> hostThreads = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int thread = t;
            hostThreads.add(new Thread(() -> {
                for (int i = 0; i < rounds; ++i) {
                    int value = thread * rounds + i;   // each thread's values rise
                    int adaptor = i % movies.length;
                    movies[adaptor][0].run();
                    rewards[adaptor].accept(value);
                    movies[adaptor][1].run();
                    movies[adaptor][2].run();
                    AdAdMobAdaptor.callbackAdHouseHide();
                    AdAdMobAdaptor.onClosedInterstitial(value, 1);
                    Dialog.onConfirmClickListener(value, 2, 1);
                    hosttest.corvabase.CorvaMainActivity.callbackSnsScreenshot(i % 2 == 0);
                    UtilImpl.callbackReviewFeedback(1);
                    CorvaMainActivity.ZelCallC(value);
                }
            }));
        }
        for (Thread thread : hostThreads) thread.start();
        boolean running = true;
        while (running) {
            EngineProbe.advance(1.0f / 60);
            running = hostThreads.stream().anyMatch(Thread::isAlive);
        }
        for (Thread thread : hostThreads) thread.join();
        EngineProbe.advance(1.0f / 60);   // the calls queued last

        Map<String, Integer> counts = new HashMap<>();
        Map<String, int[]> last = new HashMap<>();
        boolean inOrder = true;
        String events = EngineProbe.takeEvents();
        for (String event : events.isEmpty() ? new String[0] : events.split(";")) {
            String[] parts = event.split("=", 2);
            counts.merge(parts[0], 1, Integer::sum);
            if (!parts[0].equals("callbackAdMovieReward") && !parts[0].equals("code")) continue;
            int value = Integer.parseInt(parts[1]);
            int[] lastOfThread = last.computeIfAbsent(parts[0], k -> new int[threads]);
            inOrder = inOrder && value >= lastOfThread[value / rounds];
            lastOfThread[value / rounds] = value + 1;
        }
        for (String name : new String[] {"callbackAdMovieStart", "callbackAdMovieReward", "callbackAdMovieEnd",
                                         "callbackAdMovieClose", "callbackAdHouseHide", "callbackSnsScreenshot",
                                         "callbackReviewFeedback", "code"}) {
            int got = counts.getOrDefault(name, 0);
            expect(got == threads * rounds, "host threads: " + name + " " + got + " times of " + threads * rounds);
        }
        expect(inOrder, "host threads: each thread's rewards and codes arrive in its order");
        try {
            String stored = Files.readString(Path.of(EngineProbe.settingsFile()));
            expect(stored.contains("USER_DEFAULT_IS_REVIEW=true"), "host threads: review answer flushed, file: " + stored);
        } catch (java.io.IOException e) {
            expect(false, "host threads: settings file unreadable: " + e);
        }
        EngineProbe.advance(1.0f);   // the last releases, out of the way of later checks
        EngineProbe.takeEvents();
        EngineProbe.takeLog();
    }

    private static void commands() {
        EngineProbe.takeLog();
        // A leaked local reference per call would overflow the frame (-Xcheck:jni warns).
        EngineProbe.callHost("ShowVideo", 200);
        expect(CorvaMainActivity.commands.size() == 200
                   && Collections.frequency(CorvaMainActivity.commands, "ShowVideo") == 200,
               "200 commands delivered, got " + CorvaMainActivity.commands.size());
        String log = EngineProbe.takeLog();
        expect(log.contains("Zel ------ C++ call java ShowVideo") && !log.contains("faild"),
               "delivered commands logged without failure: " + log.lines().findFirst().orElse(""));

        CorvaMainActivity.commands.clear();
        EngineProbe.callHost(CorvaMainActivity.THROWING_COMMAND, 1);
        expectLog("Zel ------ C++ call java Throw faild!", "a host exception is a failed call");
        EngineProbe.callHost("Caf\u00e9", 1);
        expectLog("faild!", "a command outside printable ASCII is not sent");
        EngineProbe.callHost("Quit", 1);
        expect(CorvaMainActivity.commands.equals(java.util.List.of("Quit")), "calls go on after failures");
    }

    private static void missingActivity() {
        EngineProbe.takeLog();
        EngineProbe.callHost("ShowVideo", 1);
        String log = EngineProbe.takeLog();
        expect(log.contains("Zel ------ C++ call java ShowVideo faild!"), "missing activity: faild line, log: " + log);
        expect(log.contains("not found"), "missing activity: the reason is logged, log: " + log);
        AdAdMobAdaptor.callbackAdMovieStart();
        expectEvents("callbackAdMovieStart", "the other callbacks still work");
    }

    private static void expect(boolean ok, String what) {
        if (!ok) {
            ++failures;
            System.out.println("FAILED: " + what);
        }
    }

    private static void expectEvents(String expected, String what) {
        String got = EngineProbe.takeEvents();
        expect(got.equals(expected), what + ": expected [" + expected + "], got [" + got + "]");
    }

    private static void expectLog(String text, String what) {
        String log = EngineProbe.takeLog();
        expect(log.contains(text), what + ": no line with [" + text + "] in [" + log + "]");
    }
}
