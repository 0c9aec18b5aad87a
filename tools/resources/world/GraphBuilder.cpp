/*
 * Builds the walk graph in two passes over the track points: the first makes the vertices, the
 * second joins them, since a point may list a neighbour that is written after it. A point without
 * neighbours gets neither vertex nor id.
 */
#include "world/GraphBuilder.h"

#include <algorithm>

namespace zovav {

Graph readGraph(const std::vector<TrackPoint>& points, std::map<std::string, int>* vertexOf) {
    Graph graph;
    std::map<std::string, GraphVertex*> vertices;
    for (const TrackPoint& point : points) {
        if (point.neighbours.empty()) {
            continue;
        }
        GraphVertex& vertex = graph.createVertex({point.position[0], point.position[1], point.position[2]});
        vertex.minDay = point.minDay;
        vertex.maxDay = point.maxDay;
        vertex.heroId = point.trackHero;
        if (!point.trackId.empty()) {
            graph.setTrackId(point.trackId, vertex); // The checks have refused a name used twice.
        }
        vertices[point.key] = &vertex;
        if (vertexOf) {
            (*vertexOf)[point.key] = vertex.ID;
        }
    }
    std::map<std::string, const TrackPoint*> byKey;
    for (const TrackPoint& point : points) {
        byKey.emplace(point.key, &point);
    }
    for (const TrackPoint& point : points) {
        const auto own = vertices.find(point.key);
        if (own == vertices.end()) {
            continue;
        }
        for (const std::string& key : point.neighbours) {
            const auto other = vertices.find(key);
            // Both lists must agree: if a lists b but b does not list a, the two stay unconnected.
            // A key without a vertex is passed over silently.
            if (other != vertices.end() && std::ranges::count(byKey.at(key)->neighbours, point.key) > 0) {
                graph.connectVertex(*own->second, *other->second);
            }
        }
    }
    return graph;
}

} // namespace zovav
