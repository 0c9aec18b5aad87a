/*
 * Finds, reads and caches the main levels, and wraps them for play. A level number leads to a
 * collection, the collection's file is read once into `loadedCollections_`, and the single level
 * is then checked and kept in `loadedLevels_`. Preloading fills the same two maps ahead of time,
 * so later synchronous calls find their data there. `getMainLevelInfo` puts a new wrapper with its
 * own features around the shared level data for each call.
 */
#include "level/LevelManager.h"

#include "backend/client/Api.h"
#include "backend/facades/ApiLevel.h"
#include "economy/store/AssistanceLevelManager.h"
#include "framework/json/JsonResource.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/text/NumbersFormat.h"
#include "framework/util/Random.h"
#include "level/GeneratedScore.h"
#include "level/LevelLinks.h"
#include "level/features/MainLevelInfoExtra.h"
#include "match3/engine/level/LevelInfo.h"
#include "shell/resources/ResourceHolder.h"
#include "shell/scenes/LoadingScene.h"
#include "tracking/Statistics2.h"

#include <algorithm>
#include <array>
#include <set>

namespace zovav {

int LevelManager::getLevelCollectionId(int levelId) {
    // Level 20, for example, lies in 19 to 30 and gives collection 3.
    for (const CollectionShort& collection : GeneratedScore::Collections()) {
        if (collection.contains(levelId)) {
            return collection.id;
        }
    }
    return 1;
}

CollectionShort LevelManager::getShortCollectionById(int collectionId) {
    const auto collections = GeneratedScore::Collections();
    const auto found = std::ranges::find(collections, collectionId, &CollectionShort::id);
    return found == collections.end() ? collections.back() : *found;
}

bool LevelManager::isHardLevel(const ILevelInfoExtra& level) {
    // The search goes by the displayed number, and only for levels that can be hard at all.
    return level.canBeHard() && std::ranges::binary_search(GeneratedScore::HardLevels(), level.getDisplayedLevelId());
}

std::string LevelManager::formatScore(int score) {
    return NumbersFormat::formatLongNumber(score);
}

LevelAssistanceType LevelManager::getHelpLevelAssistance() {
    using enum LevelAssistanceType;
    return URandom::getArrayRandomElement(std::array{Probability1Fruit25, Probability1Fruit28, Probability2Fruit16});
}

void LevelManager::setLevelScore(int levelId, int score) {
    // A score of 0 means the level has not been won yet. The next level is asked for after the
    // score is set; the other way round, the statistics could get the level just won.
    if (getPlayerScore(Api::Instance().currentPlayer(), levelId) == 0) {
        ApiLevel::setLevelScore(levelId, score);
        Statistics2::logLevelUp(playerNextLevel());
    }
}

void LevelManager::openChooseLevelScene(const HubParams& params, LoadingTaskPtr extraTask, LoadingStyle style) {
    const auto& getHubLoadingTask = LevelLinks::Instance().getHubLoadingTask;
    // Without a hub the extra task is not run either.
    if (!getHubLoadingTask) {
        Log::error("There is no hub to open");
        return;
    }
    // An empty task takes the place of a missing extra one, so the shares still add up to 100. The
    // hub's task is created here, from `params` as they are now, and not after the extra task has
    // finished.
    const LoadingTaskPtr task = LoadingTaskList::create({
        {extraTask ? std::move(extraTask) : LoadingTaskSimple::createEmpty(), 25},
        {getHubLoadingTask(params), 75},
    });
    LoadingScene::executeLoadingTaskInteractive("LevelManager::openChooseLevelScene", style, task);
}

void LevelManager::appendLevelFeatures(ILevelInfoExtra& level, const std::vector<LevelFeatureCreator>& creators) {
    for (const LevelFeatureCreator& create : creators) {
        // A creator returns null to stay out of this level. Features are added in the order of the
        // creators, and a later creator is given a level that already has the earlier features.
        if (std::unique_ptr<ILevelFeature> feature = create(level)) {
            level.addFeature(std::move(feature));
        }
    }
}

Collection* LevelManager::getCollectionSync(int collectionId) {
    if (!loadedCollections_.contains(collectionId)) {
        // Reading here blocks the caller, so the warning points to a collection that was not
        // preloaded.
        Log::warning("Collection with id: {} is not loaded!", collectionId);
        const Collection empty(getShortCollectionById(collectionId));
        guarded([&] {
            // The right side is evaluated before the map makes an entry, so a read that throws
            // leaves none behind. The lookup below then gives null, and the next call tries again.
            loadedCollections_[collectionId] =
                JsonResource::readResourceFromFile<Collection>(empty.resourcePath(), empty);
        });
    }
    const auto found = loadedCollections_.find(collectionId);
    return found == loadedCollections_.end() ? nullptr : &found->second;
}

std::shared_ptr<const LevelInfo> LevelManager::getLevelById(int levelId) {
    // The test is for the entry and not for a non-null value, so a level that failed is not read
    // and logged again on every request.
    if (!loadedLevels_.contains(levelId)) {
        loadedLevels_[levelId] = readLevel(levelId);
    }
    return loadedLevels_[levelId];
}

std::shared_ptr<const LevelInfo> LevelManager::readLevel(int levelId) {
    // Numbers past the end must be stopped here, since `getLevelCollectionId` would send them to
    // collection 1.
    Collection* collection = levelId <= kGameLastLevelId ? getCollectionSync(getLevelCollectionId(levelId)) : nullptr;
    std::shared_ptr<LevelInfo> level = collection ? collection->getLevel(levelId) : nullptr;
    // Found out here, and not in the level scene, so that it costs the player no life.
    if (const std::optional<std::string> problem = level ? level->findProblem() : std::nullopt) {
        Log::error("Level {} cannot be played: {}", levelId, *problem);
        return nullptr;
    }
    // Every level played stays in the catalogue, and each game reads a board of its own.
    if (level) {
        level->releaseBoard();
    }
    return level;
}

LoadingTaskPtr LevelManager::getCollectionLoadingTask(int collectionId) {
    return LoadingTaskCoroutine::create([manager = Handle(this), collectionId](CallbackPercents percents) {
        return loadCollection(manager, collectionId, std::move(percents));
    });
}

// The handle and the id are taken by value because the coroutine suspends, and references to the
// caller's variables might not last until it resumes. `result` and `path` live in its frame for
// the same reason.
Routine LevelManager::loadCollection(Handle<LevelManager> manager, int collectionId, CallbackPercents percents) {
    JsonResource::Result<Collection> result;
    result.value.emplace(getShortCollectionById(collectionId));
    const std::string path = result.value->resourcePath();
    co_await JsonResource::readResourceFromFileMultithreaded(path, percents, result);
    // The manager may have gone during the read, and a failed read may leave no value; in both
    // cases nothing is stored.
    if (manager && result.value) {
        manager->loadedCollections_[collectionId] = std::move(*result.value);
    }
}

LoadingTaskPtr LevelManager::getPreloadLevelsLoadingTask(const std::vector<int>& levelIds) {
    // Sets drop repeated numbers. With nothing loaded yet, {19, 20, 45, 20} gives collections 3
    // and 4 and three levels, so five tasks.
    std::set<int> levels;
    std::set<int> collections;
    for (int levelId : levelIds) {
        if (loadedLevels_.contains(levelId)) {
            continue;
        }
        levels.insert(levelId);
        if (const int collectionId = getLevelCollectionId(levelId); !loadedCollections_.contains(collectionId)) {
            collections.insert(collectionId);
        }
    }

    std::vector<LoadingTaskPtr> tasks;
    tasks.reserve(collections.size() + levels.size());
    // Collections go before levels: `getLevelById` then takes each level from a collection in
    // memory instead of reading the file synchronously.
    for (int collectionId : collections) {
        tasks.push_back(getCollectionLoadingTask(collectionId));
    }
    for (int levelId : levels) {
        tasks.push_back(LoadingTaskSimple::createSync(owned(this, [this, levelId] { getLevelById(levelId); })));
    }
    return LoadingTaskList::createFromList(std::move(tasks));
}

LevelPtr LevelManager::getMainLevelInfo(int levelId) {
    const AssistanceLevel assistance = AssistanceLevelManager::Instance().getPlayerAssistance();
    const LevelAssistanceType type = AssistanceLevelManager::getAssistanceTypeByLevel(assistance);
    const auto level = std::make_shared<MainLevelInfoExtra>(getLevelById(levelId), type, assistance);
    appendLevelFeatures(*level, mainLevelFeatures_);
    return level;
}

void LevelManager::addMainLevelFeatureCreator(LevelFeatureCreator creator) {
    // Levels already handed out are not touched; the creator counts from the next
    // `getMainLevelInfo`.
    mainLevelFeatures_.push_back(std::move(creator));
}

void LevelManager::setLevelResources(std::shared_ptr<ResourceHolder> holder) {
    // Setting the same holder again must not unload it, as its pictures are about to be used. Null
    // just frees the current ones.
    if (lastLevelResources_ && lastLevelResources_ != holder) {
        lastLevelResources_->unload();
    }
    lastLevelResources_ = std::move(holder);
}

LoadingTaskPtr LevelManager::getUnloadLevelResourcesTask() {
    return LoadingTaskSimple::createSync(owned(this, [this] { setLevelResources(nullptr); }));
}

} // namespace zovav
