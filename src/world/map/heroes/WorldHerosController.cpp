/*
 * Makes the map's characters and keeps them occupied, alternating acts with walks. A routine
 * started by init wakes in turn for the butterflies and for the characters; each living entry of
 * heroes_ goes through planHeroAction, which tries an act and otherwise a walk. The two times in a
 * HeroInfo decide which is due, and are stamped when something begins and again when it ends.
 * Characters from getCustomControlledHero sit in a separate map that the planning does not read.
 * The world's graph and the camera's rectangle limit where characters go and what they use.
 */
#include "world/map/heroes/WorldHerosController.h"

#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Log.h"
#include "shell/skeletal/Animator.h"
#include "stage/templates/Templates.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform3D.h"
#include "world/map/Isometric.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"
#include "world/map/config/MapConfig.h"
#include "world/map/heroes/Butterflies.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/HeroAnimatorStates.h"
#include "world/map/walking/WalkController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <glm/geometric.hpp>

namespace zovav {
namespace {

/// A character made now walks first about three seconds later.
constexpr std::int64_t kFirstWalkDelay = 1000;
// Least time since the last act before another may start. The comparison is strict, so at exactly
// 1500 ms the character still waits.
constexpr std::int64_t kActAfterActMs = 1500;
// Least time since the last walk before another may start; WalkMode::WalkAllTheTime skips this
// wait.
constexpr std::int64_t kWalkAfterWalkMs = 2000;

// Only x and y count; the depth in z is ignored.
bool inView(const Rect& view, glm::vec3 scene) {
    return view.contains({scene.x, scene.y});
}

/// Half the screen box, in scene units, round a character's feet that another's walk keeps out of: nearer, one
/// figure would be drawn over the other.
constexpr glm::vec2 kPersonalSpace{0.7f, 1.7f};
/// How finely a route is followed when it is checked, in map units.
constexpr float kRouteCheckStep = 0.1f;

// Compares the two places on the screen, not on the map, because overlap is a matter of the drawn
// picture. Both axes must be close: an offset of (0.5, 1.0) crowds, while (0.8, 0) does not, since
// 0.8 is not below 0.7.
bool crowds(glm::vec3 iso, glm::vec3 otherIso) {
    const glm::vec3 offset = Isometric::IsoToScreen(iso) - Isometric::IsoToScreen(otherIso);
    return std::abs(offset.x) < kPersonalSpace.x && std::abs(offset.y) < kPersonalSpace.y;
}

} // namespace

WorldHerosController::WorldHerosController(WorldRenderer& renderer) : worldRenderer_(&renderer) {}

WorldHerosController::~WorldHerosController() {
    destroy();
}

void WorldHerosController::init() {
    startRoutine(this, planning());
}

// Each round has two waits, so butterflies and characters each get a turn once every two
// WAKE_SECONDS, half a round apart. isStopped is read again after each wait because destroy can
// run while the routine is suspended.
Routine WorldHerosController::planning() {
    while (!isStopped) {
        co_await seconds(WAKE_SECONDS);
        if (isStopped) {
            break;
        }
        guarded([this] { giveDirectionsToButterflies(); });
        co_await seconds(WAKE_SECONDS);
        if (isStopped) {
            break;
        }
        guarded([this] { manageHeroes(); });
    }
}

void WorldHerosController::giveDirectionsToButterflies() {
    if (_worldButterflies) {
        _worldButterflies->giveDirectionsToButterflies();
    }
}

void WorldHerosController::manageHeroes() {
    // This holds back only the regular round for the characters. Butterflies keep getting
    // directions, and planHeroAction itself does not read the flag.
    if (!animations_allowed) {
        return;
    }
    // A copy of the keys: a plan may make or drop characters.
    std::vector<std::string> ids;
    for (const auto& [id, info] : heroes_) {
        ids.push_back(id);
    }
    for (const std::string& id : ids) {
        // Looked up afresh for every id, since the plan of an earlier character may have removed
        // this one.
        const auto found = heroes_.find(id);
        if (found != heroes_.end() && found->second.hero) {
            guarded([&] { planHeroAction(heroes_[id]); });
        }
    }
}

// Places the characters at the world's spawning points. Without a world or a graph nothing is
// done, not even the butterflies are made; a null info lets every character in.
void WorldHerosController::initMainHero(MapInitMode mode, const IWorldStateInfo* info) {
    WorldRenderer* renderer = worldRenderer_.get();
    SerWorld* world = renderer ? renderer->world() : nullptr;
    Graph* graph = getGraph();
    if (!world || !graph) {
        return;
    }
    for (const auto& [heroId, trackId] : world->heroSpawningPoints) {
        if (info && !info->isHeroAllowed(heroId)) {
            continue;
        }
        // The vertex is sought before getHero is called, so a spawning point with an unknown track
        // creates no character that would then stand nowhere.
        GraphVertex* vertex = graph->getVertexByTrackId(trackId);
        if (!vertex) {
            Log::warning("GraphId is missing can't create hero={}", trackId);
            continue;
        }
        Hero3D* hero = getHero(heroId);
        WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
        if (!walker) {
            continue;
        }
        const glm::vec3 scene = walker->appearAtThePosition(*vertex, WalkTargetAction::RotateToCamera);
        if (heroId == mainHeroId) {
            mainHero_ = hero;
            // The camera jumps to the main hero only in Async mode; mainHero_ is set in either
            // mode.
            if (IsoInput* camera = renderer->input(); camera && mode == MapInitMode::Async) {
                camera->setCameraPosition(scene, false);
            }
        }
    }
    // Made once, so a second call places the characters again but keeps the same butterflies.
    if (!_worldButterflies) {
        _worldButterflies = std::make_unique<WorldButterflies>(*this);
    }
}

// Only the main hero's current act is broken off. The others finish what they are doing and then
// get no new plan from the routine.
void WorldHerosController::pauseHeroesAnimations() {
    animations_allowed = false;
    if (Hero3D* heroine = mainHero_.get()) {
        heroine->cancelActiveAction();
    }
}

// Also run by the destructor. A second call finds both maps empty and the butterflies gone, so it
// removes nothing twice.
void WorldHerosController::destroy() {
    isStopped = true;
    mainHero_.reset();
    const auto remove = [](Hero3D* hero) {
        if (hero) {
            hero->cancelActiveAction();
            hero->node().destroy();
        }
    };
    // Taken out first: what the characters report as they go must not find them.
    const auto custom = std::exchange(customHeroes, {});
    for (const auto& [id, hero] : custom) {
        remove(hero.get());
    }
    const auto planned = std::exchange(heroes_, {});
    for (const auto& [id, info] : planned) {
        remove(info.hero.get());
    }
    if (_worldButterflies) {
        _worldButterflies->destroyButterflies();
        _worldButterflies.reset();
    }
}

// Returns the living character or makes one. An entry whose handle has become null is erased
// first, so a failed creation leaves no dead entry behind.
Hero3D* WorldHerosController::getHero(const std::string& id) {
    if (const auto found = heroes_.find(id); found != heroes_.end()) {
        if (Hero3D* hero = found->second.hero.get()) {
            return hero;
        }
        heroes_.erase(found);
    }
    Hero3D* hero = createHeroById(id);
    if (!hero) {
        return nullptr;
    }
    const std::int64_t now = TimeUtilsMS::Now();
    // The act time is set 1 ms after the walk time, so acting is not yet due. Made at 10000, the
    // character holds 11001 and 11000; a walk becomes possible once the clock passes 13000, and
    // only after that walk is stamped can an act follow.
    heroes_.insert_or_assign(id, HeroInfo{hero, now + kFirstWalkDelay + 1, now + kFirstWalkDelay});
    return hero;
}

// Only looks up and never creates, unlike getHero. It also demands a walker with a transform, so
// callers can read the position of what they get.
Hero3D* WorldHerosController::getVisibleHero(const std::string& id) {
    const auto found = heroes_.find(id);
    Hero3D* hero = found == heroes_.end() ? nullptr : found->second.hero.get();
    if (!hero || hero->isTemporaryHidden() || !hero->walkContorller || !hero->walkContorller->isoTr) {
        return nullptr;
    }
    return hero;
}

// These characters stay out of heroes_, so the planner, hideAllHeroes and object clicks pass them
// by; destroy still removes them. A failed creation stores null, and the next call tries again.
Hero3D* WorldHerosController::getCustomControlledHero(const std::string& id) {
    if (Hero3D* kept = customHeroes[id].get()) {
        return kept;
    }
    Hero3D* hero = createHeroById(id);
    customHeroes[id] = hero;
    return hero;
}

Hero3D* WorldHerosController::createHeroById(const std::string& id) {
    WorldRenderer* renderer = worldRenderer_.get();
    std::string name;
    // A heroTemplate function, when set, replaces the map config entirely: an empty name from it
    // is not looked up in the config.
    if (heroTemplate) {
        name = heroTemplate(id);
    } else if (MapConfig* config = MapConfig::Instance()) {
        name = config->heroes.getValue(id);
    }
    if (name.empty() || !renderer) {
        return nullptr;
    }
    Node* made = Templates::Instance().instantiate(name, renderer->node());
    Hero3D* hero = made ? made->findFirst<Hero3D>() : nullptr;
    if (!hero) {
        if (made) {
            Log::error("The template {} of hero {} has no character", name, id);
            // Without this the useless instance would stay under the renderer's node.
            made->destroy();
        }
        return nullptr;
    }
    // The character may sit deeper in the template than its root, so the transform and walker are
    // sought on its own node and added there if absent. The animator may be anywhere below it, and
    // may be missing.
    Node& body = hero->node();
    auto* iso = body.component<IsoTransform3D>();
    iso = iso ? iso : &body.add<IsoTransform3D>();
    auto* walker = body.component<WalkController>();
    Animator* puppet = body.findFirst<Animator>();
    walker = walker ? walker : &body.add<WalkController>();
    walker->isoTr = iso;
    walker->animator = puppet;
    if (puppet) {
        iso->rotateTransform = puppet;
        puppet->setStates(heroAnimatorStates());
    }
    hero->walkContorller = walker;
    hero->animator = puppet;
    hero->parent = renderer;
    hero->controller = this;
    walker->setGraph(sharedGraph());
    walker->input = renderer->input();
    walker->currentDay = currentDay;
    // Comes last, so that init finds the walker, graph, camera and controller already connected.
    hero->init(id);
    return hero;
}

// Removes the character for good, whereas hideTemporary keeps its entry and times. A later getHero
// makes a new one.
void WorldHerosController::hideHero(const std::string& id) {
    const auto found = heroes_.find(id);
    if (found == heroes_.end()) {
        return;
    }
    Handle<Hero3D> hero = found->second.hero;
    // Erased before the act is cancelled: the end callbacks look the id up in heroes_ and must
    // find nothing to stamp. The handle copied above keeps the character reachable.
    heroes_.erase(found);
    if (Hero3D* gone = hero.get()) {
        // Its walk ends with false and gives its way points back before the character goes.
        gone->cancelActiveAction();
        gone->node().destroy();
    }
}

// Leaves out dead handles but not temporarily hidden characters. showAllHeroes depends on that,
// and callers that need visible ones test isTemporaryHidden themselves.
std::vector<Hero3D*> WorldHerosController::getVisibleHeroes() const {
    std::vector<Hero3D*> found;
    for (const auto& [id, info] : heroes_) {
        if (Hero3D* hero = info.hero.get()) {
            found.push_back(hero);
        }
    }
    return found;
}

void WorldHerosController::hideAllHeroes() {
    for (Hero3D* hero : getVisibleHeroes()) {
        hero->hideTemporary();
    }
}

void WorldHerosController::showAllHeroes() {
    for (Hero3D* hero : getVisibleHeroes()) {
        hero->cancelTemporaryHidden();
    }
}

void WorldHerosController::onObjectClick(SerObject& obj, ClickActionCategory action) {
    // Only the nearest character that can answer goes: sent together, the family would crowd onto one seat.
    Hero3D* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Hero3D* hero : getVisibleHeroes()) {
        const WalkController* walker = hero->walkContorller.get();
        // The position is read below, so a character without a walker or transform is passed over
        // along with those that are hidden or cannot react.
        if (hero->isTemporaryHidden() || !walker || !walker->isoTr ||
            hero->getReactionsAbleToPerform(&obj, action).empty() || !hero->canReactToAction(action)) {
            continue;
        }
        // Straight distance on the map, not the length of the route. On a tie the character found
        // first is kept, because the comparison is strict.
        const float distance = glm::distance(walker->isoTr->Position(), obj.position);
        if (distance < nearestDistance) {
            nearest = hero;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        // No end callback is passed, so an act started by a click leaves the planner's times as
        // they were.
        nearest->onWorldObjectClick(&obj, action, {});
    }
}

// Plans for one character at once instead of waiting for the routine. Comparing the pointer as
// well as the id keeps out a custom controlled character that shares its id with a planned one.
void WorldHerosController::refreshHeroAction(Hero3D& hero) {
    if (hero.id().empty()) {
        return;
    }
    const auto found = heroes_.find(hero.id());
    if (found != heroes_.end() && found->second.hero.get() == &hero) {
        planHeroAction(heroes_[hero.id()]);
    }
}

// Returns true when something was begun. A walking or hidden character is left alone, and a busy
// one can at most be sent walking, if its mode is WalkAllTheTime.
bool WorldHerosController::planHeroAction(HeroInfo& info) {
    Hero3D* hero = info.hero.get();
    if (!hero || hero->isWalking() || isTurnedOff || hero->isTemporaryHidden()) {
        return false;
    }
    if (hero->isBusy()) {
        return hero->whenToWalk == WalkMode::WalkAllTheTime && planHeroWalkIfRequired(info);
    }
    const std::int64_t now = TimeUtilsMS::Now();
    // An act is due only if the last walk is later than the last act, which makes the two
    // alternate. With an act at 15000 and a walk ended at 20000, an act may start at once; when it
    // ends at 24000 the order is reversed and a walk comes next. If no act can be found, the walk
    // is tried instead.
    if (info.lastActionTime < info.lastWalkTime && now - info.lastActionTime > kActAfterActMs &&
        planHeroActivity(info)) {
        return true;
    }
    return planHeroWalkIfRequired(info);
}

// The caller must have checked that the character is alive. A walk that cannot start leaves
// lastWalkTime alone, so the next plan tries again without a new wait.
bool WorldHerosController::planHeroWalkIfRequired(HeroInfo& info) {
    Hero3D* hero = info.hero.get();
    if (hero->whenToWalk == WalkMode::WalkAllTheTime || TimeUtilsMS::Now() - info.lastWalkTime > kWalkAfterWalkMs) {
        return planHeroWalk(info);
    }
    return false;
}

bool WorldHerosController::planHeroActivity(HeroInfo& info) {
    Hero3D& hero = *info.hero;
    std::vector<std::pair<ClickActionCategory, std::vector<SerObject*>>> reactable;
    for (auto& [category, objects] : getVisibleActionObjects(hero)) {
        if (hero.canReactToAction(category)) {
            reactable.emplace_back(category, std::move(objects));
        }
    }
    const std::vector<std::string> own = hero.getSelfPerformingActions();
    const std::size_t total = reactable.size() + own.size();
    if (total == 0) {
        return false;
    }
    // Stamped before the act starts, so a callback that comes at once is not overwritten by an
    // older time. The second stamp at the end makes the pause count from there.
    info.lastActionTime = TimeUtilsMS::Now();
    const std::string id = hero.id();
    // Captures the id and not the HeroInfo, which may be gone by the end. The find keeps
    // heroes_[id] from creating an empty entry for a removed character.
    auto ended = owned(this, [this, id](bool) {
        if (const auto found = heroes_.find(id); found != heroes_.end()) {
            heroes_[id].lastActionTime = TimeUtilsMS::Now();
        }
    });
    const float draw = URandom::generator().value();
    // Weighs categories against own acts, not single objects. Three categories and one own act
    // give a threshold of 0.75, even if one category holds twenty bushes.
    if (draw <= static_cast<float>(reactable.size()) / static_cast<float>(total)) {
        auto& [category, objects] = reactable[URandom::generator().range(0, static_cast<int>(reactable.size()))];
        SerObject* chosen = URandom::getArrayRandomElement(objects);
        hero.onWorldObjectClick(chosen, category, std::move(ended));
    } else {
        hero.onSelfAction(URandom::getArrayRandomElement(own), std::move(ended));
    }
    return true;
}

bool WorldHerosController::planHeroWalk(HeroInfo& info) {
    Hero3D& hero = *info.hero;
    WalkController* walker = hero.walkContorller.get();
    const auto start = walker ? walker->getMyGraphPoint() : std::nullopt;
    if (!start) {
        return false;
    }
    std::vector<GraphVertex*> destinations = getVisibleGraphVertices(*start, walker->heroTrack);
    // Destinations whose route would pass or end too near another character are dropped before the
    // draw. With nobody else to avoid, the costly route check is skipped.
    if (const std::vector<glm::vec3> others = placesOfOthers(hero); !others.empty()) {
        std::erase_if(destinations, [&](const GraphVertex* to) { return !isRouteClear(*walker, *to, others); });
    }
    if (destinations.empty()) {
        return false;
    }
    GraphVertex* chosen = URandom::getArrayRandomElement(destinations);
    info.lastWalkTime = TimeUtilsMS::Now();
    const std::string id = hero.id();
    // The same vertex given for both ends means a point on the vertex itself, not along an edge.
    walker->walkToPoint(GraphPoint(chosen, chosen, chosen->position), WalkTargetAction::RotateToCamera,
                        owned(this, [this, id](bool) {
                            if (const auto found = heroes_.find(id); found != heroes_.end()) {
                                heroes_[id].lastWalkTime = TimeUtilsMS::Now();
                            }
                        }));
    return true;
}

// Expects a character with a walker and a transform, as both are read unchecked. Custom controlled
// characters are not considered.
std::vector<glm::vec3> WorldHerosController::placesOfOthers(const Hero3D& hero) const {
    const glm::vec3 from = hero.walkContorller->isoTr->Position();
    // Where the others stand, and where those walking will stop. One already too near is being walked away from.
    std::vector<glm::vec3> places;
    for (Hero3D* other : getVisibleHeroes()) {
        const WalkController* theirs = other->walkContorller.get();
        if (other == &hero || other->isTemporaryHidden() || !theirs || !theirs->isoTr) {
            continue;
        }
        // A walking character gives two places, its present one and the end of its route; the way
        // between them is not checked. One standing still gives the same place twice, which
        // changes nothing in the result.
        for (const glm::vec3 place :
             {theirs->isoTr->Position(),
              theirs->route() ? theirs->route()->trace->endPoint.point : theirs->isoTr->Position()}) {
            if (!crowds(from, place)) {
                places.push_back(place);
            }
        }
    }
    return places;
}

bool WorldHerosController::isRouteClear(WalkController& walker, const GraphVertex& to,
                                        const std::vector<glm::vec3>& others) {
    const std::unique_ptr<GraphTrace> trace = walker.getSupposedTrace(to);
    // No route means the destination is refused, not that the way is free.
    if (!trace) {
        return false;
    }
    // Corners in walking order: from where the character stands to the start of the trace, then
    // along it. The track is read from back to front for this order.
    std::vector<glm::vec3> corners{walker.isoTr->Position(), trace->startPoint.point};
    for (auto vertex = trace->track.rbegin(); vertex != trace->track.rend(); ++vertex) {
        corners.push_back((*vertex)->position);
    }
    corners.push_back(trace->endPoint.point);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const glm::vec3 a = corners[i - 1];
        const glm::vec3 b = corners[i];
        // A leg of 0.25 gives 2.5, rounded up to 3 steps, so it is tested at 0, 1/3, 2/3 and 1.
        // The minimum of 1 prevents a division by zero when two corners coincide.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / kRouteCheckStep)));
        for (int step = 0; step <= steps; ++step) {
            const glm::vec3 point = a + (b - a) * (static_cast<float>(step) / static_cast<float>(steps));
            if (std::ranges::any_of(others, [point](glm::vec3 place) { return crowds(point, place); })) {
                return false;
            }
        }
    }
    return true;
}

