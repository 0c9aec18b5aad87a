#pragma once

#include <functional>
#include <string>

namespace zovav {

/// Hands a link to the desktop's own handler, as one argument and through no shell, and does not wait for it.
/// Throws when the handler cannot be started. Its later failure, when nothing on the desktop takes the link, is logged
/// and calls `unopened`, on a thread of its own.
void openWithSystem(const std::string& url, std::function<void()> unopened);

} // namespace zovav
