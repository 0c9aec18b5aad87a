/*
 * Converts between a file's bytes and a picture's blocks, and unpacks the blocks into pixels on
 * the CPU. `parse` checks the header and cuts the rest into one string a level, whose lengths
 * follow from format and size alone, as the file stores none; `serialize` writes the same layout
 * back. `decode` walks one level block by block through the helpers for colour and alpha, which
 * fill a shared array of 16 pixels.
 */
#include "platform/media/BlockImage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/files/Files.h"

namespace zovav {
namespace {

// The signature, the format, the count of levels, two bytes left 0, then the width and the height in four bytes each,
// least significant first.
constexpr std::size_t kHeaderBytes = 16;

std::uint32_t littleEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Plain char may be signed: without the step through unsigned char, a byte from 0x80 up
        // would spread ones over the higher bytes.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

void appendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

std::size_t blockBytes(BlockImage::Format format) {
    return format == BlockImage::Format::Bc1 ? 8 : 16;
}

Rgba unpack565(std::uint16_t value) {
    const auto red = static_cast<std::uint8_t>((value >> 11) & 0x1f);
    const auto green = static_cast<std::uint8_t>((value >> 5) & 0x3f);
    const auto blue = static_cast<std::uint8_t>(value & 0x1f);
    // The top bits are repeated in the low ones so that the range stays full: red 31 becomes 248 |
    // 7 = 255, where the shift alone would stop at 248.
    return {static_cast<std::uint8_t>((red << 3) | (red >> 2)), static_cast<std::uint8_t>((green << 2) | (green >> 4)),
            static_cast<std::uint8_t>((blue << 3) | (blue >> 2)), 255};
}

/// The colours of a block, into the 16 pixels of `block`. The four-colour form is always used after alpha, and
/// three colours and black where the first end does not exceed the second of an opaque block.
void decodeColours(const std::uint8_t* bytes, bool afterAlpha, std::array<Rgba, 16>& block) {
    const auto first = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    const auto second = static_cast<std::uint16_t>(bytes[2] | (bytes[3] << 8));
    std::array<Rgba, 4> codes{unpack565(first), unpack565(second), {}, {0, 0, 0, 255}};
    const bool threeColours = !afterAlpha && first <= second;
    const auto between = [&](std::uint8_t Rgba::*channel, int near, int far) {
        // A weighted mean, rounded down: ends of 255 and 0 give 170 for weights 2 and 1, and 85
        // for 1 and 2.
        return static_cast<std::uint8_t>((near * (codes[0].*channel) + far * (codes[1].*channel)) / (near + far));
    };
    for (std::uint8_t Rgba::*channel : {&Rgba::r, &Rgba::g, &Rgba::b}) {
        if (threeColours) {
            codes[2].*channel = between(channel, 1, 1);
        } else {
            codes[2].*channel = between(channel, 2, 1);
            codes[3].*channel = between(channel, 1, 2);
        }
    }
    codes[2].a = 255;
    for (int pixel = 0; pixel < 16; ++pixel) {
        // One byte a row and two bits a pixel, the leftmost lowest: pixel 6 takes bits 4 and 5 of
        // byte 5.
        block[pixel] = codes[(bytes[4 + pixel / 4] >> (2 * (pixel % 4))) & 3];
    }
}

void decodeAlpha(const std::uint8_t* bytes, std::array<Rgba, 16>& block) {
    const int first = bytes[0];
    const int second = bytes[1];
    std::array<std::uint8_t, 8> codes{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    // Six values between the ends, or four and both extremes.
    const int steps = first > second ? 7 : 5;
    for (int i = 1; i < steps; ++i) {
        // With ends 70 and 0 codes 2 to 7 are 60, 50, 40, 30, 20 and 10; with 0 and 50 codes 2 to
        // 5 are 10, 20, 30 and 40.
        codes[1 + i] = static_cast<std::uint8_t>(((steps - i) * first + i * second) / steps);
    }
    if (steps == 5) {
        codes[6] = 0;
        codes[7] = 255;
    }
    // Sixteen indices of three bits, eight in each three bytes.
    for (int half = 0; half < 2; ++half) {
        const std::uint32_t indices = bytes[2 + 3 * half] | (bytes[3 + 3 * half] << 8) | (bytes[4 + 3 * half] << 16);
        for (int i = 0; i < 8; ++i) {
            block[8 * half + i].a = codes[(indices >> (3 * i)) & 7];
        }
    }
}

} // namespace

BlockImage::BlockImage(Format format, glm::ivec2 size, std::vector<std::string> levels)
    : format_(format), size_(size), levels_(std::move(levels)) {}

std::size_t BlockImage::bytesOf(Format format, glm::ivec2 size) {
    // Sides round up to whole blocks: 5×3 pixels take 2×1 blocks, 16 bytes in BC1.
    return static_cast<std::size_t>((size.x + 3) / 4) * static_cast<std::size_t>((size.y + 3) / 4) * blockBytes(format);
}

glm::ivec2 BlockImage::sizeOfLevel(glm::ivec2 size, int level) {
    // A side never falls below one pixel: 5×1 at level 1 is 2×1.
    return {std::max(size.x >> level, 1), std::max(size.y >> level, 1)};
}

std::optional<BlockImage> BlockImage::parse(std::string bytes) {
    // The length is checked first, since the header's fields are then read at fixed offsets.
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    const auto format = static_cast<Format>(static_cast<unsigned char>(bytes[4]));
    const int levelCount = static_cast<unsigned char>(bytes[5]);
    // Capped one above the limit before the cast: a huge side can't turn negative, and still fails
    // the check below.
    const glm::ivec2 size(static_cast<int>(std::min<std::uint32_t>(littleEndian(bytes, 8), Image::kMaxSide + 1)),
                          static_cast<int>(std::min<std::uint32_t>(littleEndian(bytes, 12), Image::kMaxSide + 1)));
    if ((format != Format::Bc1 && format != Format::Bc3) || levelCount < 1 || levelCount > kMostLevels || size.x < 1 ||
        size.y < 1 || std::max(size.x, size.y) > Image::kMaxSide) {
        return std::nullopt;
    }
    std::vector<std::string> levels;
    std::size_t offset = kHeaderBytes;
    for (int level = 0; level < levelCount; ++level) {
        const std::size_t length = bytesOf(format, sizeOfLevel(size, level));
        if (offset + length > bytes.size()) {
            return std::nullopt;
        }
        levels.push_back(bytes.substr(offset, length));
        offset += length;
    }
    // The levels must end exactly where the file does, so trailing bytes are refused too.
    if (offset != bytes.size()) {
        return std::nullopt;
    }
    return BlockImage(format, size, std::move(levels));
}

std::optional<BlockImage> BlockImage::load(const std::filesystem::path& file) {
    // A file cut short while it is read would otherwise leave zeros, which draw as black blocks.
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) {
        return std::nullopt;
    }
    return parse(std::move(*bytes));
}

std::string BlockImage::serialize() const {
    std::string bytes(kSignature);
    bytes += static_cast<char>(format_);
    bytes += static_cast<char>(levels_.size());
    // These bring the width to offset 8, where `parse` reads it.
    bytes.append(2, '\0');
    appendLittleEndian(bytes, static_cast<std::uint32_t>(size_.x));
    appendLittleEndian(bytes, static_cast<std::uint32_t>(size_.y));
    for (const std::string& level : levels_) {
        bytes += level;
    }
    return bytes;
}

// The index is not checked, and the span points into this picture's own string, so it must not
// outlive it.
std::span<const std::uint8_t> BlockImage::level(int index) const {
    const std::string& bytes = levels_[static_cast<std::size_t>(index)];
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Colours come out as the blocks hold them, so they must have been premultiplied before they were
// packed.
Image BlockImage::decode(int index) const {
    const glm::ivec2 size = sizeOfLevel(size_, index);
    Image image(size);
    const std::uint8_t* bytes = level(index).data();
    std::array<Rgba, 16> block{};
    for (int top = 0; top < size.y; top += 4) {
        for (int left = 0; left < size.x; left += 4) {
            if (format_ == Format::Bc3) {
                // Colours go first: they write whole pixels with alpha 255, which the alpha,
                // stored in the block's first 8 bytes, then replaces.
                decodeColours(bytes + 8, true, block);
                decodeAlpha(bytes, block);
            } else {
                decodeColours(bytes, false, block);
            }
            bytes += blockBytes(format_);
            for (std::size_t y = 0; std::cmp_less(y, std::min(4, size.y - top)); ++y) {
                // Blocks at the right and bottom edges may reach past the picture, and only the
                // part inside is copied: at a width of 6 the second block gives two columns.
                std::copy_n(&block[4 * y], std::min(4, size.x - left), &image.at(left, top + static_cast<int>(y)));
            }
        }
    }
    return image;
}

} // namespace zovav
