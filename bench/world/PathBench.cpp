/*
 * Times route searches on the walking graph of the shipped world. The world is loaded and the ends
 * of walks are collected once, outside the benchmark loop; each iteration then times `buildTrace`
 * separately for every pair of ends on one track. The samples of all iterations go into one list,
 * from which the counters are worked out.
 */
#include "platform/files/Resources.h"
#include "world/map/SerWorld.h"
#include "world/map/walking/Graph.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace zovav {
namespace {

using Clock = std::chrono::steady_clock;

/// Where walks start and end on the shipped graph: every named way point, and the point nearest every object that
/// characters use, for each track.
std::vector<std::pair<TrackHeroType, GraphPoint>> endsOfWalks(const SerWorld& world) {
    std::vector<std::pair<TrackHeroType, GraphPoint>> ends;
    const Graph& graph = *world.graph;
    for (const auto& [name, vertex] : graph.trackIds()) {
        ends.emplace_back(static_cast<TrackHeroType>(vertex->heroId), GraphPoint(vertex, vertex, vertex->position));
    }
    for (const TrackHeroType track : {TrackHeroType::Other, TrackHeroType::MainHero, TrackHeroType::Granny,
                                      TrackHeroType::Grandpa, TrackHeroType::OrdersCar}) {
        for (const SerObject* object : world.root->clickActionObjects) {
            // An object with no graph point near enough on this track adds no end for it, so one
            // object can give between zero and five ends.
            if (const auto nearest = graph.getNearestPoint(object->position, track, 5)) {
                ends.emplace_back(track, *nearest);
            }
        }
    }
    return ends;
}

void pathSearch(benchmark::State& state) {
    const auto text = Resources::read("world");
    if (!text) {
        state.SkipWithError("No world resource");
        return;
    }
    SerWorld world;
    world.fromJSON(JSONObject(*text));
    const auto ends = endsOfWalks(world);
    std::vector<double> micros;
    int routes = 0;
    for (auto _ : state) {
        for (const auto& [fromTrack, from] : ends) {
            for (const auto& [toTrack, to] : ends) {
                // Pairs are ordered and include an end with itself: three ends on one track give 3
                // x 3 = 9 searches.
                if (fromTrack != toTrack) {
                    continue;
                }
                const auto start = Clock::now();
                auto trace = world.graph->buildTrace(&from, &to, 8, fromTrack);
                micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                // A search that finds no route still counts among the timings.
                routes += trace ? 1 : 0;
                benchmark::DoNotOptimize(trace);
            }
        }
    }
    // This also guards the index below, where `size() - 1` would wrap round on an empty list.
    if (micros.empty()) {
        state.SkipWithError("The graph has no ends of walks");
        return;
    }
    std::ranges::sort(micros);
    // With 1000 samples, 0.99 * 999 = 989.01 is cut to index 989.
    state.counters["path_search_us_p99"] = micros[static_cast<std::size_t>(0.99 * (micros.size() - 1))];
    state.counters["path_search_pairs"] = static_cast<double>(micros.size()) / state.iterations();
    state.counters["path_search_routes"] = static_cast<double>(routes) / state.iterations();
}
BENCHMARK(pathSearch)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace zovav
