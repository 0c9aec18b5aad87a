#include "art/PageFile.h"

#include <squish.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/media/BlockImage.h"

namespace zovav {
namespace {

constexpr size_t kBc3Bytes = 16;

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

/// A premultiplied pixel shows its colour over black, and its colour with what its alpha lets through over white;
/// over anything else it errs between the two. Both count, so that a pixel darker or brighter than its alpha
/// allows, a halo where colour and alpha were fitted apart, counts as much as a wrong colour.
int squaresOf(Rgba source, Rgba decoded) {
    const int alpha = decoded.a - source.a;
    int squares = 0;
    for (uint8_t Rgba::*channel : {&Rgba::r, &Rgba::g, &Rgba::b}) {
        const int colour = decoded.*channel - source.*channel;
        squares += colour * colour + (colour - alpha) * (colour - alpha);
    }
    return squares;
}

/// Over the pixels that either draws: a clear pixel that blocks turn faintly coloured adds light where it is drawn,
/// as colours are premultiplied, and counts; the clear space around sprites that both leave clear does not.
struct Error {
    double squares = 0;
    double samples = 0;

    void add(const Image& source, const Image& decoded, int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (source.at(x, y) != Rgba{} || decoded.at(x, y) != Rgba{}) {
                    squares += squaresOf(source.at(x, y), decoded.at(x, y));
                    samples += 6;
                }
            }
        }
    }

    double psnr() const {
        if (squares == 0) {
            return std::numeric_limits<double>::infinity();
        }
        return 10 * std::log10(255.0 * 255.0 * samples / squares);
    }
};

/// The four colours and eight alphas that a BC3 block's ends give, as the game decodes them.
struct Palette {
    std::array<Rgba, 4> colours{};
    std::array<uint8_t, 8> alphas{};

    explicit Palette(const uint8_t* block) {
        // The block with indices 0 to 7 in its first pixels.
        std::string probe(reinterpret_cast<const char*>(block), kBc3Bytes);
        constexpr uint32_t kAlphaIndices = 0xfac688;
        constexpr uint8_t kColourIndices = 0xe4;
        for (size_t i = 0; i < 3; ++i) {
            probe[2 + i] = static_cast<char>(kAlphaIndices >> (8 * i));
        }
        probe[12] = static_cast<char>(kColourIndices);
        const Image pixels = BlockImage(BlockImage::Format::Bc3, {4, 4}, {probe}).decode(0);
        for (int i = 0; i < 8; ++i) {
            alphas[static_cast<size_t>(i)] = pixels.at(i % 4, i / 4).a;
        }
        for (int i = 0; i < 4; ++i) {
            colours[static_cast<size_t>(i)] = pixels.at(i, 0);
        }
    }

    Rgba at(int colour, int alpha) const {
        Rgba pixel = colours[static_cast<size_t>(colour)];
        pixel.a = alphas[static_cast<size_t>(alpha)];
        return pixel;
    }
};

/// The encoder fits a block's colour and alpha apart; this chooses each pixel's pair of indices together, the one
/// that errs least over black and white with the ends as they are. A clear pixel keeps an alpha of 0, as one made
/// faintly opaque would darken what is behind it.
void refit(const Image& level, std::string& blocks) {
    const int columns = (level.size().x + 3) / 4;
    const int rows = (level.size().y + 3) / 4;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* block =
                reinterpret_cast<uint8_t*>(blocks.data()) +
                (static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)) * kBc3Bytes;
            const Palette palette(block);
            uint64_t alphaIndices = 0;
            uint32_t colourIndices = 0;
            for (size_t i = 0; i < 6; ++i) {
                alphaIndices |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
            }
            for (size_t i = 0; i < 4; ++i) {
                colourIndices |= static_cast<uint32_t>(block[12 + i]) << (8 * i);
            }
            for (int pixel = 0; pixel < 16; ++pixel) {
                const int x = 4 * column + pixel % 4;
                const int y = 4 * row + pixel / 4;
                if (x >= level.size().x || y >= level.size().y) {
                    continue;
                }
                const Rgba source = level.at(x, y);
                auto bestAlpha = static_cast<int>((alphaIndices >> (3 * pixel)) & 7);
                auto bestColour = static_cast<int>((colourIndices >> (2 * pixel)) & 3);
                int least = squaresOf(source, palette.at(bestColour, bestAlpha));
                for (int alpha = 0; alpha < 8; ++alpha) {
                    if (source.a == 0 && palette.alphas[static_cast<size_t>(alpha)] != 0) {
                        continue;
                    }
                    for (int colour = 0; colour < 4; ++colour) {
                        if (const int squares = squaresOf(source, palette.at(colour, alpha)); squares < least) {
                            least = squares;
                            bestAlpha = alpha;
                            bestColour = colour;
                        }
                    }
                }
                alphaIndices =
                    (alphaIndices & ~(uint64_t{7} << (3 * pixel))) | (static_cast<uint64_t>(bestAlpha) << (3 * pixel));
                colourIndices = (colourIndices & ~(uint32_t{3} << (2 * pixel))) |
                                (static_cast<uint32_t>(bestColour) << (2 * pixel));
            }
            for (size_t i = 0; i < 6; ++i) {
                block[2 + i] = static_cast<uint8_t>(alphaIndices >> (8 * i));
            }
            for (size_t i = 0; i < 4; ++i) {
                block[12 + i] = static_cast<uint8_t>(colourIndices >> (8 * i));
            }
        }
    }
}

