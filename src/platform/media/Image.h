#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

/// One pixel, or one vertex colour, as the GPU reads it.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A rectangle of whole pixels, measured from the top left corner.
struct PixelRect {
    glm::ivec2 origin{};
    glm::ivec2 size{};

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
class Image {
public:
    /// Larger pictures are refused before any memory is set aside for them.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    explicit Image(glm::ivec2 size, Rgba fill = {});

    /// Decodes a PNG or JPEG, which may come from outside. Empty when it is damaged, of another kind or too large.
    static std::optional<Image> decode(std::string_view bytes, int maxSide = kMaxSide);
    static std::optional<Image> load(const std::filesystem::path& file);

    /// Throws std::runtime_error when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
    std::string encodePng() const;

    /// Multiplies the colours by alpha, the form in which the GPU blends.
    void premultiply();

    /// Each pixel is the mean of four; an odd last row or column is left out.
    Image halved() const;

    glm::ivec2 size() const { return size_; }
    const Rgba& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    Rgba& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    bool isOpaque() const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

    glm::ivec2 size_{};
    std::vector<Rgba> pixels_;
};

} // namespace zovav
