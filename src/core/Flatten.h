#pragma once

// For the walks that check each field of a whole catalogue, where a call per field costs more
// than the check: everything such a function calls that can be inlined is, so the fields' forms
// and positions become constants and the cursor stays in registers. Not in sanitizer builds,
// where instrumenting the flattened walks takes the compiler many minutes.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIDEX_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMIDEX_SANITIZED 1
#endif

#if defined(__GNUC__) && !defined(LUMIDEX_SANITIZED)
#define LUMIDEX_FLATTEN [[gnu::flatten]]
#else
#define LUMIDEX_FLATTEN
#endif
