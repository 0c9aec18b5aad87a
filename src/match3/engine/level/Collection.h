#pragma once

#include "framework/json/Json.h"

#include <map>
#include <memory>
#include <string>

namespace zovav {

class LevelInfo;

/// Which level numbers a collection holds, both ends included.
struct CollectionShort {
    int id = 0;
    int firstLevel = 0;
    int lastLevel = 0;

    bool contains(int levelId) const { return levelId >= firstLevel && levelId <= lastLevel; }
    /// The name of the collection's JSON resource.
    std::string resourcePath() const;
};

/// The levels of one collection resource. A level is parsed when it is first asked for.
class Collection : public CollectionShort, public JSONSupport {
public:
    Collection() = default;
    explicit Collection(const CollectionShort& range) : CollectionShort(range) {}

    /// Reads {"levels": {"1": "<the level's JSON as a text>", ...}}, ignoring numbers outside the range.
    void fromJSON(const JSONObject& json) override;
    void setLevelJSON(int levelId, const JSONObject& json);

    /// Null, with a log line the first time, for a level that is missing or damaged.
    std::shared_ptr<LevelInfo> getLevel(int levelId);

private:
    std::map<int, std::string> levels_;
    std::map<int, std::shared_ptr<LevelInfo>> levelInfos_;
};

} // namespace zovav
