/*
 * Reads a small graph from its compact JSON and checks which vertices are active, the nearest
 * point on an edge, traversal, edge hashes and writing back. Whether a vertex is active depends on
 * its track, its first and last day, its reservation and the graph's current day, so the tests set
 * the day before they ask. Vertices are compared by address, because the pointers lead to the
 * graph's own objects.
 */
#include "world/map/walking/Graph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zovav {
namespace {

using ::testing::ElementsAre;

// Parses into a new graph each time, so a test can change days and reservations without affecting
// another.
Graph readGraph(std::string_view text) {
    Graph graph;
    graph.fromJSON(JSONObject(text));
    return graph;
}

// 1 - 2 - 3 in a row along x, with 4 off to the side of 2, for the main hero; 5 is Granny's, alone.
constexpr std::string_view kGraph = R"({"a": [
    {"i": 1, "p": {"x": 0}, "h": 1, "c": [[2, 10]]},
    {"i": 2, "p": {"x": 10}, "h": 1, "md": 3, "c": [[1, 10], [3, 10], [4, 5]]},
    {"i": 3, "p": {"x": 20}, "h": 1, "mxd": 5, "c": [[2, 10]]},
    {"i": 4, "p": {"x": 10, "z": 5}, "h": 1, "vsp": true, "c": [[2, 5]]},
    {"i": 5, "p": {"x": 50}, "h": 2, "c": [[1]]}],
  "ti": [["porch", 1], ["lost", 999], ["bench", 5], ["short"]]})";

TEST(GraphTest, VerticesServeTheirOwnTrackWithinTheirDays) {
    Graph graph = readGraph(kGraph);
    const GraphVertex& fromDay3 = *graph.getVertex(2);
    const GraphVertex& toDay5 = *graph.getVertex(3);
    // Vertex 2 has a first day of 3 and vertex 3 a last day of 5. Both limits count as active
    // days: 2 and 6 fall just outside them.
    for (const auto& [day, early, late] :
         {std::tuple{0, false, true}, {2, false, true}, {3, true, true}, {5, true, true}, {6, true, false}}) {
        graph.currentDay = day;
        EXPECT_EQ(graph.isVertexActive(fromDay3, TrackHeroType::MainHero), early) << day;
        EXPECT_EQ(graph.isVertexActive(toDay5, TrackHeroType::MainHero), late) << day;
        EXPECT_TRUE(graph.isVertexActive(*graph.getVertex(1), TrackHeroType::MainHero)) << day;
    }
    EXPECT_FALSE(graph.isVertexActive(*graph.getVertex(5), TrackHeroType::MainHero));
    EXPECT_TRUE(graph.isVertexActive(*graph.getVertex(5), TrackHeroType::Granny));
    // Other is a track of its own and does not stand for all of them.
    EXPECT_FALSE(graph.isVertexActive(*graph.getVertex(1), TrackHeroType::Other));

    // A reservation closes the vertex even to its own track, until releaseTrack clears it.
    graph.getVertex(1)->isOnActiveWalkingPath = true;
    EXPECT_FALSE(graph.isVertexActive(*graph.getVertex(1), TrackHeroType::MainHero));
    graph.releaseTrack();
    EXPECT_TRUE(graph.isVertexActive(*graph.getVertex(1), TrackHeroType::MainHero));
}

