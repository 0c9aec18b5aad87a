/*
 * Builds small graphs by hand and checks the route found between two points on their edges. A
 * point names the two ends of its edge and a position, and a trace lists the vertices passed, from
 * the end back to the start. The helpers place points, ask for a route and reduce it to ids or a
 * length. Vertices need the walker's track set before a search, which passes only through active
 * ones.
 */
#include "world/map/walking/GraphAStar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace zovav {
namespace {

/// Vertices by position, all of the main hero's track unless a test changes them; ids follow the order made.
class GraphAStarTest : public testing::Test {
protected:
    // Ids are given from 1 in the order of these calls, so adding a vertex in the middle of a
    // setup renumbers those after it.
    GraphVertex& at(float x, float z) { return graph.createVertex({x, 0, z}); }
    // The id must exist, as the pointer is dereferenced unchecked.
    GraphVertex& v(int id) { return *graph.getVertex(id); }

    // The fraction counts from the first vertex: on(1, 2, 0.8) in the row lies at x = 8. Naming
    // one vertex twice puts the point on that vertex.
    GraphPoint on(int a, int b, float fraction) {
        return {&v(a), &v(b), v(a).position + (v(b).position - v(a).position) * fraction};
    }

    std::unique_ptr<GraphTrace> route(const GraphPoint& start, const GraphPoint& end) {
        // The day is always 4 here; a test that needs another calls buildTrace itself.
        return graph.buildTrace(&start, &end, 4, TrackHeroType::MainHero);
    }

    static std::vector<int> ids(const GraphTrace& trace) {
        std::vector<int> found;
        for (const GraphVertex* vertex : trace.track) {
            found.push_back(vertex->ID);
        }
        return found;
    }

    static float length(const GraphTrace& trace) {
        float total = 0;
        glm::vec3 from = trace.startPoint.point;
        // The track runs from the end to the start, so it is read backwards to follow the walk.
        // With an empty track only the straight line between the two points is counted.
        for (auto vertex = trace.track.rbegin(); vertex != trace.track.rend(); ++vertex) {
            total += glm::distance(from, (*vertex)->position);
            from = (*vertex)->position;
        }
        return total + glm::distance(from, trace.endPoint.point);
    }

    /// 1 - 2 - 3 - 4 in a row, and a detour 2 - 5 - 6 - 4 below it.
    void makeRow() {
        // From 2 to 4 the row measures 20 and the detour 10 + 20 + 10 = 40, so the detour is taken
        // only when the row is closed.
        at(0, 0), at(10, 0), at(20, 0), at(30, 0), at(10, -10), at(30, -10);
        for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {2, 5}, {5, 6}, {6, 4}}) {
            graph.connectVertex(v(a), v(b));
        }
        for (const auto& [id, vertex] : graph.getAllVertex()) {
            vertex->heroId = static_cast<int>(TrackHeroType::MainHero);
        }
    }

    Graph graph;
};

TEST_F(GraphAStarTest, PointsOnOneEdgeGoStraight) {
    makeRow();
    // The first pair names the edge in opposite directions, and the second ends on the vertex 2
    // itself; both still share one edge and pass no vertex.
    for (const auto& [start, end] : {std::pair{on(1, 2, 0.2f), on(2, 1, 0.9f)}, {on(1, 2, 0.5f), on(2, 2, 0)}}) {
        const auto trace = route(start, end);
        ASSERT_TRUE(trace);
        EXPECT_TRUE(trace->track.empty());
    }
    // The day given to the search stays set in the graph.
    EXPECT_EQ(graph.currentDay, 4);
    EXPECT_FALSE(graph.buildTrace(nullptr, nullptr, 1, TrackHeroType::MainHero));
}

TEST_F(GraphAStarTest, FindsTheShortestRouteListedFromTheEnd) {
    makeRow();
    const auto across = route(on(1, 2, 0.8f), on(2, 3, 0.5f));
    ASSERT_TRUE(across);
    EXPECT_THAT(ids(*across), testing::ElementsAre(2));
    // From x = 8 to vertex 2 at 10, then on to x = 15.
    EXPECT_FLOAT_EQ(length(*across), 2 + 5);

    const auto far = route(on(1, 2, 0.5f), on(4, 4, 0));
    ASSERT_TRUE(far);
    EXPECT_THAT(ids(*far), testing::ElementsAre(4, 3, 2)) << "a point on a vertex ends at it";
}

TEST_F(GraphAStarTest, PassesOnlyVerticesActiveForTheWalkerAndGoesRoundReservedOnes) {
    makeRow();
    v(3).isOnActiveWalkingPath = true;
    const auto round = route(on(1, 2, 0.5f), on(4, 4, 0));
    ASSERT_TRUE(round);
    EXPECT_THAT(ids(*round), testing::ElementsAre(4, 6, 5, 2));

    // Vertex 5 now belongs to another track, which closes the detour while 3 is still reserved.
    v(5).heroId = static_cast<int>(TrackHeroType::Granny);
    EXPECT_FALSE(route(on(1, 2, 0.5f), on(4, 4, 0))) << "both ways are closed";
    v(3).isOnActiveWalkingPath = false;
    EXPECT_TRUE(route(on(1, 2, 0.5f), on(4, 4, 0)));

    v(3).minDay = 5;
    EXPECT_FALSE(route(on(1, 2, 0.5f), on(4, 4, 0))) << "3 comes on day 5";
    // The casts turn the temporaries into references whose address can be taken; they live until
    // the call has returned.
    EXPECT_TRUE(graph.buildTrace(&static_cast<const GraphPoint&>(on(1, 2, 0.5f)),
                                 &static_cast<const GraphPoint&>(on(4, 4, 0)), 5, TrackHeroType::MainHero));
}

TEST_F(GraphAStarTest, TheEndEdgeIsJoinedAtTheVertexGivingTheShorterTotal) {
    // 1 - 2 - 3 - 4 with the end on the long edge 3 - 4, close to 4: the way through 3 is still shorter.
    at(0, 0), at(10, 0), at(20, 0), at(60, 0);
    graph.connectVertex(v(1), v(2));
    graph.connectVertex(v(2), v(3));
    graph.connectVertex(v(3), v(4));
    for (int id = 1; id <= 4; ++id) {
        v(id).heroId = static_cast<int>(TrackHeroType::MainHero);
    }
    // The end lies at x = 56. Through 3 the way is 5 + 10 + 36 = 51, through 4 and back it is 5 +
    // 10 + 40 + 4 = 59.
    const auto trace = route(on(1, 2, 0.5f), on(3, 4, 0.9f));
    ASSERT_TRUE(trace);
    EXPECT_THAT(ids(*trace), testing::ElementsAre(3, 2));
}

TEST_F(GraphAStarTest, OfTwoEqualWaysTheFirstFoundStays) {
    // A square 1 - 2 - 4 and 1 - 3 - 4, the start at 1 and the end at 4.
    at(0, 0), at(10, 0), at(0, 10), at(10, 10);
    for (const auto& [a, b] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}}) {
        graph.connectVertex(v(a), v(b));
    }
    for (int id = 1; id <= 4; ++id) {
        v(id).heroId = static_cast<int>(TrackHeroType::MainHero);
    }
    // Both ways measure 20, so only the handling of ties decides. The start lies on vertex 1,
    // which is therefore listed too.
    const auto trace = route(on(1, 1, 0), on(4, 4, 0));
    ASSERT_TRUE(trace);
    EXPECT_THAT(ids(*trace), testing::ElementsAre(4, 2, 1));
}

} // namespace
} // namespace zovav
