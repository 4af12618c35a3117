#pragma once
// The local time the messenger's parts work with: the system's, or the one a test gives (any
// callable that returns a QDateTime). One home for the fallback to the system clock.
#include <QDateTime>

#include <functional>
#include <type_traits>
#include <utility>

class Clock final
{
public:
    // The system's local time.
    Clock() = default;
    // The time `source` returns; an empty source means the system's.
    template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, Clock> &&
                                            std::is_invocable_r_v<QDateTime, F &>,
                                        int> = 0>
    Clock(F source) : source_(std::move(source))
    {
    }

    QDateTime now() const { return source_ ? source_() : QDateTime::currentDateTime(); }
    QDateTime operator()() const { return now(); }

private:
    std::function<QDateTime()> source_;
};
