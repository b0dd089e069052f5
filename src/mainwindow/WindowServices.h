#pragma once

// Background work the main window starts after its first event and stops when it closes
// (the online worker). The window keeps working without it.
class WindowServices {
public:
    virtual ~WindowServices() = default;
    // The deferred start.
    virtual void start() = 0;
    // Every second: a failed worker is replaced.
    virtual void tick() = 0;
    // The window closes: running requests are abandoned and the workers end.
    virtual void stop() = 0;
};
