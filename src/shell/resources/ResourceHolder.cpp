/*
 * Keeps the registered files with the sprite found for each, loads them in one go or in steps, and
 * releases their textures on `unload`. Both ways of loading go through `load`, which skips an
 * entry that already has its sprite. `isLoaded_` is also the stop signal for a stepwise load that
 * is paused.
 */
#include "shell/resources/ResourceHolder.h"

#include "framework/loading/LoadingTasks.h"
#include "framework/loading/LoadingTimer.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Texture.h"

#include <algorithm>

namespace zovav {
namespace {

// "rose.png" and "rose.big.png" both give "rose". A name that begins with a dot is kept whole, as
// cutting it would leave nothing.
std::string spriteName(const std::string& file) {
    const size_t dot = file.find('.');
    return dot == 0 ? file : file.substr(0, dot);
}

} // namespace

void ResourceHolder::addFile(const std::string& file) {
    const auto found = std::ranges::find(textures_, file, &Entry::file);
    if (found == textures_.end()) {
        textures_.push_back({file});
    } else {
        found->sprite = nullptr;
    }
}

const Sprite* ResourceHolder::getTexture(const std::string& file) const {
    const auto found = std::ranges::find(textures_, file, &Entry::file);
    return found == textures_.end() ? nullptr : found->sprite;
}

void ResourceHolder::load(Entry& entry) {
    if (entry.sprite) {
        return;
    }
    Atlas& atlas = Atlas::Instance();
    entry.sprite = atlas.find(spriteName(entry.file));
    if (entry.sprite) {
        atlas.preload(*entry.sprite);
    } else {
        Log::error("Can't load texture={}", entry.file);
    }
}

void ResourceHolder::loadSync() {
    for (Entry& entry : textures_) {
        load(entry);
    }
}

LoadingTaskPtr ResourceHolder::getLoadTask() {
    return LoadingTaskCoroutine::create([holder = Handle<ResourceHolder>(this)](CallbackPercents percents) {
        return loadStepwise(holder, std::move(percents));
    });
}

Routine ResourceHolder::loadStepwise(Handle<ResourceHolder> holder, CallbackPercents percents) {
    if (!holder) {
        co_return;
    }
    // Set before the first entry, because the loop goes on only while it is true.
    holder->isLoaded_ = true;
    const size_t total = holder->textures_.size();
    // The holder may be destroyed or unloaded during a pause, so both are checked before each
    // entry. Four entries report 25, 50, 75 and 100.
    for (size_t i = 0; i < total && holder && holder->isLoaded_; ++i) {
        load(holder->textures_[i]);
        percents(static_cast<int>((i + 1) * 100 / total));
        if (LoadingTimer::isTimeForPause()) {
            co_await LoadingTimer::getPauseBreak();
        }
    }
}

void ResourceHolder::unload() {
    isLoaded_ = false;
    for (Entry& entry : textures_) {
        // With the sprite forgotten, a later load looks it up and preloads it again.
        const Sprite* sprite = std::exchange(entry.sprite, nullptr);
        if (sprite && sprite->texture) {
            sprite->texture->release();
        }
    }
}

} // namespace zovav
