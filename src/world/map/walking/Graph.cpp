/*
 * Keeps the way points and edges that walkers use, converts them to and from JSON, and works out
 * which vertices a walker may use and where on an edge it can stand. Route searches, nearest-point
 * lookups and traversals share one activity rule, which depends on the walker's kind, currentDay
 * and the isOnActiveWalkingPath flags. buildTrace sets currentDay, so lookups made afterwards are
 * judged by the day of that search. Graph owns the vertices through vertex_, while trackIds_,
 * GraphPoint and GraphTrace hold bare pointers to them that dangle once the graph is reloaded.
 */
#include "world/map/walking/Graph.h"

#include "world/map/Isometric.h"
#include "world/map/SerWorld.h"
#include "world/map/walking/GraphAStar.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include <glm/geometric.hpp>

namespace zovav {

// The first call fixes the result. Code that moves a vertex after that still gets the old
// projection, since only fromJSON resets it.
glm::vec3 GraphVertex::screenPosition() const {
    if (!screenPosition_) {
        screenPosition_ = Isometric::IsoToScreen(position);
    }
    return *screenPosition_;
}

void GraphVertex::fromJSON(const JSONObject& json) {
    ID = json.getInt("i");
    position = SerObject::vector3FromJson(json.getObject("p").value_or(JSONObject()));
    screenPosition_.reset();
    visitorStopPoint = json.getBool("vsp");
    // A missing key leaves the field as it was, which is 0 (no bound, or walker kind Other) in a
    // newly made vertex.
    if (json.hasKey("md")) {
        minDay = json.getInt("md");
    }
    if (json.hasKey("mxd")) {
        maxDay = json.getInt("mxd");
    }
    if (json.hasKey("h")) {
        heroId = json.getInt("h");
    }
    connections.clear();
    for (const JSONType& element : json.getArray("c").value_or(JSONArray())) {
        // Entries with fewer than two values are skipped, and a neighbour listed twice keeps its
        // last weight.
        if (const auto pair = element.toArray(); pair && pair->Count() >= 2) {
            connections.insert_or_assign(pair->getInt(0), pair->getFloat(1));
        }
    }
}

JSONObject GraphVertex::toJSON() const {
    JSONObject json;
    json.set("i", ID).set("p", SerObject::vector3ToJson(position));
    // Values equal to the defaults are left out, which fromJSON reads back as the same defaults in
    // a new vertex.
    if (visitorStopPoint) {
        json.set("vsp", true);
    }
    if (minDay > 0) {
        json.set("md", minDay);
    }
    if (maxDay > 0) {
        json.set("mxd", maxDay);
    }
    if (heroId > 0) {
        json.set("h", heroId);
    }
    JSONArray pairs;
    for (const auto& [neighbour, weight] : connections) {
        pairs.Add(JSONArray().Add(neighbour).Add(weight));
    }
    json.set("c", pairs);
    return json;
}

glm::vec3 GraphPoint::screenPoint() const {
    if (!screenPoint_) {
        screenPoint_ = Isometric::IsoToScreen(point);
    }
    return *screenPoint_;
}

// Compares vertex pointers, so both points must come from the same graph. Points on edges 3-7 and
// 7-3 match, and a point standing on vertex 7 matches one on edge 3-7. Points on edges 3-7 and 7-9
// do not match, although the edges meet.
bool GraphPoint::isSameSegment(const GraphPoint& p1, const GraphPoint& p2) {
    if ((p1.a == p2.a && p1.b == p2.b) || (p1.a == p2.b && p1.b == p2.a)) {
        return true;
    }
    const auto endsEdge = [](const GraphPoint& onVertex, const GraphPoint& onEdge) {
        return onVertex.a == onVertex.b && (onVertex.a == onEdge.a || onVertex.a == onEdge.b);
    };
    return endsEdge(p1, p2) || endsEdge(p2, p1);
}

// The smaller id goes into the high digits, so the order of the arguments does not matter: 12 and
// 7 give 7 * 100000 + 12 = 700012 either way. Keys are unique only while ids stay below 100000.
// The 64-bit type keeps the product from overflowing an int.
int64_t GraphAccessibility::getVertexPairHash(int vertexA, int vertexB) {
    return std::max<int64_t>(vertexA, vertexB) + std::min<int64_t>(vertexA, vertexB) * 100000;
}

// A missing end counts as id 0. A point standing on vertex 7 gives 700007, a key of its own apart
// from those of the edges at 7.
int64_t GraphAccessibility::getGraphPointHash(const GraphPoint& point) {
    return getVertexPairHash(point.a ? point.a->ID : 0, point.b ? point.b->ID : 0);
}

const std::vector<int>* GraphAccessibility::getPointsBetweenVertecies(int vertexA, int vertexB) const {
    const auto found = points.find(getVertexPairHash(vertexA, vertexB));
    return found == points.end() ? nullptr : &found->second;
}

void GraphAccessibility::setPointsBetweenVertecies(int vertexA, int vertexB, std::vector<int> pointsList) {
    points.insert_or_assign(getVertexPairHash(vertexA, vertexB), std::move(pointsList));
}

void GraphAccessibility::fromJSON(const JSONObject& json) {
    points.clear();
    for (const JSONType& element : json.getArray("points").value_or(JSONArray())) {
        const auto entry = element.toArray();
        if (!entry || entry->Count() < 2) {
            continue;
        }
        std::vector<int> ids = JSONArray::readInt(entry->getArray(1));
        if (!ids.empty()) {
            // The stored key is the pair hash itself, so changing getVertexPairHash would make
            // saved data unreachable.
            points.insert_or_assign(entry->getLong(0), std::move(ids));
        }
    }
}

JSONObject GraphAccessibility::toJSON() const {
    JSONArray entries;
    for (const auto& [key, ids] : points) {
        entries.Add(JSONArray().Add(key).Add(JSONArray::toArray(ids)));
    }
    JSONObject json;
    json.set("points", entries);
    return json;
}

// The returned reference stays valid when the map grows, because each vertex has its own heap
// allocation. The id must be unused, as storing under a taken id destroys the vertex that was
// there.
GraphVertex& Graph::createVertex(glm::vec3 pos) {
    auto created = std::make_unique<GraphVertex>();
    created->ID = nextId++;
    created->position = pos;
    GraphVertex& vertex = *created;
    vertex_.insert_or_assign(vertex.ID, std::move(created));
    return vertex;
}

void Graph::connectVertex(GraphVertex& a, GraphVertex& b) {
    if (a.ID == b.ID) {
        return;
    }
    // The weight is measured once, so moving a vertex later requires connecting it again. It is
    // the same straight distance that the A* estimate uses, which keeps that estimate from
    // exceeding the real way.
    const float weight = glm::distance(a.position, b.position);
    a.connections.insert_or_assign(b.ID, weight);
    b.connections.insert_or_assign(a.ID, weight);
}

void Graph::setTrackId(const std::string& trackId, GraphVertex& vertex) {
    trackIds_.insert_or_assign(trackId, &vertex);
}

std::unique_ptr<GraphTrace> Graph::buildTrace(const GraphPoint* start_point, const GraphPoint* end_point, int day_id,
                                              TrackHeroType heroId) {
    // Must come before the search, which tests vertices through isVertexActive and so reads this
    // day.
    currentDay = day_id;
    return GraphAStar(*this).buildTrace(start_point, end_point, heroId);
}

GraphVertex* Graph::getVertex(int id) const {
    const auto found = vertex_.find(id);
    return found == vertex_.end() ? nullptr : found->second.get();
}

GraphVertex* Graph::getVertexByTrackId(const std::optional<std::string>& trackId) const {
    if (!trackId) {
        return nullptr;
    }
    const auto found = trackIds_.find(*trackId);
    return found == trackIds_.end() ? nullptr : found->second;
}

std::vector<std::string> Graph::getTrackIdsForType(TrackHeroType type) const {
    std::vector<std::string> names;
    for (const auto& [name, vertex] : trackIds_) {
        if (vertex->heroId == static_cast<int>(type)) {
            names.push_back(name);
        }
    }
    return names;
}

bool Graph::isVertexActive(const GraphVertex& v, TrackHeroType heroId) const {
    return !v.isOnActiveWalkingPath && isVertexOfTrackOnDay(v, heroId);
}

// Both bounds are inclusive. With minDay 5 and maxDay 8, days 5 to 8 pass while 4 and 9 fail; with
// maxDay 0, every day from 5 on passes.
bool Graph::isVertexOfTrackOnDay(const GraphVertex& v, TrackHeroType heroId) const {
    if (v.minDay != 0 && currentDay < v.minDay) {
        return false;
    }
    if (v.maxDay != 0 && v.maxDay < currentDay) {
        return false;
    }
    return v.heroId == static_cast<int>(heroId);
}

// Clears the marks of all walkers at once, not those of a single route.
void Graph::releaseTrack() {
    for (const auto& [id, vertex] : vertex_) {
        vertex->isOnActiveWalkingPath = false;
    }
}

// Projects onto the endless line, so the result may lie beyond either end of a segment. lineVec
// must not be zero, since it cannot be normalized.
glm::vec3 Graph::ProjectPointOnLine(glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 point) {
    const glm::vec3 direction = glm::normalize(lineVec);
    return linePoint + direction * glm::dot(point - linePoint, direction);
}

// The signs of the two dot products show whether v lies before a, past b or between them. For a =
// (0,0,0) and b = (10,0,0), v = (-2,3,0) gives a, and v = (4,3,0) gives (4,0,0). When a equals b
// the first test returns a, so the projection never receives a zero vector.
glm::vec3 Graph::getNearestPointInSegment(glm::vec3 a, glm::vec3 b, glm::vec3 v) {
    const glm::vec3 d = b - a;
    if (glm::dot(v - a, d) <= 0) {
        return a;
    }
    if (glm::dot(v - b, d) >= 0) {
        return b;
    }
    return ProjectPointOnLine(a, d, v);
}

std::optional<GraphPoint> Graph::getNearestPoint(glm::vec3 p, TrackHeroType heroType, float search_distance,
                                                 bool onRoutesToo) const {
    std::optional<GraphPoint> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [id, candidate] : vertex_) {
        const bool usable =
            onRoutesToo ? isVertexOfTrackOnDay(*candidate, heroType) : isVertexActive(*candidate, heroType);
        // search_distance limits the distance to the vertex, not to the edge. A long edge passing
        // close to p is ignored when both its ends are too far away.
        if (!usable || !(glm::distance(candidate->position, p) < search_distance)) {
            continue;
        }
        // Neighbours need not be active: an edge towards an inactive vertex may still be stood on.
        for (const auto& [neighbourId, weight] : candidate->connections) {
            GraphVertex* neighbour = getVertex(neighbourId);
            if (!neighbour) {
                continue;
            }
            const glm::vec3 point = getNearestPointInSegment(candidate->position, neighbour->position, p);
            const float distance = glm::distance(point, p);
            // An edge with two usable ends is examined from each of them; the strict comparison
            // keeps the first result on a tie. Field a of the result is the usable end, while b
            // may be unusable.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = GraphPoint(candidate.get(), neighbour, point);
            }
        }
    }
    return nearest;
}

