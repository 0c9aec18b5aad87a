#include "stage/draw/Renderer.h"

#include <algorithm>
#include <functional>

#include <glm/common.hpp>

#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Font.h"
#include "stage/draw/Texture.h"

namespace zovav {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

PixelRect toPixels(const Rect& rect, const Viewport& viewport) {
    const glm::ivec2 topLeft = glm::round(viewport.toPixels({rect.min.x, rect.max.y}));
    const glm::ivec2 bottomRight = glm::round(viewport.toPixels({rect.max.x, rect.min.y}));
    return {topLeft, bottomRight - topLeft};
}

} // namespace

Renderer::Renderer(Window& window) : gpu_(window) {}

void Renderer::present(const DrawList& list) {
    drawPictures(list);
    draw(list, kBlack);
    gpu_.present();
    tendCaches();
}

void Renderer::tendCaches() {
    // First, so that the pages of a screen that has gone are out of memory before those of the next come in.
    Atlas::Instance().releaseUndrawnPages();
    uploadWantedPage();
    Font::Instance().trimCache();
}

Image Renderer::capture(const DrawList& list) {
    drawPictures(list);
    const glm::ivec2 size = list.viewport().pixelSize();
    const std::unique_ptr<GpuTexture> surface = gpu_.createTarget(size);
    gpu_.setTarget(surface.get());
    draw(list, kBlack);
    Image picture = gpu_.read({{}, size});
    gpu_.setTarget(nullptr);
    return picture;
}

Image Renderer::capture(const Sprite& sprite, glm::ivec2 size) {
    inPixels_.clear();
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        inPixels_.push_back(
            {glm::vec2(corner.x, 1 - corner.y) * glm::vec2(size), premultiplied({}), sprite.uv.at(corner)});
    }
    const std::unique_ptr<GpuTexture> surface = gpu_.createTarget(size);
    gpu_.setTarget(surface.get());
    gpu_.draw(sprite.texture->upload(gpu_), inPixels_, std::array{0, 1, 2, 0, 2, 3});
    Image picture = gpu_.read({{}, size});
    gpu_.setTarget(nullptr);
    return picture;
}

void Renderer::upload(const DrawList& list) {
    readPages(list);
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture != nullptr) {
            batch.texture->upload(gpu_);
        }
    }
}

std::vector<Texture*> Renderer::pagesToRead(const DrawList& list) {
    std::vector<Texture*> pages;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture != nullptr && batch.texture->bytesToRead() > 0 &&
            std::ranges::find(pages, batch.texture) == pages.end()) {
            pages.push_back(batch.texture);
        }
    }
    std::ranges::stable_sort(pages, std::greater{}, &Texture::bytesToRead);
    return pages;
}

void Renderer::readPages(const DrawList& list) {
    // A page is held twice while it goes to the GPU, decoded and uploaded; a new screen's pages decoded side by side
    // were all held twice at once. So they go one decode ahead, the largest first, while little else is held.
    const std::vector<Texture*> pages = pagesToRead(list);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i + 1 < pages.size()) {
            pages[i + 1]->prefetch();
        }
        pages[i]->upload(gpu_);
    }
}

void Renderer::draw(const DrawList& list, Rgba background) {
    readPages(list);
    const Viewport& viewport = list.viewport();
    gpu_.clear(background);
    for (const DrawList::Batch& batch : list.batches()) {
        GpuTexture* texture = batch.texture != nullptr ? batch.texture->upload(gpu_) : nullptr;
        const PixelRect clip = toPixels(batch.clip, viewport);
        if ((batch.texture != nullptr && texture == nullptr) || clip.size.x <= 0 || clip.size.y <= 0) {
            continue;
        }
        bool opaque = batch.opaque || batch.texture == nullptr || batch.texture->isOpaque();
        inPixels_.clear();
        for (const Vertex& vertex : batch.vertices) {
            // One coordinate a rounding error outside the texture would make the GPU refuse the whole batch.
            inPixels_.push_back({viewport.toPixels(vertex.position), vertex.color, glm::clamp(vertex.uv, 0.0f, 1.0f)});
            opaque = opaque && vertex.color.a == 255;
        }
        gpu_.setClip(clip);
        gpu_.draw(texture, inPixels_, batch.indices, opaque ? Gpu::Blend::Opaque : Gpu::Blend::Premultiplied);
    }
}

void Renderer::drawPictures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        const DrawList* pending = batch.texture != nullptr ? batch.texture->pendingPicture() : nullptr;
        if (pending == nullptr) {
            continue;
        }
        drawPictures(*pending);
        // One that the GPU refused, which is logged, is left out rather than tried again every frame.
        batch.texture->setPicture(drawPicture(*pending));
    }
}

// The driver keeps every texture drawn into a target, freed or not, for as long as the target lives: a picture of the
// map kept as its target held the map's pages for as long as it stood in for the map. So the picture is a copy, and
// the target goes at once, with the pages.
std::unique_ptr<GpuTexture> Renderer::drawPicture(const DrawList& pending) {
    const std::unique_ptr<GpuTexture> surface = gpu_.createTarget(pending.viewport().pixelSize());
    if (!surface) {
        return nullptr;
    }
    gpu_.setTarget(surface.get());
    draw(pending, kBlack);
    gpu_.setTarget(nullptr);
    return gpu_.copyOf(*surface);
}

void Renderer::uploadWantedPage() {
    std::vector<std::shared_ptr<Texture>>& wanted = Atlas::Instance().wantedPages();
    if (!wanted.empty() && wanted.front()->prefetch()) {
        wanted.front()->upload(gpu_);
        wanted.erase(wanted.begin());
    }
}

} // namespace zovav
