#include "platform/media/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace zovav {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

struct DeclaredSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

std::int64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::int64_t value = 0;
    for (const char byte : bytes.substr(offset, count)) {
        value = value * 256 + static_cast<unsigned char>(byte);
    }
    return value;
}

std::optional<DeclaredSize> pngSize(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return DeclaredSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

std::optional<DeclaredSize> jpegSize(std::string_view bytes) {
    std::size_t offset = kJpegSignature.size();
    while (offset + 9 <= bytes.size() && bytes[offset] == '\xff') {
        const std::int64_t marker = bigEndian(bytes, offset + 1, 1);
        const bool isTable = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
        if (marker == 0xff) {
            ++offset;
        } else if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) {
            // These markers carry no length, or start the pixels: none belongs before the frame header.
            return std::nullopt;
        } else if (marker <= 0xcf && !isTable) {
            return DeclaredSize{bigEndian(bytes, offset + 7, 2), bigEndian(bytes, offset + 5, 2)};
        } else {
            offset += 2 + static_cast<std::size_t>(bigEndian(bytes, offset + 2, 2));
        }
    }
    return std::nullopt;
}

/// Loading the codecs is not thread-safe, and pictures are decoded on several threads.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

Image::Image(glm::ivec2 size, Rgba fill) : size_(size), pixels_(static_cast<std::size_t>(size.x * size.y), fill) {}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
    const bool isPng = bytes.starts_with(kPngSignature);
    if (!isPng && !bytes.starts_with(kJpegSignature)) {
        return std::nullopt;
    }
    const std::optional<DeclaredSize> declared = isPng ? pngSize(bytes) : jpegSize(bytes);
    if (!declared || std::min(declared->width, declared->height) < 1 ||
        std::max(declared->width, declared->height) > maxSide) {
        return std::nullopt;
    }

    loadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }

    Image image({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&image.at(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * sizeof(Rgba));
    }
    return image;
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return decode(bytes.view());
}

void Image::savePng(const std::filesystem::path& file) const {
    loadCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), size_.x, size_.y, 32,
                                                             size_.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), SDL_GetError()));
    }
}

void Image::premultiply() {
    for (Rgba& pixel : pixels_) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

Image Image::halved() const {
    Image half(size_ / 2);
    for (int y = 0; y < half.size_.y; ++y) {
        const Rgba* upper = &at(0, 2 * y);
        const Rgba* lower = &at(0, 2 * y + 1);
        for (int x = 0; x < half.size_.x; ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return static_cast<std::uint8_t>(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Rgba pixel) { return pixel.a == 255; });
}

} // namespace zovav
