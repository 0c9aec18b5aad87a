/*
 * Holds the campaign's division into collections and its list of hard levels as compile-time
 * tables, handed out as read-only spans. The collections are derived from their last levels alone,
 * so the ranges can have no gap or overlap as long as that list ascends.
 */
#include "level/GeneratedScore.h"

#include "backend/progress/PlayerProgress.h"

#include <array>

namespace zovav::GeneratedScore {
namespace {

/// The last level of each collection; the next one begins right after it.
constexpr std::array kLastLevels{7,   18,  30,   45,   60,   84,   109,  135,  163,  195,  226, 257,
                                 292, 332, 374,  419,  464,  509,  555,  604,  654,  707,  761, 817,
                                 877, 940, 1005, 1060, 1115, 1185, 1265, 1345, 1415, 1490, 1560};
// `kGameLastLevelId` is one past the last level in the table: 1560 + 1 = 1561. Adding a collection
// without moving that constant stops the build.
static_assert(kLastLevels.back() + 1 == kGameLastLevelId);

constexpr auto kCollections = [] {
    std::array<CollectionShort, kLastLevels.size()> collections;
    CollectionShort previous;
    for (CollectionShort& collection : collections) {
        // `previous.id` is also the index of the collection being filled, because ids start at 1
        // and indexes at 0. After collection 1, which ends at level 7, the next is {2, 8, 18}.
        collection = {previous.id + 1, previous.lastLevel + 1, kLastLevels[previous.id]};
        previous = collection;
    }
    return collections;
}();

// `LevelManager::isHardLevel` does a binary search here, so a number out of order could be missed.
constexpr int kHardLevels[] = {
    38,   50,   67,   80,   90,   100,  109,  120,  129,  140,  153,  163,  173,  187,  195,  207,  216,  226,
    235,  256,  266,  278,  288,  296,  298,  308,  320,  331,  341,  353,  364,  374,  384,  394,  407,  419,
    425,  435,  447,  459,  464,  476,  486,  496,  509,  519,  531,  543,  555,  565,  577,  587,  597,  607,
    617,  627,  637,  649,  661,  673,  689,  699,  710,  722,  734,  748,  760,  770,  782,  794,  806,  817,
    827,  838,  850,  862,  874,  888,  900,  908,  918,  930,  940,  948,  958,  970,  982,  994,  1005, 1015,
    1024, 1034, 1046, 1070, 1080, 1089, 1097, 1107, 1115, 1123, 1133, 1145, 1155, 1165, 1175, 1185, 1195, 1205,
    1214, 1225, 1233, 1243, 1251, 1265, 1275, 1283, 1295, 1305, 1318, 1325, 1337, 1347, 1358, 1366, 1378, 1386,
    1392, 1405, 1413, 1422, 1434, 1443, 1452, 1466, 1472, 1489, 1495, 1505, 1515, 1523, 1535, 1544, 1553};

} // namespace

std::span<const CollectionShort> Collections() {
    return kCollections;
}

std::span<const int> HardLevels() {
    return kHardLevels;
}

} // namespace zovav::GeneratedScore
