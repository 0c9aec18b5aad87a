#pragma once

#include "framework/json/Json.h"
#include "match3/engine/board/Table.h"
#include "match3/engine/level/AimList.h"
#include "match3/engine/level/LevelAssistanceType.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// A level's JSON lacks something that no level can do without. The message names the key.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece that leaves `entrance` downwards goes on at `exit`.
struct Portal {
    Point entrance;
    Point exit;
};

/// What the core keeps of a level beside its board.
struct VevidOrare3Core_LevelInfo {
    std::vector<FruitPoint> fruits; ///< Predefined pieces, at most one for a point, all on the board.
    std::vector<int> fruitColors;   ///< The colours that fall in.
    std::vector<Portal> portals;    ///< At most one for an entrance, all in the grid.
};

/// A parsed level. A game never plays the catalogue's record but a clone of it.
class LevelInfo {
public:
    /// The longest list of aims that a level may have.
    static constexpr int kMostAims = 64;

    int levelId = 0;
    int collectionId = 0;
    std::optional<std::string> version;
    std::optional<std::string> background;
    int starScore1 = 0;
    int starScore2 = 0;
    int starScore3 = 0;
    int moves = 0;
    Table table;
    std::optional<AimList> tasks;
    VevidOrare3Core_LevelInfo coreInfo;

    /// Runs the readers of every registered feature. Throws `LevelError`.
    LevelInfo(int levelId, const JSONObject& json, int collectionId);

    /// The JSON of a level's text. Throws `LevelError`.
    static JSONObject parseJSON(int levelId, std::string_view text);

    /// A record read afresh from the same JSON, with this record's `moves`.
    LevelInfo clone() const;
    /// Read afresh from the kept text, except while the readers run.
    JSONObject json() const;

    /// Why no game can be made of this level, naming the key; nothing if it is playable.
    std::optional<std::string> findProblem() const;

    /// Frees the board of a record that is kept only to stand for its level: every game reads a board of its own
    /// through `clone`. What `findProblem` found of the board still holds.
    void releaseBoard();

    /// Hands out the id under which a feature keeps its record in levels. Only while features register.
    static int getExtensionID();

    /// The feature's record, made on first use.
    template <class T>
    T& getExtensionInfo(int id) {
        std::any& record = extensionInfo_[id];
        return record.has_value() ? std::any_cast<T&>(record) : record.emplace<T>();
    }
    /// The feature's record, or null.
    template <class T>
    const T* findExtensionInfo(int id) const {
        const auto found = extensionInfo_.find(id);
        return found == extensionInfo_.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    bool hasExtensionInfo(int id) const { return extensionInfo_.contains(id); }

    /// The id for a piece placed from level data.
    int getNextTextureId() { return nextTextureId_++; }

    // For level readers. Each passes on the sound entries of the list under `key`, and logs and skips the others.

    /// Entries that are arrays. `fn` returns false for one that it cannot use.
    void iterateEntries(std::string_view key, const std::function<bool(const JSONArray& entry)>& fn) const;
    /// Entries [[x, y], count] on playable cells.
    void iterateCellsInt(std::string_view key, const std::function<void(Cell&, int count, Point)>& fn);
    /// Entries [[[x, y], ...], layers]. Points off the board are left out; at least `minPoints` must remain.
    void iteratePieces(std::string_view key, int minPoints,
                       const std::function<void(const PointList&, int layers)>& fn) const;
    /// Logs that the level's `key` holds something unusable.
    void reportSkipped(std::string_view key, std::string_view what) const;

private:
    /// A catalogue holds every level played, and its tree is many times the size of its text.
    std::string text_;
    /// The tree, only while the readers run.
    const JSONObject* reading_ = nullptr;
    bool boardReleased_ = false;
    std::map<int, std::any> extensionInfo_;
    int nextTextureId_ = 1;
};

/// A level prepared for play: all that `VevidOrare3Core::createGame` reads.
struct ExtendedLevelInfo {
    std::shared_ptr<const LevelInfo> levelInfo;
    LevelAssistanceType assistanceType = LevelAssistanceType::None;
};

} // namespace zovav