TEST(GraphTest, FindsTheNearestPointOnTheEdgesOfNearbyVertices) {
    Graph graph = readGraph(kGraph);
    graph.currentDay = 3;

    // Vertex 1 is about 4.92 away, just inside the limit of 5. The point at x = -5 below is
    // exactly 5 away and finds nothing, so the limit itself is excluded.
    const auto onEdge = graph.getNearestPoint({-4.9f, 0, 0.5f}, TrackHeroType::MainHero, 5);
    ASSERT_TRUE(onEdge);
    EXPECT_EQ(onEdge->a->ID, 1);
    EXPECT_EQ(onEdge->point, glm::vec3(0, 0, 0)); // Beyond the dead end: the point is the dead end itself.
    EXPECT_FALSE(graph.getNearestPoint({-5, 0, 0}, TrackHeroType::MainHero, 5));
    // Vertex 5 lies at this very spot, but it is Granny's.
    EXPECT_FALSE(graph.getNearestPoint({50, 0, 0}, TrackHeroType::MainHero, 5));

    // Only vertex 2 is within 5, at about 3.16; vertex 3 is about 7.07 away. The edge is named
    // from the nearby vertex to its far end, and the point is dropped straight onto it.
    const auto between = graph.getNearestPoint({13, 0, -1}, TrackHeroType::MainHero, 5);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->a->ID, 2);
    EXPECT_EQ(between->b->ID, 3);
    EXPECT_EQ(between->point, glm::vec3(13, 0, 0));

    // Vertex 2 waits for day 3, yet the edge from 1 towards it may be stood on.
    graph.currentDay = 0;
    const auto towardsInactive = graph.getNearestPoint({4, 0, 1}, TrackHeroType::MainHero, 5);
    ASSERT_TRUE(towardsInactive);
    EXPECT_EQ(towardsInactive->b->ID, 2);
    EXPECT_EQ(towardsInactive->point, glm::vec3(4, 0, 0));
}

TEST(GraphTest, TraversesActiveVerticesAsThePredicateSays) {
    Graph graph = readGraph(kGraph);
    graph.currentDay = 3;
    // Vertex 5 is on another track, so as a start it adds nothing to the results for the main
    // hero.
    const std::vector start{graph.getVertex(1), graph.getVertex(5)};

    // Vertex 2 lists 3 before 4, yet 4 comes out first: the order is part of what is checked, with
    // the neighbour listed later visited earlier.
    EXPECT_THAT(graph.traverseGraph(start, TrackHeroType::MainHero),
                ElementsAre(graph.getVertex(1), graph.getVertex(2), graph.getVertex(4), graph.getVertex(3)));
    // Put in the result but not looked beyond, the start is also the end of the walk.
    const auto onlyStart = [](const GraphVertex&) { return Graph::TraverseMode::PutToResult; };
    EXPECT_THAT(graph.traverseGraph(start, TrackHeroType::MainHero, onlyStart), ElementsAre(graph.getVertex(1)));
    // Vertex 2 is left out of the result but still walked through; otherwise 3 and 4 could not be
    // reached from 1.
    const auto passThrough2 = [](const GraphVertex& vertex) {
        return vertex.ID == 2 ? Graph::TraverseMode::InvestigateNeighboors
                              : Graph::TraverseMode::PutToResultAndInvestigateNeighboors;
    };
    EXPECT_THAT(graph.traverseGraph(start, TrackHeroType::MainHero, passThrough2),
                ElementsAre(graph.getVertex(1), graph.getVertex(4), graph.getVertex(3)));
    graph.currentDay = 6; // Vertex 3 is gone.
    EXPECT_THAT(graph.traverseGraph(start, TrackHeroType::MainHero),
                ElementsAre(graph.getVertex(1), graph.getVertex(2), graph.getVertex(4)));

    const auto points = Graph::convertGraphVerticesIntoConnectedPoints(
        {graph.getVertex(1), graph.getVertex(2), graph.getVertex(4), graph.getVertex(5)});
    ASSERT_EQ(points.size(), 2u); // 1-2 and 2-4 once each; nothing leads to 3 or from 5.
    EXPECT_EQ(points[0].a->ID, 1);
    EXPECT_EQ(points[0].b->ID, 2);
    EXPECT_EQ(points[1].a->ID, 2);
    EXPECT_EQ(points[1].b->ID, 4);
}

