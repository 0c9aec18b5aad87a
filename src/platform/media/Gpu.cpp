#include "platform/media/Gpu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "platform/Log.h"
#include "platform/Memory.h"
#include "platform/media/BlockImage.h"
#include "platform/media/GameWindow.h"
#include "platform/media/Window.h"

namespace zovav {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.origin.x, rect.origin.y, rect.size.x, rect.size.y};
}

SDL_BlendMode toSdl(Gpu::Blend blend) {
    if (blend == Gpu::Blend::Opaque) {
        return SDL_BLENDMODE_NONE;
    }
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Keeps mild shrinking sharp.
constexpr float kLodBias = -0.4f;

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// The driver keeps what each stretch of drawing used, freed or not, until it draws again in that stretch's place, and a
// frame takes the first place that is free. Drawing into one framebuffer begun while another's was still under way took
// a place that later frames never took again: the picture's target and the map's pages were held behind the picture
// and through the level after it. So the drawing so far is finished before another framebuffer is drawn into.
int drawInto(SDL_Renderer* renderer, SDL_Texture* target) {
    SDL_RenderFlush(renderer);
    if (auto* finish = glFunction<decltype(glFinish)>("glFinish")) {
        finish();
    }
    return SDL_SetRenderTarget(renderer, target);
}

/// Leaves no error of earlier calls to be taken for the next one's, and returns the way to read that one's.
auto* clearGlErrors() {
    auto* getError = glFunction<decltype(glGetError)>("glGetError");
    for (int earlier = 0; earlier < 8 && getError() != GL_NO_ERROR; ++earlier) {
    }
    return getError;
}

bool isOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return std::string_view(info.name) == "opengl";
}

} // namespace

GpuTexture::GpuTexture(std::weak_ptr<SDL_Renderer> renderer, SDL_Texture* texture, glm::ivec2 size)
    : renderer_(std::move(renderer)), texture_(texture), size_(size) {}

GpuTexture::~GpuTexture() {
    // A renderer takes its textures with it.
    if (!isValid()) {
        return;
    }
    if (target_) {
        leaveFramebuffer();
    }
    SDL_DestroyTexture(texture_);
}

// SDL draws into targets through a framebuffer that it keeps for each size. The driver holds the textures of a
// framebuffer's last drawing, freed or not, until it is drawn into again, and a texture deleted while attached to one
// that is not bound lives on: a picture of the map held itself and the map's pages until the next picture of that
// size. So it is cleared and taken off first.
void GpuTexture::leaveFramebuffer() {
    const std::shared_ptr<SDL_Renderer> renderer = renderer_.lock();
    auto* attach = glFunction<std::remove_pointer_t<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>>("glFramebufferTexture2DEXT");
    SDL_Texture* previous = SDL_GetRenderTarget(renderer.get());
    if (attach == nullptr || previous == texture_ || !isOpenGl(renderer.get()) ||
        drawInto(renderer.get(), texture_) != 0) {
        return;
    }
    SDL_RenderClear(renderer.get());
    SDL_RenderFlush(renderer.get());
    attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    drawInto(renderer.get(), previous);
}

void GpuTexture::update(const Image& pixels, glm::ivec2 origin) {
    const SDL_Rect rect = toSdl({origin, pixels.size()});
    SDL_UpdateTexture(texture_, &rect, &pixels.at(0, 0), pixels.size().x * 4);
}

void GpuTexture::updateCoverage(std::span<const std::uint8_t> coverage, const PixelRect& area) {
    const auto rowOf = [&](int y) {
        return &coverage[static_cast<std::size_t>(area.origin.y + y) * size_.x + area.origin.x];
    };
    if (!ownCoverage_) {
        Image pixels(area.size);
        for (int y = 0; y < area.size.y; ++y) {
            const std::uint8_t* row = rowOf(y);
            for (int x = 0; x < area.size.x; ++x) {
                pixels.at(x, y) = {row[x], row[x], row[x], row[x]};
            }
        }
        update(pixels, area.origin);
        return;
    }
    if (SDL_GL_BindTexture(texture_, nullptr, nullptr) != 0) {
        return;
    }
    auto* setStore = glFunction<decltype(glPixelStorei)>("glPixelStorei");
    setStore(GL_UNPACK_ROW_LENGTH, size_.x);
    setStore(GL_UNPACK_ALIGNMENT, 1);
    glFunction<decltype(glTexSubImage2D)>("glTexSubImage2D")(GL_TEXTURE_2D, 0, area.origin.x, area.origin.y,
                                                             area.size.x, area.size.y, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                                                             rowOf(0));
    setStore(GL_UNPACK_ROW_LENGTH, 0);
    setStore(GL_UNPACK_ALIGNMENT, 4);
    SDL_GL_UnbindTexture(texture_);
}

