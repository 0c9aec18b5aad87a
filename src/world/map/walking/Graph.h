#pragma once

#include "framework/json/Json.h"
#include "framework/util/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The walk graph: way points in iso coordinates, each of one kind of walker and some days of the task book, joined
// by straight edges weighted by their length. Edges are symmetric; a vertex is never joined to itself.
namespace zovav {

/// The kind of walker that a vertex serves.
enum class TrackHeroType { Other = 0, MainHero = 1, Granny = 2, Grandpa = 3, OrdersCar = 4 };

class GraphVertex : public JSONSupport {
public:
    int ID = 0;
    glm::vec3 position{0, 0, 0};
    int heroId = 0; ///< A `TrackHeroType`.
    int minDay = 0; ///< 0: no lower bound.
    int maxDay = 0; ///< 0: no upper bound.
    bool visitorStopPoint = false;
    /// Never stored: the vertex lies on what is left of some walker's route.
    bool isOnActiveWalkingPath = false;
    /// Neighbour id to edge weight.
    OrderedMap<int, float> connections;

    /// The scene position, projected once.
    glm::vec3 screenPosition() const;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;

private:
    mutable std::optional<glm::vec3> screenPosition_;
};

/// A point on an edge of the graph; `a` and `b` are the same vertex for a point on a vertex.
struct GraphPoint {
    GraphVertex* a = nullptr;
    GraphVertex* b = nullptr;
    glm::vec3 point{0, 0, 0};

    GraphPoint() = default;
    GraphPoint(GraphVertex* a, GraphVertex* b, glm::vec3 point) : a(a), b(b), point(point) {}

    glm::vec3 screenPoint() const;
    /// Both on one edge, or one on a vertex that ends the other's edge.
    static bool isSameSegment(const GraphPoint& p1, const GraphPoint& p2);

private:
    mutable std::optional<glm::vec3> screenPoint_;
};

/// A route: `track` lists the vertices to pass in reverse walking order.
struct GraphTrace {
    GraphPoint startPoint;
    GraphPoint endPoint;
    std::vector<GraphVertex*> track;

    GraphTrace(GraphPoint start, GraphPoint end) : startPoint(start), endPoint(end) {}
};

/// Which tappable objects (by the action ids of their click actions) a hero on an edge may use.
class GraphAccessibility : public JSONSupport {
public:
    /// The same for both directions of an edge.
    static int64_t getVertexPairHash(int vertexA, int vertexB);
    static int64_t getGraphPointHash(const GraphPoint& point);

    const std::vector<int>* getPointsBetweenVertecies(int vertexA, int vertexB) const;
    void setPointsBetweenVertecies(int vertexA, int vertexB, std::vector<int> pointsList);

    OrderedMap<int64_t, std::vector<int>> points;

    /// Entries without objects are skipped.
    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

class Graph : public JSONSupport {
public:
    enum class TraverseMode {
        PutToResultAndInvestigateNeighboors = 0,
        PutToResult = 1,
        InvestigateNeighboors = 2,
        None = 3
    };
    using CanUseVertex = std::function<TraverseMode(const GraphVertex&)>;

    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    /// The day of the most recent path search; the activity rule reads it.
    int currentDay = 0;
    /// Reading does not change it.
    int nextId = 1;

    GraphVertex& createVertex(glm::vec3 pos);
    /// Sets the edge both ways, weighted by its length; nothing for a vertex and itself.
    void connectVertex(GraphVertex& a, GraphVertex& b);
    void setTrackId(const std::string& trackId, GraphVertex& vertex);

    GraphVertex* getVertex(int id) const;
    GraphVertex* getVertexByTrackId(const std::optional<std::string>& trackId) const;
    const OrderedMap<int, std::unique_ptr<GraphVertex>>& getAllVertex() const { return vertex_; }
    const OrderedMap<std::string, GraphVertex*>& trackIds() const { return trackIds_; }
    std::vector<std::string> getTrackIdsForType(TrackHeroType type) const;

    /// Off others' routes, within its days on `currentDay`, and of the walker's own track.
    bool isVertexActive(const GraphVertex& v, TrackHeroType heroId) const;
    void releaseTrack();

    /// Stores the day for the activity rule, then searches the route (GraphAStar); null when there is none.
    std::unique_ptr<GraphTrace> buildTrace(const GraphPoint* start_point, const GraphPoint* end_point, int day_id,
                                           TrackHeroType heroId);

    /// The nearest point that a walker of `heroType` may stand on, from the vertices nearer than `search_distance`.
    /// With `onRoutesToo`, vertices on other walkers' routes count: where a walker stands is where it stands.
    std::optional<GraphPoint> getNearestPoint(glm::vec3 p, TrackHeroType heroType, float search_distance,
                                              bool onRoutesToo = false) const;
    /// Depth first from the active initial vertices; the predicate decides what is kept and what is followed.
    std::vector<GraphVertex*> traverseGraph(const std::vector<GraphVertex*>& initialVertices, TrackHeroType heroType,
                                            const CanUseVertex& predicate = {}) const;

    static glm::vec3 getNearestPointInSegment(glm::vec3 a, glm::vec3 b, glm::vec3 v);
    static glm::vec3 ProjectPointOnLine(glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 point);
    /// One point for each edge between two of the vertices, at the far end.
    static std::vector<GraphPoint> convertGraphVerticesIntoConnectedPoints(const std::vector<GraphVertex*>& vertices);

    /// A later vertex with the same id replaces the earlier one; names of unknown vertices are skipped.
    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;

private:
    bool isVertexOfTrackOnDay(const GraphVertex& v, TrackHeroType heroId) const;
    TraverseMode modeOf(int id, TrackHeroType heroType, const CanUseVertex& predicate) const;

    OrderedMap<int, std::unique_ptr<GraphVertex>> vertex_;
    OrderedMap<std::string, GraphVertex*> trackIds_;
};

} // namespace zovav
