#pragma once

namespace zovav {

/// Lets templates use the timed events' classes.
void registerEventsClasses();

} // namespace zovav