Gpu::Gpu(Window& window) : waitsForFrames_(window.isOffscreen()) {
    returnLargeBlocksWhenFreed();
    SDL_Renderer* renderer = openGameRenderer(window.handle());
    if (renderer == nullptr) {
        throw std::runtime_error(fmt::format("Can't start OpenGL ({})", SDL_GetError()));
    }
    renderer_.reset(renderer, SDL_DestroyRenderer);
}

std::unique_ptr<GpuTexture> Gpu::createTexture(const Image& image) {
    std::unique_ptr<GpuTexture> texture = create(image.size(), SDL_TEXTUREACCESS_STATIC);
    if (texture) {
        texture->update(image, {});
    }
    return texture;
}

bool Gpu::allowsOwnStorage(glm::ivec2 size) const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return std::string_view(info.name) == "opengl" && std::max(size.x, size.y) <= info.max_texture_width;
}

std::unique_ptr<GpuTexture> Gpu::createCoverage(glm::ivec2 size, std::span<const std::uint8_t> coverage) {
    if (allowsOwnStorage(size)) {
        // As for mipmaps, SDL's texture of one pixel is given storage of one byte a pixel, which the fixed pipeline
        // reads as that byte in all four channels: premultiplied white.
        std::unique_ptr<GpuTexture> texture = create({1, 1}, SDL_TEXTUREACCESS_STATIC);
        if (texture && SDL_GL_BindTexture(texture->texture_, nullptr, nullptr) == 0) {
            glFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, 0, GL_INTENSITY8, size.x, size.y, 0,
                                                               GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
            SDL_GL_UnbindTexture(texture->texture_);
            texture->size_ = size;
            texture->ownCoverage_ = true;
            texture->updateCoverage(coverage, {{}, size});
            return texture;
        }
    }
    std::unique_ptr<GpuTexture> texture = create(size, SDL_TEXTUREACCESS_STATIC);
    if (texture) {
        texture->updateCoverage(coverage, {{}, size});
    }
    return texture;
}

std::unique_ptr<GpuTexture> Gpu::createOwnStorage(glm::ivec2 size, int levels) {
    // SDL has no mipmaps nor blocks, so its texture of one pixel is given new storage, which it addresses by fractions
    // alone.
    std::unique_ptr<GpuTexture> texture = create({1, 1}, SDL_TEXTUREACCESS_STATIC);
    if (!texture || SDL_GL_BindTexture(texture->texture_, nullptr, nullptr) != 0) {
        return nullptr;
    }
    // Smaller copies would bleed across the padding between sprites.
    auto* setParameter = glFunction<decltype(glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(levels - 1));
    if (levels > 1) {
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLodBias);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        texture->mipmapped_ = true;
        texture->halfInUse_ = true;
    }
    texture->size_ = size;
    return texture;
}

std::unique_ptr<GpuTexture> Gpu::createMipmapped(const Image& image, const Image& half) {
    std::unique_ptr<GpuTexture> texture = allowsOwnStorage(image.size()) ? createOwnStorage(image.size(), 2) : nullptr;
    if (!texture) {
        return createTexture(image);
    }
    glFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    // Storage of the two levels alone: given the levels one by one, a driver may keep room for every smaller one.
    auto* setStorage = SDL_GL_ExtensionSupported("GL_ARB_texture_storage") == SDL_TRUE
                           ? glFunction<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D")
                           : nullptr;
    if (setStorage != nullptr) {
        setStorage(GL_TEXTURE_2D, 2, GL_RGBA8, image.size().x, image.size().y);
    }
    int level = 0;
    for (const Image* pixels : {&image, &half}) {
        if (setStorage != nullptr) {
            glFunction<decltype(glTexSubImage2D)>("glTexSubImage2D")(GL_TEXTURE_2D, level++, 0, 0, pixels->size().x,
                                                                     pixels->size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                                                                     &pixels->at(0, 0));
        } else {
            glFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level++, GL_RGBA8, pixels->size().x,
                                                               pixels->size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                                               &pixels->at(0, 0));
        }
    }
    SDL_GL_UnbindTexture(texture->texture_);
    return texture;
}

bool Gpu::samplesBlocks() {
    if (!samplesBlocks_) {
        samplesBlocks_ = isOpenGl(renderer_.get()) &&
                         SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc") == SDL_TRUE &&
                         SDL_GL_GetProcAddress("glCompressedTexImage2D") != nullptr;
    }
    return *samplesBlocks_;
}