// Works in two passes so that a character outside the view can still walk into it. The first
// spreads from the start and collects the first visible vertices it meets; the second spreads from
// those through visible vertices only.
std::vector<GraphVertex*> WorldHerosController::getVisibleGraphVertices(const GraphPoint& start,
                                                                        TrackHeroType heroType) const {
    const Graph* graph = getGraph();
    if (!graph) {
        return {};
    }
    const Rect view = getCameraSizeForActions();
    // A start on a vertex has equal ends, and listing it once avoids starting twice from the same
    // place.
    const std::vector<GraphVertex*> ends =
        start.a == start.b ? std::vector<GraphVertex*>{start.a} : std::vector<GraphVertex*>{start.a, start.b};
    const std::vector<GraphVertex*> nearest = graph->traverseGraph(ends, heroType, [&view](const GraphVertex& v) {
        return inView(view, v.screenPosition()) ? Graph::TraverseMode::PutToResult
                                                : Graph::TraverseMode::InvestigateNeighboors;
    });
    if (nearest.empty()) {
        return {};
    }
    return graph->traverseGraph(nearest, heroType, [&view](const GraphVertex& v) {
        return inView(view, v.screenPosition()) ? Graph::TraverseMode::PutToResultAndInvestigateNeighboors
                                                : Graph::TraverseMode::None;
    });
}