Graph::TraverseMode Graph::modeOf(int id, TrackHeroType heroType, const CanUseVertex& predicate) const {
    const GraphVertex* vertex = getVertex(id);
    // Unknown and inactive vertices are refused before the predicate is asked, so it need not
    // check for them.
    if (!vertex || !isVertexActive(*vertex, heroType)) {
        return TraverseMode::None;
    }
    return predicate ? predicate(*vertex) : TraverseMode::PutToResultAndInvestigateNeighboors;
}

std::vector<GraphVertex*> Graph::traverseGraph(const std::vector<GraphVertex*>& initialVertices, TrackHeroType heroType,
                                               const CanUseVertex& predicate) const {
    std::vector<int> stack;
    for (const GraphVertex* vertex : initialVertices) {
        // The predicate is asked here and again when the vertex is popped, so it should give the
        // same answer both times.
        if (vertex && modeOf(vertex->ID, heroType, predicate) != TraverseMode::None) {
            stack.push_back(vertex->ID);
        }
    }
    std::unordered_set<int> visited;
    std::vector<GraphVertex*> result;
    while (!stack.empty()) {
        const int id = stack.back();
        stack.pop_back();
        // A vertex can be on the stack more than once, and only its first pop counts. In a
        // triangle begun at 1 with neighbours listed as 2, 3, vertex 3 is popped next and pushes 2
        // again; the result is 1, 3, 2.
        if (!visited.insert(id).second) {
            continue;
        }
        const TraverseMode mode = modeOf(id, heroType, predicate);
        // Null only for an unknown id, whose mode is None, so neither branch below dereferences
        // it.
        GraphVertex* vertex = getVertex(id);
        if (mode == TraverseMode::PutToResult || mode == TraverseMode::PutToResultAndInvestigateNeighboors) {
            result.push_back(vertex);
        }
        if (mode == TraverseMode::InvestigateNeighboors || mode == TraverseMode::PutToResultAndInvestigateNeighboors) {
            for (const auto& [neighbour, weight] : vertex->connections) {
                if (!visited.contains(neighbour)) {
                    stack.push_back(neighbour);
                }
            }
        }
    }
    return result;
}

