/*
 * Searches for the shortest route, where g is the length walked from the start point and f adds
 * the straight distance to the end point. Both ends of the start's edge are opened first; then the
 * vertex with the lowest f is expanded, and each neighbour whose score improves is tested as the
 * last vertex before the goal. The best complete route so far is kept in shortestRoute_ and
 * shortestLast_, and bounds the rest of the search.
 */
#include "world/map/walking/GraphAStar.h"

#include <glm/geometric.hpp>

namespace zovav {

std::unique_ptr<GraphTrace> GraphAStar::buildTrace(const GraphPoint* start, const GraphPoint* end,
                                                   TrackHeroType heroId) {
    if (!start || !end || !start->a || !start->b || !end->a || !end->b) {
        return nullptr;
    }
    // The walker goes straight along the edge, so the track stays empty and no vertex is checked
    // for activity.
    if (GraphPoint::isSameSegment(*start, *end)) {
        return std::make_unique<GraphTrace>(*start, *end);
    }
    start_ = start;
    end_ = end;
    shortestLast_ = nullptr;
    shortestRoute_ = -1;
    closedSet_.clear();
    openSet_.clear();
    cameFrom_.clear();
    gScore_.clear();
    fScore_.clear();

    // The start's two ends are scored and tested even when the walker may not pass them: it stands between them.
    for (GraphVertex* first : {start->a, start->b}) {
        openSet_.emplace(first->ID, first);
    }
    for (GraphVertex* first : {start->a, start->b}) {
        const float g = glm::distance(first->position, start->point);
        gScore_[first->ID] = g;
        fScore_[first->ID] = g + heuristicCostEstimate(*first);
    }
    for (GraphVertex* first : {start->a, start->b}) {
        checkIfPathFound(*first);
    }

    while (!openSet_.empty()) {
        GraphVertex* current = getNextVertex();
        // Finding a route does not end the search, as a shorter one may still be open. With a
        // route of 12 found, a lowest f of 11 is still expanded, while 12.5 ends the search
        // because f does not overestimate.
        if (shortestRoute_ > 0 && fScore_[current->ID] > shortestRoute_) {
            return reconstructPath(shortestLast_);
        }
        openSet_.erase(current->ID);
        closedSet_.insert(current->ID);
        // Only the start's own ends can be inactive here, since neighbours are checked before they
        // are opened. Such an end may finish a route but does not lead on to other vertices.
        if (!graph_.isVertexActive(*current, heroId)) {
            continue;
        }
        const float currentG = gScore_[current->ID];
        for (const auto& [neighbourId, weight] : current->connections) {
            if (closedSet_.contains(neighbourId)) {
                continue;
            }
            GraphVertex* neighbour = graph_.getVertex(neighbourId);
            if (!neighbour || !graph_.isVertexActive(*neighbour, heroId)) {
                closedSet_.insert(neighbourId);
                continue;
            }
            openSet_.emplace(neighbourId, neighbour);
            const float tentative = currentG + weight;
            const auto known = gScore_.find(neighbourId);
            if (known == gScore_.end() || tentative < known->second) {
                gScore_[neighbourId] = tentative;
                cameFrom_[neighbourId] = current;
                fScore_[neighbourId] = tentative + heuristicCostEstimate(*neighbour);
                checkIfPathFound(*neighbour);
            }
        }
    }
    return shortestRoute_ > 0 ? reconstructPath(shortestLast_) : nullptr;
}

float GraphAStar::heuristicCostEstimate(const GraphVertex& v) const {
    return glm::distance(v.position, end_->point);
}

GraphVertex* GraphAStar::getNextVertex() const {
    GraphVertex* best = nullptr;
    float bestF = 0;
    for (const auto& [id, vertex] : openSet_) {
        // Every open vertex must already have an f score, or at() throws.
        const float f = fScore_.at(id);
        if (!best || f < bestF) {
            best = vertex;
            bestF = f;
        }
    }
    return best;
}

void GraphAStar::checkIfPathFound(GraphVertex& v) {
    if (&v != end_->a && &v != end_->b) {
        return;
    }
    // g plus the last straight leg, which is the heuristic.
    const float length = fScore_[v.ID];
    if (shortestRoute_ < 0 || length < shortestRoute_) {
        shortestRoute_ = length;
        shortestLast_ = &v;
    }
}

// Walks back from the last vertex until one has no predecessor. A walk over 4, 9 and 2 gives the
// track 2, 9, 4.
std::unique_ptr<GraphTrace> GraphAStar::reconstructPath(GraphVertex* current) const {
    auto trace = std::make_unique<GraphTrace>(*start_, *end_);
    while (current) {
        trace->track.push_back(current);
        const auto from = cameFrom_.find(current->ID);
        current = from == cameFrom_.end() ? nullptr : from->second;
    }
    return trace;
}

} // namespace zovav
