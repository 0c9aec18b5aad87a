#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"
#include "framework/core/Routine.h"
#include "framework/util/OrderedMap.h"
#include "stage/draw/Rect.h"
#include "world/map/SerWorld.h"
#include "world/map/walking/Graph.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace zovav {

class Hero3D;
class IWorldStateInfo;
class WalkController;
class WorldButterflies;
class WorldRenderer;

/// How the characters speak: their phrase lists and the map's speech bubbles. Empty slots leave them silent.
struct HeroSpeech {
    /// A line of the list, or nothing for a list that does not exist.
    std::function<std::optional<SerDialog>(const std::string& listId)> pickPhrase;
    /// Shows the line over the character; the callback hears whether it was shown to its end.
    std::function<void(Hero3D& hero, const SerDialog& phrase, CallbackSuccess callback)> showNear;
    /// Fades out every bubble of the map.
    std::function<void(float seconds)> stopAll;
};

/// Brings the map to life: places the characters on their spawning points when the map is drawn, makes characters
/// for the task scripts, and between scripts keeps each one busy on its own, walking to a way point in view (by a
/// way that passes no other character, so that none is drawn over another) and then acting on an object near its
/// path or doing one of its own acts. It also drives the butterflies. Its routine wakes
/// every 0.3 s and serves butterflies and characters in turn.
class WorldHerosController : public Object {
public:
    static constexpr std::string_view mainHeroId = "Hero";
    static constexpr float WAKE_SECONDS = 0.3f;
    static constexpr float CAMERA_RECT_FOR_ACTIONS = 0.9f;

    struct HeroInfo {
        Handle<Hero3D> hero;
        std::int64_t lastActionTime = 0;
        std::int64_t lastWalkTime = 0;
    };

    enum class MapInitMode { Async = 0, DebugSync = 1 };

    /// While set no character is planned; tutorials and introductions set and clear it.
    static inline bool isTurnedOff = false;

    explicit WorldHerosController(WorldRenderer& renderer);
    ~WorldHerosController() override;

    /// Starts the planning routine on the renderer's node.
    void init();
    void initMainHero(MapInitMode mode, const IWorldStateInfo* info = nullptr);
    /// Stops planning and ends what the heroine does.
    void pauseHeroesAnimations();
    void resumeHeroesAnimations() { animations_allowed = true; }
    bool animationsAllowed() const { return animations_allowed; }
    void stop() { isStopped = true; }
    void destroy();

    /// Made on first use from the map configuration's template of that id; null when there is none.
    Hero3D* getHero(const std::string& id);
    Hero3D* getVisibleHero(const std::string& id);
    Hero3D* getCustomControlledHero(const std::string& id);
    Hero3D* createHeroById(const std::string& id);
    /// Ends what the character does, then removes it.
    void hideHero(const std::string& id);
    std::vector<Hero3D*> getVisibleHeroes() const;
    void hideAllHeroes();
    void showAllHeroes();
    /// The nearest character that can react to a tapped object of that kind does so.
    void onObjectClick(SerObject& obj, ClickActionCategory action);
    void refreshHeroAction(Hero3D& hero);

    std::vector<SerObject*> getButterfliesActionObjects() const;
    WorldRenderer* getWorldRenderer() const { return worldRenderer_.get(); }
    bool canUseObjectForActions(const SerObject* obj) const;
    Rect getCameraSizeForActions() const;
    Graph* getGraph() const;
    std::shared_ptr<Graph> sharedGraph() const;
    Hero3D* mainHero() const { return mainHero_.get(); }
    const OrderedMap<std::string, HeroInfo>& heroes() const { return heroes_; }
    WorldButterflies* butterflies() const { return _worldButterflies.get(); }

    /// The in-view vertices reachable from the start point along the character's track.
    std::vector<GraphVertex*> getVisibleGraphVertices(const GraphPoint& start, TrackHeroType heroType) const;
    /// Usable objects round the character's walking area, by their kind.
    std::map<ClickActionCategory, std::vector<SerObject*>> getVisibleActionObjects(Hero3D& hero) const;

    /// One planning pass over every character, as the routine does it; for the tests' clocks too.
    void manageHeroes();
    void giveDirectionsToButterflies();

    HeroSpeech speech;
    /// The task book's current day, for the walkers' route searches.
    std::function<int()> currentDay;
    /// Hero templates by id; without it the map configuration's are used.
    std::function<std::string(const std::string& id)> heroTemplate;

private:
    Routine planning();
    bool planHeroAction(HeroInfo& info);
    bool planHeroActivity(HeroInfo& info);
    bool planHeroWalkIfRequired(HeroInfo& info);
    bool planHeroWalk(HeroInfo& info);
    /// Where the other characters stand and where those walking will stop, but for those it already stands by.
    std::vector<glm::vec3> placesOfOthers(const Hero3D& hero) const;
    /// Whether the walker's way to the vertex keeps clear of those places on the screen.
    static bool isRouteClear(WalkController& walker, const GraphVertex& to, const std::vector<glm::vec3>& others);
    void forEachClickObject(const std::function<void(SerObject&)>& visit) const;

    Handle<WorldRenderer> worldRenderer_;
    Handle<Hero3D> mainHero_;
    bool animations_allowed = true;
    OrderedMap<std::string, HeroInfo> heroes_;
    std::map<std::string, Handle<Hero3D>> customHeroes;
    std::unique_ptr<WorldButterflies> _worldButterflies;
    bool isStopped = false;
};

} // namespace zovav