std::vector<GraphPoint> Graph::convertGraphVerticesIntoConnectedPoints(const std::vector<GraphVertex*>& vertices) {
    std::unordered_set<int> members;
    for (const GraphVertex* vertex : vertices) {
        members.insert(vertex->ID);
    }
    std::unordered_set<int64_t> produced;
    std::vector<GraphPoint> points;
    for (GraphVertex* u : vertices) {
        for (const auto& [neighbourId, weight] : u->connections) {
            // Membership is tested first, so edges leaving the set are not recorded. For joined
            // vertices 1 and 2, the pass over 1 yields a point at 2, and the pass over 2 finds the
            // hash already taken.
            if (!members.contains(neighbourId) ||
                !produced.insert(GraphAccessibility::getVertexPairHash(u->ID, neighbourId)).second) {
                continue;
            }
            const auto w = std::ranges::find(vertices, neighbourId, &GraphVertex::ID);
            points.emplace_back(u, *w, (*w)->position);
        }
    }
    return points;
}

void Graph::fromJSON(const JSONObject& json) {
    vertex_.clear();
    // The names point at vertices that were just destroyed, so they have to go as well.
    trackIds_.clear();
    for (GraphVertex& read : JSONArray::read<GraphVertex>(json.getArray("a"))) {
        const int id = read.ID;
        vertex_.insert_or_assign(id, std::make_unique<GraphVertex>(std::move(read)));
    }
    // Names are resolved after all vertices are in, so that a name for a duplicated id gets the
    // vertex that was kept.
    for (const JSONType& element : json.getArray("ti").value_or(JSONArray())) {
        const auto entry = element.toArray();
        if (!entry || entry->Count() < 2) {
            continue;
        }
        const auto name = entry->getString(0);
        if (GraphVertex* vertex = getVertex(entry->getInt(1)); name && vertex) {
            trackIds_.insert_or_assign(*name, vertex);
        }
    }
}

// Track names are written as vertex ids, since pointers mean nothing after loading. currentDay,
// nextId and the route marks are not written.
JSONObject Graph::toJSON() const {
    JSONArray vertices;
    for (const auto& [id, vertex] : vertex_) {
        vertices.Add(vertex->toJSON());
    }
    JSONArray names;
    for (const auto& [name, vertex] : trackIds_) {
        names.Add(JSONArray().Add(name).Add(vertex->ID));
    }
    JSONObject json;
    json.set("a", vertices).set("ti", names);
    return json;
}

} // namespace zovav
