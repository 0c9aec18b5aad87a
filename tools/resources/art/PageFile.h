#pragma once

#include <string>

#include "art/Bitmap.h"

namespace zovav {

/// A page of an atlas as the game reads it: in blocks that the GPU samples as they are, or as a PNG where blocks
/// would show.
struct PageFile {
    /// Blocks are kept only while both levels stay at least this close to the pixels they stand for.
    static constexpr double kLeastPsnr = 30;

    /// ".blocks" or ".png".
    std::string extension;
    std::string bytes;
    /// "BC1", "BC3" or "PNG", for the build to say.
    std::string format;
    /// In decibels, of the blocks against the pixels that either shows, at the worse level: infinite where they
    /// match.
    double psnr = 0;

    static PageFile encode(const Bitmap& page);
};

} // namespace zovav