TEST(GraphTest, PointsKnowTheirEdges) {
    Graph graph = readGraph(kGraph);
    GraphVertex* v1 = graph.getVertex(1);
    GraphVertex* v2 = graph.getVertex(2);
    GraphVertex* v3 = graph.getVertex(3);
    // A point that names one vertex twice lies on that vertex and so belongs to any edge that ends
    // there. The order of an edge's ends makes no difference.
    EXPECT_TRUE(GraphPoint::isSameSegment({v2, v2, {}}, {v2, v3, {}}));
    EXPECT_TRUE(GraphPoint::isSameSegment({v3, v2, {}}, {v2, v3, {}}));
    EXPECT_FALSE(GraphPoint::isSameSegment({v1, v2, {}}, {v2, v3, {}}));
    EXPECT_FALSE(GraphPoint::isSameSegment({v1, v1, {}}, {v2, v3, {}}));

    // The smaller id times 100000 plus the larger, so both directions share a key: 3 * 100000 + 7
    // = 300007.
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(7, 3), 300007);
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(3, 7), 300007);
    EXPECT_EQ(GraphAccessibility::getGraphPointHash({v2, v1, {}}), 100002);
    // This key is beyond the largest signed 32-bit number, 2147483647, so it has to be computed in
    // a wider type.
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(40000, 50000), 4'000'050'000); // No overflow.

    GraphAccessibility table;
    // Only two entries are usable. The others have an empty list, no list at all, or are not a
    // pair, and reading passes over them without failing.
    table.fromJSON(JSONObject(R"({"points": [[300007, [4, 5]], [100002, []], [100003], 7, [200003, [9]]]})"));
    EXPECT_THAT(*table.getPointsBetweenVertecies(7, 3), ElementsAre(4, 5));
    // An edge whose list was empty is answered like one that was never there, and it is not
    // written back either.
    EXPECT_EQ(table.getPointsBetweenVertecies(1, 2), nullptr);
    EXPECT_EQ(table.toJSON().ToString(), R"({"points":[[300007,[4,5]],[200003,[9]]]})");
}

TEST(GraphTest, ReadsAndWritesItsCompactForm) {
    const Graph graph = readGraph(kGraph);
    EXPECT_EQ(graph.getVertexByTrackId("porch"), graph.getVertex(1));
    // The name points to a vertex that does not exist. It gives null here and is missing from the
    // names written at the end of this test.
    EXPECT_EQ(graph.getVertexByTrackId("lost"), nullptr);
    EXPECT_EQ(graph.getVertexByTrackId(std::nullopt), nullptr);
    // A name belongs to the track of its vertex: the bench is at 5, which is Granny's.
    EXPECT_THAT(graph.getTrackIdsForType(TrackHeroType::Granny), ElementsAre("bench"));
    EXPECT_EQ(graph.nextId, 1);
    EXPECT_TRUE(graph.getVertex(4)->visitorStopPoint);
    EXPECT_TRUE(graph.getVertex(5)->connections.empty()); // A pair needs two members.

    GraphVertex plain;
    plain.fromJSON(JSONObject(R"({"i": 8, "p": {"y": 2}, "c": [[9, 1.5]]})"));
    EXPECT_EQ(plain.heroId, static_cast<int>(TrackHeroType::Other));
    EXPECT_EQ(plain.position, glm::vec3(0, 2, 0));
    // Coordinates left out are read as 0 and then written in full, while the default track is not
    // written.
    EXPECT_EQ(plain.toJSON().ToString(), R"({"i":8,"p":{"x":0,"y":2,"z":0},"c":[[9,1.5]]})");

    const std::string written = graph.toJSON().ToString();
    // Compared with the first written form and not with the source text, since reading drops
    // entries and writing adds coordinates.
    EXPECT_EQ(readGraph(written).toJSON().ToString(), written);
    EXPECT_THAT(written, ::testing::HasSubstr(R"("ti":[["porch",1],["bench",5]])"));
}

TEST(GraphTest, BuildsSymmetricEdgesWeightedByLength) {
    Graph graph;
    // This reference is used again after the next vertex is made, so creating one must not move
    // those already in the graph.
    GraphVertex& a = graph.createVertex({0, 0, 0});
    GraphVertex& b = graph.createVertex({3, 0, 4});
    graph.connectVertex(a, b);
    // Joining a vertex to itself adds no edge: its connections below hold only the other vertex.
    graph.connectVertex(a, a);
    graph.setTrackId("gate", b);
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(b.ID, 2);
    EXPECT_EQ(graph.nextId, 3);
    // The ends are 3 apart in x and 4 in z, which gives a length of 5, stored at both ends.
    EXPECT_THAT(a.connections, ElementsAre(std::pair{2, 5.0f}));
    EXPECT_THAT(b.connections, ElementsAre(std::pair{1, 5.0f}));
    EXPECT_EQ(graph.getVertexByTrackId("gate"), &b);
}

} // namespace
} // namespace zovav
