/*
 * Keeps two generators seeded from the environment's one seed, the second with all its bits
 * inverted so that their sequences differ.
 */
#include "framework/util/Random.h"

#include "framework/core/Singleton.h"
#include "platform/Environment.h"

namespace zovav {
namespace {

struct GlobalRandom : Singleton<GlobalRandom> {
    Random generator{environment().seed};
    Random gameSeeds{~environment().seed};
};

} // namespace

Random& URandom::generator() {
    return GlobalRandom::Instance().generator;
}

Random& URandom::gameSeeds() {
    return GlobalRandom::Instance().gameSeeds;
}

} // namespace zovav
