#pragma once

// For the walks that check each field of a whole catalogue, where a call per field costs more
// than the check: everything such a function calls that can be inlined is, so the fields' forms
// and positions become constants and the cursor stays in registers.
#if defined(__GNUC__)
#define LUMIDEX_FLATTEN [[gnu::flatten]]
#else
#define LUMIDEX_FLATTEN
#endif
