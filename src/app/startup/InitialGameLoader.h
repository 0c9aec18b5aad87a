#pragma once

/// The start-up: one weighted tree of loading tasks, run behind the loading screen.
namespace zovav::InitialGameLoader {

void startInitialLoading();

} // namespace zovav::InitialGameLoader
