#pragma once

namespace zovav {

class Build;

/// content/tasks/ → tasks.json, holidayTasks.json and dialogs.json: the task books and the dialog book, read and
/// written again by the game's records, so that the game reads what the build has checked.
void buildBooks(Build& build);

} // namespace zovav
