#pragma once

#include "drive/Driver.h"

namespace zovav {

/// One pass over the gallery.
struct GalleryRun {
    Driver::Options driver;
    /// Only entries whose name contains one of these; all when there are none.
    std::vector<std::string> filters;
    std::vector<glm::ivec2> sizes;
    /// Where the pictures and their index page go. When empty, the screens are only opened and drawn to a list.
    std::filesystem::path folder;
    int jobs = 1;
    /// When there are any, the run checks that the texts fit in each of these locales, and draws nothing.
    std::vector<std::string> fitLocales;

    /// Reports each entry that fails and goes on. Returns whether all passed.
    bool run() const;
};

} // namespace zovav
