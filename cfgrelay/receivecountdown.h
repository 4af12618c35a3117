#pragma once
// The wait for a transfer: the elapsed time in steps of 0.125 s (one per tick of the 125 ms
// receive timer), the progress value and the countdown text. Counted in ticks, not read
// from a clock, so a test drives it tick by tick.
#include <QString>

class ReceiveCountdown final
{
public:
    static constexpr int IntervalMs = 125;
    static constexpr int TimeOutSeconds = 300;
    static constexpr int TicksPerSecond = 1000 / IntervalMs;

    void reset() { ticks_ = 0; }
    // One tick; true when the time-out is reached with it.
    bool tick();

    int ticks() const { return ticks_; }
    // Whole seconds elapsed (the progress bar's value, 0 to 300).
    int progress() const { return ticks_ / TicksPerSecond; }
    // The whole seconds left as "m:ss" and two blanks; "5:00  " before the first tick.
    QString text() const { return text(ticks_); }
    static QString text(int ticks);

private:
    int ticks_ = 0;
};
