/*
 * Holds a picture's source and makes its GPU copy when `upload` is called. The source is a file,
 * an image in memory, editable coverage or a draw list waiting to be drawn. Files are decoded on
 * another thread, started by `prefetch`, and `upload` waits for the result; a list is drawn by the
 * renderer, which hands the outcome to `setPicture`. `release` drops only copies that can be read
 * from a file again.
 */
#include "stage/draw/Texture.h"

#include <algorithm>
#include <future>
#include <optional>

#include <glm/common.hpp>

#include "platform/Log.h"
#include "platform/media/BlockImage.h"
#include "platform/media/Gpu.h"
#include "stage/draw/DrawList.h"

namespace zovav {
namespace {

// What the decoding thread hands over: either `image` or `blocks`, or neither when the file can't
// be read. The GPU is touched only in `upload`, on the caller's thread.
struct Decoded {
    std::optional<Image> image;
    std::optional<Image> half;
    /// A page that the GPU takes as it is.
    std::optional<BlockImage> blocks;
    bool opaque = false;

    std::unique_ptr<GpuTexture> upload(Gpu& gpu) const {
        if (blocks) {
            return gpu.createBlocks(*blocks);
        }
        if (!image) {
            return nullptr;
        }
        return half ? gpu.createMipmapped(*image, *half) : gpu.createTexture(*image);
    }
};

// Runs on the thread that `prefetch` starts, so it works on its own copy of the path and on
// nothing of the texture's.
Decoded decode(const std::filesystem::path& file) {
    if (file.extension() == ".blocks") {
        Decoded decoded{.blocks = BlockImage::load(file)};
        // Only an opaque page keeps no alpha; it has no half level either, as below.
        decoded.opaque = decoded.blocks && decoded.blocks->format() == BlockImage::Format::Bc1;
        return decoded;
    }
    Decoded decoded{Image::load(file)};
    decoded.opaque = decoded.image && decoded.image->isOpaque();
    // Opaque pages are backgrounds, which are never drawn small.
    if (decoded.image && !decoded.opaque && std::min(decoded.image->size().x, decoded.image->size().y) > 1) {
        decoded.half = decoded.image->halved();
    }
    return decoded;
}

} // namespace

struct Texture::State {
    std::filesystem::path file;
    // Valid from `prefetch` until `upload` takes the result. It comes from `std::async`, so
    // destroying the texture in mid-decode waits for the thread.
    std::future<Decoded> decoding;
    // Set by the first failed upload; after that the file is neither read nor logged again.
    bool unreadable = false;

    std::optional<Image> image;
    std::vector<std::uint8_t> coverage;
    // The area changed since the last upload, as one rectangle around all the edits.
    std::optional<PixelRect> edited;
    std::unique_ptr<DrawList> picture;
    /// What the pending list draws from.
    std::vector<std::shared_ptr<const Texture>> pictureSources;

    std::unique_ptr<GpuTexture> uploaded;
    bool wasUsed = false;

    bool isUploaded() const { return uploaded && uploaded->isValid(); }
};

Texture::Texture(std::filesystem::path file, glm::ivec2 size) : Texture(size) {
    state_->file = std::move(file);
}

Texture::Texture(Image image) : Texture(image.size()) {
    opaque_ = image.isOpaque();
    state_->image = std::move(image);
}

Texture::Texture(glm::ivec2 size) : size_(size), state_(std::make_unique<State>()) {}

std::shared_ptr<Texture> Texture::coverage(glm::ivec2 size) {
    // The constructor is private, which `std::make_shared` can't reach.
    std::shared_ptr<Texture> texture(new Texture(size));
    texture->state_->coverage.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0);
    return texture;
}

std::unique_ptr<Texture> Texture::picture(std::unique_ptr<DrawList> list) {
    std::unique_ptr<Texture> texture(new Texture(list->viewport().pixelSize()));
    // It is drawn on black, so no pixel stays clear.
    texture->opaque_ = true;
    // Once a list, not every frame: the frame's own list needs no owners, as it is drawn before anything is freed.
    const std::vector<std::shared_ptr<Texture>> sources = list->sharedTextures();
    texture->state_->pictureSources.assign(sources.begin(), sources.end());
    texture->state_->picture = std::move(list);
    return texture;
}

Texture::~Texture() = default;

std::vector<std::uint8_t>& Texture::editCoverage(const PixelRect& area) {
    // Edits of 10 by 10 at (0, 0) and at (20, 5) join into 30 by 15 at (0, 0). Without an earlier
    // edit the join is `area` itself.
    const PixelRect before = state_->edited.value_or(area);
    const glm::ivec2 origin = glm::min(before.origin, area.origin);
    state_->edited = PixelRect{origin, glm::max(before.origin + before.size, area.origin + area.size) - origin};
    opaque_ = false;
    return state_->coverage;
}

bool Texture::prefetch() {
    State& state = *state_;
    if (state.file.empty() || state.unreadable || state.isUploaded()) {
        return true;
    }
    if (!state.decoding.valid()) {
        state.decoding = std::async(std::launch::async, decode, state.file);
    }
    // A wait of zero only asks and never blocks. A deferred task would never report ready, hence
    // `std::launch::async` above.
    return state.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::size_t Texture::bytesToRead() const {
    const State& state = *state_;
    if (state.file.empty() || state.unreadable || state.isUploaded()) {
        return 0;
    }
    // Four bytes a pixel whatever the file's format: 1024 by 1024 counts as 4194304.
    return static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4;
}

void Texture::release() {
    // A drawn picture has lost its list by now, so its copy could not be made again.
    if (!state_->file.empty()) {
        state_->uploaded.reset();
    }
}

bool Texture::isResident() const {
    return state_->isUploaded();
}

bool Texture::takeWasUsed() {
    return std::exchange(state_->wasUsed, false);
}

bool Texture::wasUsed() const {
    return state_->wasUsed;
}

const DrawList* Texture::pendingPicture() const {
    return state_->picture.get();
}

// With a null `drawn` the list is dropped all the same, so `pendingPicture` turns null and the
// renderer doesn't try again.
void Texture::setPicture(std::unique_ptr<GpuTexture> drawn) {
    state_->uploaded = std::move(drawn);
    state_->picture.reset();
    state_->pictureSources.clear();
}

GpuTexture* Texture::upload(Gpu& gpu) {
    State& state = *state_;
    state.wasUsed = true;
    if (state.isUploaded()) {
        if (state.edited) {
            state.uploaded->updateCoverage(state.coverage, *state.edited);
        }
    } else if (!state.coverage.empty()) {
        // This sends the whole coverage, so the edits noted so far are included and can be
        // forgotten below.
        state.uploaded = gpu.createCoverage(size_, state.coverage);
    } else if (state.image) {
        state.uploaded = gpu.createTexture(*state.image);
    } else if (!state.file.empty() && !state.unreadable) {
        prefetch();
        // Waits if the decoding is still running. `get` also leaves the future invalid, which lets
        // `prefetch` start afresh after a `release`.
        const Decoded decoded = state.decoding.get();
        // Until here a file's texture reports that it isn't opaque, so `isOpaque` has to be asked
        // after `upload`, as `Renderer::draw` does.
        opaque_ = decoded.opaque;
        state.uploaded = decoded.upload(gpu);
        state.unreadable = !state.uploaded;
        if (state.unreadable) {
            Log::error("[Texture] Can't read {}", state.file.string());
        }
    }
    state.edited.reset();
    return state.uploaded.get();
}

} // namespace zovav
