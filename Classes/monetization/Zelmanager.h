// The video-ad module's state that the stall reads: the balloon burst the
// host can grant. While `balloonBurst` is set, every seated guest voices
// complaints without waiting for its interval; after BURST_STEPS such steps
// the burst ends. Main thread only.
#pragma once

class Zelmanager {
public:
    static constexpr int BURST_STEPS = 20;   // balloon steps one burst runs

    static bool balloonBurst;        // the host granted a balloon burst
    static int balloonBurstCount;    // burst steps run so far

    /// No burst, no steps counted (a new process, or a test starting clean).
    static void reset();
};
