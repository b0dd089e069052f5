#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <new>
#include <string>

// Whether a piece of work keeps within a heap bound. Under AddressSanitizer its allocation
// hooks count every byte the work allocates and frees (malloc, new and libraries alike); in
// other builds the work runs in a forked child whose address space is limited to what it had
// plus the bound.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*)) __attribute__((weak));
size_t __sanitizer_get_allocated_size(const volatile void* p) __attribute__((weak));
}

namespace heap_bound {

struct Run {
    bool within = false;
    std::string result;      // what the work said
    int64_t peakBytes = -1;  // known under the sanitizer only
};

inline std::atomic<bool> counting{false};
inline std::atomic<int64_t> current{0};
inline std::atomic<int64_t> peak{0};

inline void onMalloc(const volatile void*, size_t size) {
    if (!counting) return;
    const int64_t now = current += static_cast<int64_t>(size);
    int64_t seen = peak;
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

inline void onFree(const volatile void* p) {
    if (counting && p) current -= static_cast<int64_t>(__sanitizer_get_allocated_size(p));
}

inline Run counted(size_t bound, const std::function<std::string()>& work) {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    Run run;
    if (!installed) return run;
    current = 0;
    peak = 0;
    counting = true;
    run.result = work();
    counting = false;
    run.peakBytes = peak;
    run.within = peak <= static_cast<int64_t>(bound);
    return run;
}

inline size_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

inline Run forked(size_t bound, const std::function<std::string()>& work) {
    Run run;
    int pipe[2];
    if (::pipe(pipe) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const rlimit limit{addressSpace() + bound, addressSpace() + bound};
        ::setrlimit(RLIMIT_AS, &limit);
        std::string result;
        int code = 0;
        try {
            result = work();
        } catch (const std::bad_alloc&) {
            code = 3;
        }
        [[maybe_unused]] const auto written = ::write(pipe[1], result.data(), result.size());
        ::_exit(code);
    }
    ::close(pipe[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipe[0], buffer, sizeof buffer)) > 0) run.result.append(buffer, static_cast<size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.within = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

inline Run run(size_t bound, const std::function<std::string()>& work) {
    return __sanitizer_install_malloc_and_free_hooks ? counted(bound, work) : forked(bound, work);
}

}  // namespace heap_bound