std::string compress(const Image& image, BlockImage::Format format) {
    const int flags = (format == BlockImage::Format::Bc1 ? squish::kDxt1 : squish::kDxt5) | squish::kColourClusterFit;
    std::string blocks(BlockImage::bytesOf(format, image.size()), '\0');
    // Colours are premultiplied, so they are fitted as they are, not weighted by alpha: the clear pixels beside a
    // sprite must stay black.
    squish::CompressImage(&image.at(0, 0).r, image.size().x, image.size().y, blocks.data(), flags);
    if (format == BlockImage::Format::Bc3) {
        refit(image, blocks);
    }
    return blocks;
}

} // namespace

PageFile PageFile::encode(const Bitmap& page) {
    PageFile file;
    const Image image = toImage(page);
    // Only pages with alpha are drawn small, so only they keep a half level, which the game then reads as it is.
    const bool opaque = image.isOpaque();
    file.levels_.push_back(image);
    if (!opaque && std::min(image.size().x, image.size().y) > 1) {
        file.levels_.push_back(image.halved());
    }
    const BlockImage::Format format = opaque ? BlockImage::Format::Bc1 : BlockImage::Format::Bc3;
    std::vector<std::string> compressed;
    compressed.reserve(file.levels_.size());
    for (const Image& level : file.levels_) {
        compressed.push_back(compress(level, format));
    }
    const BlockImage blocks(format, image.size(), std::move(compressed));
    for (int level = 0; level < blocks.levelCount(); ++level) {
        file.decoded_.push_back(blocks.decode(level));
    }
    file.extension = ".blocks";
    file.bytes = blocks.serialize();
    file.format = opaque ? "BC1" : "BC3";
    file.psnr = file.measure({0, 0, page.width, page.height}).full;
    return file;
}

PageFile PageFile::keepPixels(const Bitmap& page) {
    PageFile file;
    file.extension = ".png";
    file.bytes = page.encodePng();
    file.format = "PNG";
    return file;
}

PageFile::Figure PageFile::measure(const PixelBox& box) const {
    Figure figure{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                  std::numeric_limits<double>::infinity(), std::max(box.width, box.height) <= kSmallSide};
    for (size_t level = 0; level < decoded_.size(); ++level) {
        const Image& source = levels_[level];
        const Image& decoded = decoded_[level];
        // The pixels that the box was averaged into.
        const int shift = static_cast<int>(level);
        const int left = box.x >> shift;
        const int top = box.y >> shift;
        const int right = std::min((box.x + box.width + (1 << shift) - 1) >> shift, source.size().x);
        const int bottom = std::min((box.y + box.height + (1 << shift) - 1) >> shift, source.size().y);
        Error whole;
        for (int tileTop = top; tileTop < bottom; tileTop += kTileSide) {
            for (int tileLeft = left; tileLeft < right; tileLeft += kTileSide) {
                Error tile;
                tile.add(source, decoded, tileLeft, tileTop, std::min(tileLeft + kTileSide, right),
                         std::min(tileTop + kTileSide, bottom));
                whole.squares += tile.squares;
                whole.samples += tile.samples;
                figure.worstTile = std::min(figure.worstTile, tile.psnr());
            }
        }
        (level == 0 ? figure.full : figure.half) = whole.psnr();
    }
    return figure;
}

} // namespace zovav
