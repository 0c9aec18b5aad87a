#pragma once

#include "framework/device/IsPackageInstalled.h"

namespace zovav {

/// Pages outside the game. When one has no address a toast says so, lest its button seem broken.
struct ExternalPages {
    /// A link, or the name of a page that comes with the game, such as "pages/terms.html".
    static void open(const std::string& url);

    /// The game's own page in the store.
    static void openStorePage(IsPackageInstalled::OpenMode mode = IsPackageInstalled::OpenMode::StoreListing);

    /// Says that nothing here opens a link, with an address to open elsewhere where there is one.
    static void sayUnopened(const std::string& address);
};

} // namespace zovav
