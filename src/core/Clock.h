#pragma once

#include <cstdint>

// A moment as the program uses it: local calendar time plus seconds since 1970 (UTC).
struct LocalTime {
    int year = 1980, month = 1, day = 1;
    int hour = 12, minute = 0, second = 0, millisecond = 0;
    int64_t unixSeconds = 0;
};

// "Now" comes from one injected clock, so loans, stamps and file names can be tested.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime t) : t_(t) {}
    LocalTime now() const override { return t_; }
    void set(LocalTime t) { t_ = t; }

private:
    LocalTime t_;
};
