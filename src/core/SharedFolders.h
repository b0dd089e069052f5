#pragma once

#include <filesystem>

// True when someone other than the user (or the administrator) could put, replace or remove
// files in the folder: it, or a folder on its way from the root once links are resolved, is
// owned by another user or writable by the group or by all. A folder of the user's own inside
// a sticky folder such as /tmp does not count, since the sticky bit keeps others from
// replacing it; /tmp itself does. A folder that cannot be resolved counts as shared.
bool othersCanWriteInto(const std::filesystem::path& folder);
