#pragma once

#include "backend/progress/PlayerProgress.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "level/HubParams.h"
#include "level/features/LevelFeatures.h"
#include "match3/engine/level/Collection.h"
#include "shell/scenes/GameScene.h"

#include <map>

namespace zovav {

/// The catalogue of main levels: it reads them on demand, prepares them for play and records their first win.
/// How far the player has come is told by backend/progress/PlayerProgress.h.
class LevelManager : public Singleton<LevelManager> {
public:
    /// 1 for a number that no collection holds.
    static int getLevelCollectionId(int levelId);

    /// The last collection for an unknown id.
    static CollectionShort getShortCollectionById(int collectionId);

    static bool isHardLevel(const ILevelInfoExtra& level);
    static std::string formatScore(int score);

    /// One of the three assistance types that make a level easier, by chance.
    static LevelAssistanceType getHelpLevelAssistance();

    /// Records the level's first win; a later one changes nothing.
    static void setLevelScore(int levelId, int score);

    /// Opens the hub behind the loading screen, after `extraTask` if there is one.
    static void openChooseLevelScene(const HubParams& params = {}, LoadingTaskPtr extraTask = nullptr,
                                     LoadingStyle style = LoadingStyle::Loading);

    /// Gives the level the feature of each creator that takes part in it.
    static void appendLevelFeatures(ILevelInfoExtra& level, const std::vector<LevelFeatureCreator>& creators);

    /// Null when its file cannot be read.
    Collection* getCollectionSync(int collectionId);

    /// Null for a level that is missing, damaged or cannot be played. The answer is kept either way.
    std::shared_ptr<const LevelInfo> getLevelById(int levelId);

    /// Reads a collection, parsing it on a worker.
    LoadingTaskPtr getCollectionLoadingTask(int collectionId);

    /// Reads whatever these levels still need, so that opening one does not stall a frame.
    LoadingTaskPtr getPreloadLevelsLoadingTask(const std::vector<int>& levelIds);

    /// A main level ready for one attempt. Its `levelInfo()` is null if the level has no usable data.
    LevelPtr getMainLevelInfo(int levelId);

    void addMainLevelFeatureCreator(LevelFeatureCreator creator);

    /// Keeps the pictures of the level about to be played, and frees those of the one before.
    void setLevelResources(std::shared_ptr<ResourceHolder> holder);
    LoadingTaskPtr getUnloadLevelResourcesTask();

private:
    static Routine loadCollection(Handle<LevelManager> manager, int collectionId, CallbackPercents percents);
    std::shared_ptr<const LevelInfo> readLevel(int levelId);

    std::map<int, Collection> loadedCollections_;
    std::map<int, std::shared_ptr<const LevelInfo>> loadedLevels_;
    std::shared_ptr<ResourceHolder> lastLevelResources_;
    std::vector<LevelFeatureCreator> mainLevelFeatures_;
};

} // namespace zovav
