#pragma once

// How the store joins the application.
namespace zovav::Store {

/// Registers the classes of its templates, and fills the links of the folders below. Once for each start.
void registerFolder();

/// Starts its managers, once the player is known; and drops those that a re-login must not find.
void initManagers();
void dropManagers();

} // namespace zovav::Store
