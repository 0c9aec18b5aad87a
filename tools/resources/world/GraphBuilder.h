#pragma once

#include <map>
#include <vector>

#include "world/WorldSource.h"
#include "world/map/walking/Graph.h"

namespace zovav {

/// The walk graph of the authored track points: a vertex, numbered from 1 in their order, for every point that lists
/// a neighbour, and an edge wherever two points list each other. `vertexOf` gets each point's vertex id by its key.
Graph readGraph(const std::vector<TrackPoint>& points, std::map<std::string, int>* vertexOf = nullptr);

} // namespace zovav
