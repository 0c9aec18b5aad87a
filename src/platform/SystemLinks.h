#pragma once

#include <string>

namespace zovav {

/// Hands a link to the desktop's own handler, as one argument and through no shell, and does not wait for it.
/// Throws when the handler cannot be started; its later failure is logged.
void openWithSystem(const std::string& url);

} // namespace zovav