std::unique_ptr<GpuTexture> Gpu::createBlocks(const BlockImage& blocks) {
    const int levels = blocks.levelCount();
    std::unique_ptr<GpuTexture> texture =
        samplesBlocks() && allowsOwnStorage(blocks.size()) ? createOwnStorage(blocks.size(), levels) : nullptr;
    if (texture) {
        // Opaque blocks have no alpha, and their fourth colour is black, not clear.
        const GLenum format = blocks.format() == BlockImage::Format::Bc1 ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                                         : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
        // Errors of SDL's own calls are not this texture's.
        auto* getError = clearGlErrors();
        auto* setStorage = SDL_GL_ExtensionSupported("GL_ARB_texture_storage") == SDL_TRUE
                               ? glFunction<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D")
                               : nullptr;
        if (setStorage != nullptr) {
            setStorage(GL_TEXTURE_2D, levels, format, blocks.size().x, blocks.size().y);
        }
        for (int level = 0; level < levels; ++level) {
            const glm::ivec2 size = BlockImage::sizeOfLevel(blocks.size(), level);
            const std::span<const std::uint8_t> bytes = blocks.level(level);
            const auto length = static_cast<GLsizei>(bytes.size());
            if (setStorage != nullptr) {
                glFunction<std::remove_pointer_t<PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC>>("glCompressedTexSubImage2D")(
                    GL_TEXTURE_2D, level, 0, 0, size.x, size.y, format, length, bytes.data());
            } else {
                glFunction<std::remove_pointer_t<PFNGLCOMPRESSEDTEXIMAGE2DPROC>>("glCompressedTexImage2D")(
                    GL_TEXTURE_2D, level, format, size.x, size.y, 0, length, bytes.data());
            }
        }
        const GLenum error = getError();
        SDL_GL_UnbindTexture(texture->texture_);
        if (error == GL_NO_ERROR) {
            return texture;
        }
        Log::error("[Gpu] The driver refuses a {}x{} texture of blocks ({:#x}): it is decoded", blocks.size().x,
                   blocks.size().y, error);
    }
    // Decoded here rather than on the loading thread, as only a driver that lacks the formats takes this way.
    if (levels > 1) {
        return createMipmapped(blocks.decode(0), blocks.decode(1));
    }
    return createTexture(blocks.decode(0));
}

std::unique_ptr<GpuTexture> Gpu::createTarget(glm::ivec2 size) {
    std::unique_ptr<GpuTexture> texture = create(size, SDL_TEXTUREACCESS_TARGET);
    if (texture) {
        texture->target_ = true;
        texture->drawnFrom_ = std::make_shared<std::vector<const SDL_Texture*>>();
        std::erase_if(targets_, [](const auto& target) { return target.expired(); });
        targets_.push_back(texture->drawnFrom_);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
        const auto drawingBefore = drawingInto_;
        setTarget(texture.get());
        clear({});
        drawInto(renderer_.get(), previous);
        drawingInto_ = drawingBefore;
    }
    return texture;
}

