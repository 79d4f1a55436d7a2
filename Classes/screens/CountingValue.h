// What a number display shows while its value changes: it counts from what it
// shows to the new value over COUNT_SECONDS, in whole steps, and shows the new
// value exactly at the end. A new value while counting counts on from what is
// shown at that moment.
#pragma once

class CountingValue {
public:
    static constexpr float COUNT_SECONDS = 0.5f;

    /// Shows `value` at once.
    explicit CountingValue(int value = 0);

    /// Starts counting from the value shown now to `target`.
    void CountTo(int target);
    /// Advances the count by `dt` seconds; returns the value to show.
    int Step(float dt);
    /// True until the count has reached its target.
    bool IsCounting() const;

private:
    int from;            // shown when the count started
    int target;          // shown at its end
    int shown;           // now
    float elapsed = 0;   // s since the count started
};
