#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Image.h"

namespace zovav {

/// A picture kept as the GPU samples it, in blocks of 4×4 pixels, with its smaller levels: the form in which the
/// content build writes the art's pages, so that none is decoded on the way to the GPU.
class BlockImage {
public:
    /// BC1 keeps opaque colour in 8 bytes a block; BC3 adds 8 bytes of alpha.
    enum class Format : std::uint8_t { Bc1 = 1, Bc3 = 3 };

    /// What a file starts with.
    static constexpr std::string_view kSignature = "ZVBK";
    static constexpr int kMostLevels = 2;

    /// `levels` holds each level's blocks, the first as large as `size` and each next half as large, rounded down.
    BlockImage(Format format, glm::ivec2 size, std::vector<std::string> levels);

    /// Empty when the bytes are not such a picture, are cut short or run on.
    static std::optional<BlockImage> parse(std::string bytes);
    static std::optional<BlockImage> load(const std::filesystem::path& file);
    /// The file's bytes.
    std::string serialize() const;

    /// The bytes of blocks that a level of `size` takes.
    static std::size_t bytesOf(Format format, glm::ivec2 size);
    static glm::ivec2 sizeOfLevel(glm::ivec2 size, int level);

    /// Decodes a level's blocks into premultiplied pixels, for a driver that cannot sample them.
    Image decode(int level) const;

    Format format() const { return format_; }
    glm::ivec2 size() const { return size_; }
    int levelCount() const { return static_cast<int>(levels_.size()); }
    std::span<const std::uint8_t> level(int index) const;

private:
    Format format_;
    glm::ivec2 size_;
    std::vector<std::string> levels_;
};

} // namespace zovav
