#pragma once

#include <string>
#include <vector>

#include "art/Bitmap.h"
#include "platform/media/Image.h"

namespace zovav {

/// A page of an atlas as the game reads it: in blocks that the GPU samples as they are, or as a PNG for the sprites
/// that blocks would spoil.
struct PageFile {
    /// A sprite keeps its blocks while they are at least this close to its pixels as a whole, at full size...
    static constexpr double kLeastPsnr = 29;
    /// ...and at half size, where each fault is drawn a quarter as large...
    static constexpr double kLeastHalfPsnr = 27;
    /// ...or this at both for a small one, a sparkle or a glyph that is seen by its edge, and costs little as pixels...
    static constexpr double kLeastSmallPsnr = 32;
    static constexpr int kSmallSide = 96;
    /// ...and no square of it this large is under this at either, so that no small part is ruined.
    static constexpr double kLeastTilePsnr = 20;
    static constexpr int kTileSide = 16;

    /// How close blocks come to a sprite's pixels, in decibels: infinite where they match.
    struct Figure {
        double full = 0;
        /// Infinite where there is no half level.
        double half = 0;
        double worstTile = 0;
        bool small = false;

        bool passes() const {
            return full >= (small ? kLeastSmallPsnr : kLeastPsnr) &&
                   half >= (small ? kLeastSmallPsnr : kLeastHalfPsnr) && worstTile >= kLeastTilePsnr;
        }
    };

    /// ".blocks" or ".png".
    std::string extension;
    std::string bytes;
    /// "BC1", "BC3" or "PNG", for the build to say.
    std::string format;
    /// Of the blocks over the whole page, at full size.
    double psnr = 0;

    static PageFile encode(const Bitmap& page);
    static PageFile keepPixels(const Bitmap& page);

    /// Of the blocks over `box` of the first level and what it was halved into.
    Figure measure(const PixelBox& box) const;

private:
    std::vector<Image> levels_;
    std::vector<Image> decoded_;
};

} // namespace zovav
