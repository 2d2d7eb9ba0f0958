#pragma once

// Small wrappers of system calls that the Trash's operations share. Any thread.
namespace filecalls {

// Renames `from` in the folder open as `fromFolder` to `to` in `toFolder` without ever
// replacing an existing entry: 0, or the errno of the failure (EEXIST when `to` is taken).
int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to);

} // namespace filecalls
