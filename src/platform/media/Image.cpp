/*
 * Decodes PNG and JPEG bytes into RGBA pixels, encodes pixels as PNG, and prepares pictures for
 * blending and shrinking. `load` hands a file's bytes to `decode`, which picks a codec by the
 * first two bytes; both codecs hold the declared size against `maxSide` before an `Image` is made.
 * Rows lie without gaps, as the PNG calls expect from a row stride of 0. Failed decoding gives an
 * empty optional, while failed encoding or saving throws.
 */
#include "platform/media/Image.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>
#include <sys/mman.h>

namespace zovav {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kJpegSignature = "\xff\xd8";

struct DeclaredSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

std::int64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::int64_t value = 0;
    for (const char byte : bytes.substr(offset, count)) {
        // The cast keeps a byte such as 0xff from counting as -1 where `char` is signed.
        value = value * 256 + static_cast<unsigned char>(byte);
    }
    return value;
}

// Walks the segments to the first frame header, which holds 0xff, the marker, a two-byte length,
// one byte of precision, the height and the width: nine bytes. So ff c0 00 11 08 02 58 03 20 gives
// a height of 600 and a width of 800.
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
            // The length counts its own two bytes but not the marker's: length 16 at offset 2
            // leads to offset 20. Even a length of 0 moves on by 2, so the loop ends.
            offset += 2 + static_cast<std::size_t>(bigEndian(bytes, offset + 2, 2));
        }
    }
    return std::nullopt;
}

/// Decodes straight into the image: an atlas page is too large to copy about.
std::optional<Image> decodePng(std::string_view bytes, int maxSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    if (std::cmp_greater(std::max(png.width, png.height), maxSide)) {
        // Only `png_image_finish_read` frees the reader by itself, so leaving before it must do so
        // here.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image({png.width, png.height});
    if (png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes, int maxSide) {
    const std::optional<DeclaredSize> declared = jpegSize(bytes);
    if (!declared || std::max(declared->width, declared->height) > maxSide) {
        return std::nullopt;
    }
    // Loading the codec is not thread-safe, and pictures are decoded on several threads.
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // SDL may pad its rows, so each is copied by itself; `pitch` is in bytes, hence the
        // division by 4.
        std::copy_n(static_cast<const Rgba*>(surface->pixels) + y * surface->pitch / 4, surface->w, &image.at(0, y));
    }
    return image;
}

/// Touching an atlas page's memory 4 KB at a time takes longer than decoding it.
void preferHugePages(void* memory, std::size_t bytes) {
    constexpr std::size_t kHugePage = 2 << 20;
    // `std::align` moves `memory` up to a 2 MB boundary and shortens `bytes` to match, or returns
    // null when no whole huge page fits. Of the 4 MB of a 1024 by 1024 picture, an unaligned start
    // leaves one such page.
    if (std::align(kHugePage, kHugePage, memory, bytes) != nullptr) {
        madvise(memory, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
    }
}

} // namespace

Image::Image(glm::ivec2 size, Rgba fill) : size_(size) {
    const auto count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    // Reserving sets the memory aside without writing pixels, so the advice comes before `assign`
    // first touches it. `assign` then stays within the capacity and does not move the pixels.
    pixels_.reserve(count);
    preferHugePages(pixels_.data(), count * sizeof(Rgba));
    pixels_.assign(count, fill);
}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
    return bytes.starts_with(kJpegSignature) ? decodeJpeg(bytes, maxSide) : decodePng(bytes, maxSide);
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t length = std::filesystem::file_size(file, missing);
    // A missing file is read as no bytes, which `decode` refuses.
    std::string bytes(missing ? 0 : length, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return decode(bytes);
}

void Image::savePng(const std::filesystem::path& file) const {
    const std::string bytes = encodePng();
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a write error that the stream's destructor would swallow.
    if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !stream.flush()) {
        throw std::runtime_error(fmt::format("Can't write {}", file.string()));
    }
}

std::string Image::encodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size_.x),
                  .height = static_cast<png_uint_32>(size_.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr) == 0) {
        throw std::runtime_error(fmt::format("Can't encode a picture: {}", png.message));
    }
    bytes.resize(size);
    return bytes;
}

void Image::premultiply() {
    for (Rgba& pixel : pixels_) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 becomes 101, not 100. Calling this
        // twice darkens translucent pixels twice.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

// A picture of 5 by 3 gives 2 by 1. Adding 2 before dividing by 4 rounds the mean: 10, 11, 11 and
// 11 give 11.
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
