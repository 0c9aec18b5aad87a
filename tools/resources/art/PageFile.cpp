#include "art/PageFile.h"

#include <squish.h>

#include <cmath>
#include <limits>

#include "platform/media/BlockImage.h"

namespace zovav {
namespace {

/// The page as the game keeps it: premultiplied RGBA.
Image toImage(const Bitmap& page) {
    Image image({page.width, page.height});
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const uint32_t argb = page.pixels[static_cast<size_t>(y) * page.width + x];
            image.at(x, y) = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                              static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
        }
    }
    return image;
}

/// Over the pixels that either draws: a clear pixel that blocks turn faintly coloured adds light where it is drawn,
/// as colours are premultiplied, and counts; the clear space around sprites that both leave clear does not.
double psnrOf(const Image& source, const Image& decoded) {
    double squares = 0;
    size_t channels = 0;
    for (int y = 0; y < source.size().y; ++y) {
        for (int x = 0; x < source.size().x; ++x) {
            const Rgba a = source.at(x, y);
            const Rgba b = decoded.at(x, y);
            if (a == Rgba{} && b == Rgba{}) {
                continue;
            }
            for (uint8_t Rgba::*channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}) {
                const double difference = a.*channel - b.*channel;
                squares += difference * difference;
            }
            channels += 4;
        }
    }
    if (squares == 0) {
        return std::numeric_limits<double>::infinity();
    }
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(channels) / squares);
}

std::string compress(const Image& image, BlockImage::Format format) {
    const int flags = (format == BlockImage::Format::Bc1 ? squish::kDxt1 : squish::kDxt5) | squish::kColourClusterFit;
    std::string blocks(BlockImage::bytesOf(format, image.size()), '\0');
    // Colours are premultiplied, so they are fitted as they are, not weighted by alpha: the clear pixels beside a
    // sprite must stay black.
    squish::CompressImage(&image.at(0, 0).r, image.size().x, image.size().y, blocks.data(), flags);
    return blocks;
}

} // namespace

PageFile PageFile::encode(const Bitmap& page) {
    const Image image = toImage(page);
    // Only pages with alpha are drawn small, so only they keep a half level, which the game then reads as it is.
    const bool opaque = image.isOpaque();
    std::vector<Image> levels;
    levels.push_back(image);
    if (!opaque && std::min(image.size().x, image.size().y) > 1) {
        levels.push_back(image.halved());
    }
    const BlockImage::Format format = opaque ? BlockImage::Format::Bc1 : BlockImage::Format::Bc3;
    std::vector<std::string> compressed;
    compressed.reserve(levels.size());
    for (const Image& level : levels) {
        compressed.push_back(compress(level, format));
    }
    const BlockImage blocks(format, image.size(), std::move(compressed));
    double worst = std::numeric_limits<double>::infinity();
    for (int level = 0; level < blocks.levelCount(); ++level) {
        worst = std::min(worst, psnrOf(levels[static_cast<size_t>(level)], blocks.decode(level)));
    }
    if (worst < kLeastPsnr) {
        return {".png", page.encodePng(), "PNG", worst};
    }
    return {".blocks", blocks.serialize(), opaque ? "BC1" : "BC3", worst};
}

} // namespace zovav