// Goes from visible vertices to the edges between them, then to the object ids recorded for each
// edge. A category enters the map only together with an object, so no list is empty and
// planHeroActivity can draw from any of them.
std::map<ClickActionCategory, std::vector<SerObject*>>
WorldHerosController::getVisibleActionObjects(Hero3D& hero) const {
    std::map<ClickActionCategory, std::vector<SerObject*>> found;
    WalkController* walker = hero.walkContorller.get();
    WorldRenderer* renderer = worldRenderer_.get();
    SerWorld* world = renderer ? renderer->world() : nullptr;
    const auto start = walker ? walker->getMyGraphPoint() : std::nullopt;
    if (!start || !world || !world->graphAccessibility) {
        return found;
    }
    const std::vector<GraphVertex*> vertices = getVisibleGraphVertices(*start, walker->heroTrack);
    std::vector<int> ids;
    std::unordered_set<int> seen;
    for (const GraphPoint& edge : Graph::convertGraphVerticesIntoConnectedPoints(vertices)) {
        if (const std::vector<int>* objects =
                world->graphAccessibility->getPointsBetweenVertecies(edge.a->ID, edge.b->ID)) {
            for (const int id : *objects) {
                // An object can be recorded on several edges; counting it once keeps its chance in
                // the draw equal to the others.
                if (seen.insert(id).second) {
                    ids.push_back(id);
                }
            }
        }
    }
    for (const int id : ids) {
        SerObject* object = renderer->getDrawnClickActionObject(id);
        if (canUseObjectForActions(object)) {
            found[object->clickAction->category()].push_back(object);
        }
    }
    return found;
}

