/*
 * Keeps sprites by piece id and removes them in two steps: a release only queues the id, and the
 * later sweep erases the queued ids together, so a released sprite can still be looked up in
 * between.
 */
#include "match3/presentation/sprites/TableSpriteStore.h"

#include "platform/Log.h"

namespace zovav {

void TableSpriteStore::set(int id, TableSprite* sprite) {
    if (blackList_.contains(id)) {
        Log::error("Setting sprite in BlackList ID={}", id);
    }
    if (contains(id)) {
        Log::warning("Table sprtie exists with ID={}", id);
    }
    if (sprite) {
        sprites_[id] = sprite;
    } else {
        Log::error("Adding null texture ID={}", id);
    }
}

TableSprite* TableSpriteStore::find(int id) const {
    const auto found = sprites_.find(id);
    return found == sprites_.end() ? nullptr : found->second.get();
}

void TableSpriteStore::release(int id) {
    released_.push_back(id);
    if (!contains(id)) {
        Log::warning("Releasing missing sprite ID={}", id);
        blackList_.insert(id);
    }
}

void TableSpriteStore::removeReleased() {
    // The exchange leaves the queue empty for the next round; an id queued twice does no harm, as
    // erasing a missing key does nothing.
    for (const int id : std::exchange(released_, {})) {
        sprites_.erase(id);
    }
    Log::info("TableSpritesCache={}", sprites_.size());
}

} // namespace zovav
