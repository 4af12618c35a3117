/*
 * Counts 125 ms ticks toward a 300 s time-out and formats what remains.
 */
#include "receivecountdown.h"

bool ReceiveCountdown::tick()
{
    ++ticks_;
    return ticks_ >= TimeOutSeconds * TicksPerSecond;
}

QString ReceiveCountdown::text(int ticks)
{
    // r = the whole part of 300 - elapsed, elapsed = ticks / 8.
    const int total = TimeOutSeconds * TicksPerSecond - ticks;
    // Example: 9 ticks gives 2400 − 9 = 2391, /8 = 298 s, "4:58  ".
    const int left = total <= 0 ? 0 : total / TicksPerSecond;
    return QStringLiteral("%1:%2  ").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
}