// Accepts null, so the result of a lookup can be passed straight in. The object must also have a
// living transform whose node is active in the tree.
bool WorldHerosController::canUseObjectForActions(const SerObject* obj) const {
    if (!obj || obj->is_black || !obj->clickAction) {
        return false;
    }
    const IsoTransform* drawn = obj->objectTransform.get();
    return drawn && drawn->node().isActiveInTree();
}

void WorldHerosController::forEachClickObject(const std::function<void(SerObject&)>& visit) const {
    WorldRenderer* renderer = worldRenderer_.get();
    SerWorld* world = renderer ? renderer->world() : nullptr;
    if (!world) {
        return;
    }
    if (world->root) {
        for (SerObject* object : world->root->clickActionObjects) {
            if (object && object->clickAction) {
                visit(*object);
            }
        }
    }
}

// Butterflies need no path, so spots are chosen by view alone, without asking the graph whether
// they can be reached.
std::vector<SerObject*> WorldHerosController::getButterfliesActionObjects() const {
    std::vector<SerObject*> spots;
    const Rect view = getCameraSizeForActions();
    forEachClickObject([&](SerObject& object) {
        const ClickActionCategory category = object.clickAction->category();
        if ((category == ClickActionCategory::Bush || category == ClickActionCategory::Flowers) &&
            canUseObjectForActions(&object) && inView(view, object.screenPosition())) {
            spots.push_back(&object);
        }
    });
    return spots;
}

// The camera's rectangle resized by CAMERA_RECT_FOR_ACTIONS, shared by walks, acts and butterflies
// so that they agree on what is in view. Without a camera it is a default Rect.
Rect WorldHerosController::getCameraSizeForActions() const {
    WorldRenderer* renderer = worldRenderer_.get();
    IsoInput* camera = renderer ? renderer->input() : nullptr;
    return camera ? WalkController::changeRectSize(camera->getCameraSize(), CAMERA_RECT_FOR_ACTIONS) : Rect{};
}

// The temporary shared pointer ends here, but the world's own keeps the graph alive. Use the
// result at once and do not store it; sharedGraph is there for those who need to hold on to it.
Graph* WorldHerosController::getGraph() const {
    return sharedGraph().get();
}

std::shared_ptr<Graph> WorldHerosController::sharedGraph() const {
    WorldRenderer* renderer = worldRenderer_.get();
    SerWorld* world = renderer ? renderer->world() : nullptr;
    return world ? world->graph : nullptr;
}

} // namespace zovav
