#pragma once

#include <map>
#include <set>
#include <vector>

#include "match3/presentation/sprites/TableSprite.h"

namespace zovav {

/// The sprite of every piece on show, by the piece's id. Misuse is logged and harms nothing.
class TableSpriteStore {
public:
    void set(int id, TableSprite* sprite);

    /// Null if there is none, or if it has been removed from the board.
    TableSprite* find(int id) const;
    bool contains(int id) const { return sprites_.contains(id); }

    /// The sprite can still be found until `removeReleased`, and it is the caller's to remove from the board.
    void release(int id);
    void removeReleased();

    const std::map<int, Handle<TableSprite>>& sprites() const { return sprites_; }

private:
    std::map<int, Handle<TableSprite>> sprites_;
    std::vector<int> released_;
    /// Ids that were released without having been stored.
    std::set<int> blackList_;
};

} // namespace zovav
