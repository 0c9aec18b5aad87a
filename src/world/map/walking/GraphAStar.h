#pragma once

#include "framework/util/OrderedMap.h"
#include "world/map/walking/Graph.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace zovav {

/// One A* search over the walk graph between two points on edges: the start point reaches the two ends of its edge,
/// and the end point is reached from the two ends of its own, each by a straight leg. Only vertices active for the
/// walker on the graph's current day are passed. Made for one search and dropped.
class GraphAStar {
public:
    explicit GraphAStar(const Graph& graph) : graph_(graph) {}

    /// Null when either point is missing or no route exists; a route of length 0 counts as none.
    std::unique_ptr<GraphTrace> buildTrace(const GraphPoint* start, const GraphPoint* end, TrackHeroType heroId);

private:
    float heuristicCostEstimate(const GraphVertex& v) const;
    /// The lowest f in the open set; on a tie the first one opened.
    GraphVertex* getNextVertex() const;
    void checkIfPathFound(GraphVertex& v);
    std::unique_ptr<GraphTrace> reconstructPath(GraphVertex* current) const;

    const Graph& graph_;
    float shortestRoute_ = -1;
    GraphVertex* shortestLast_ = nullptr;
    std::unordered_set<int> closedSet_;
    OrderedMap<int, GraphVertex*> openSet_;
    std::unordered_map<int, GraphVertex*> cameFrom_;
    std::unordered_map<int, float> gScore_;
    std::unordered_map<int, float> fScore_;
    const GraphPoint* start_ = nullptr;
    const GraphPoint* end_ = nullptr;
};

} // namespace zovav