// Drawn into and kept, a target would keep the textures that it was drawn from, as `leaveFramebuffer` says. A copy
// is drawn from nothing.
std::unique_ptr<GpuTexture> Gpu::copyOf(GpuTexture& target) {
    std::unique_ptr<GpuTexture> copy = create(target.size_, SDL_TEXTUREACCESS_STATIC);
    if (!copy) {
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    const auto drawingBefore = drawingInto_;
    setTarget(&target);
    SDL_RenderFlush(renderer_.get());
    bool copied = false;
    if (isOpenGl(renderer_.get()) && SDL_GL_BindTexture(copy->texture_, nullptr, nullptr) == 0) {
        auto* getError = clearGlErrors();
        // SDL keeps a target's rows in the order that it draws them, and the copy keeps that order.
        glFunction<decltype(glCopyTexSubImage2D)>("glCopyTexSubImage2D")(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.size_.x,
                                                                         target.size_.y);
        const GLenum error = getError();
        SDL_GL_UnbindTexture(copy->texture_);
        copied = error == GL_NO_ERROR;
        if (!copied) {
            Log::error("[Gpu] The driver refuses to copy a {}x{} target ({:#x}): it is read back", target.size_.x,
                       target.size_.y, error);
        }
    }
    if (!copied) {
        copy->update(read({{}, target.size_}), {});
    }
    drawInto(renderer_.get(), previous);
    drawingInto_ = drawingBefore;
    return copy;
}

std::unique_ptr<GpuTexture> Gpu::create(glm::ivec2 size, int access) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (texture == nullptr) {
        Log::error("[Gpu] Can't create a {}x{} texture: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::unique_ptr<GpuTexture>(new GpuTexture(renderer_, texture, size));
}

void Gpu::chooseLevels(GpuTexture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Texels a pixel along the screen's axes past which the half level is the nearer, 2 to the power of 0.5 less the
    // bias. A little below it, either choice samples the full level alone.
    constexpr float kHalfFrom = 1.8f;
    const glm::vec2 texels(texture.size_);
    bool shrinks = false;
    for (std::size_t index = 0; index + 2 < indices.size() && !shrinks; index += 3) {
        const Vertex& a = vertices[indices[index]];
        const Vertex& b = vertices[indices[index + 1]];
        const Vertex& c = vertices[indices[index + 2]];
        const glm::vec2 ab = b.position - a.position;
        const glm::vec2 ac = c.position - a.position;
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (std::abs(area) < 1e-6f) {
            continue;
        }
        // How the texture moves as the pixel does: the texels of one pixel to the right, and of one down.
        const glm::vec2 tab = (b.uv - a.uv) * texels;
        const glm::vec2 tac = (c.uv - a.uv) * texels;
        const glm::vec2 alongX = (tab * ac.y - tac * ab.y) / area;
        const glm::vec2 alongY = (tac * ab.x - tab * ac.x) / area;
        shrinks = std::max(glm::dot(alongX, alongX), glm::dot(alongY, alongY)) > kHalfFrom * kHalfFrom;
    }
    if (shrinks == texture.halfInUse_ || SDL_GL_BindTexture(texture.texture_, nullptr, nullptr) != 0) {
        return;
    }
    glFunction<decltype(glTexParameteri)>("glTexParameteri")(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                                             shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SDL_GL_UnbindTexture(texture.texture_);
    texture.halfInUse_ = shrinks;
}

glm::ivec2 Gpu::windowSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(SDL_RenderGetWindow(renderer_.get()), &size.x, &size.y);
    return size;
}

void Gpu::setTarget(GpuTexture* target) {
    drawInto(renderer_.get(), target != nullptr ? target->texture_ : nullptr);
    drawingInto_ = target != nullptr ? target->drawnFrom_ : nullptr;
}

void Gpu::clear(Rgba color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
    if (const std::shared_ptr<std::vector<const SDL_Texture*>> drawnFrom = drawingInto_.lock()) {
        drawnFrom->clear();
    }
}

void Gpu::setClip(const PixelRect& clip) {
    const SDL_Rect rect = toSdl(clip);
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void Gpu::draw(GpuTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend) {
    SDL_Texture* source = texture != nullptr ? texture->texture_ : nullptr;
    drewTextures_ = drewTextures_ || source != nullptr;
    const std::shared_ptr<std::vector<const SDL_Texture*>> drawnFrom = drawingInto_.lock();
    if (drawnFrom && source != nullptr && std::ranges::find(*drawnFrom, source) == drawnFrom->end()) {
        drawnFrom->push_back(source);
    }
    if (source != nullptr) {
        if (texture->mipmapped_) {
            chooseLevels(*texture, vertices, indices);
        }
        SDL_SetTextureBlendMode(source, toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(blend));
    }
    if (SDL_RenderGeometry(renderer_.get(), source, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size())) != 0) {
        Log::error("[Gpu] Can't draw: {}", SDL_GetError());
    }
}

Image Gpu::read(const PixelRect& area) {
    Image image(area.size);
    const SDL_Rect rect = toSdl(area);
    if (SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_RGBA32, &image.at(0, 0), rect.w * 4) != 0) {
        Log::error("[Gpu] Can't read pixels: {}", SDL_GetError());
    }
    return image;
}

void Gpu::finish() {
    SDL_RenderFlush(renderer_.get());
    glFunction<decltype(glFinish)>("glFinish")();
}

std::size_t Gpu::texturesHeldByTargets() const {
    std::size_t held = 0;
    for (const std::weak_ptr<std::vector<const SDL_Texture*>>& target : targets_) {
        if (const std::shared_ptr<std::vector<const SDL_Texture*>> drawnFrom = target.lock()) {
            held += drawnFrom->size();
        }
    }
    return held;
}

void Gpu::present() {
    // The driver holds on to the textures of the last draw, freed or not, until a draw replaces them: frames that only
    // clear would keep the pages of the scene before them. An empty draw with a texture of one pixel lets go of them.
    if (holdsTextures_ && !drewTextures_) {
        if (!blank_) {
            blank_ = createTexture(Image({1, 1}));
        }
        const std::array<Vertex, 3> nothing{};
        draw(blank_.get(), nothing, std::array{0, 1, 2});
        drewTextures_ = false;
    }
    holdsTextures_ = drewTextures_;
    drewTextures_ = false;
    SDL_RenderPresent(renderer_.get());
    // A window's present waits for the frame to be drawn, and only then does the driver let go of what the frame drew.
    // Offscreen it waits for nothing, and every texture drawn since the last wait was held, freed or not.
    if (waitsForFrames_) {
        finish();
    }
}

} // namespace zovav
