#include "soak/Saboteurs.h"

#include <map>

#include "soak/Mutator.h"

namespace zovav {
namespace {

using Fault = DevServer::Fault;

constexpr Fault::Kind kFaults[] = {Fault::Kind::Refuse, Fault::Kind::HttpError, Fault::Kind::Stall,
                                   Fault::Kind::Nonsense};
constexpr const char* kNonsense[] = {"", "<html>Bad gateway</html>", "{}", "[]", R"({"success":tr)"};

/// Each path has a generator of its own, so that requests which overtake each other keep their fates.
DevServer::Saboteur byPath(std::uint64_t seed, const std::function<std::optional<Fault>(Random&)>& choose) {
    return [seed, choose, generators = std::map<std::string, Random>()](const std::string& path) mutable {
        return choose(generators.try_emplace(path, seed ^ std::hash<std::string>()(path)).first->second);
    };
}

} // namespace

DevServer::Saboteur failAtRandom(std::uint64_t seed, float share) {
    return byPath(seed, [share](Random& random) -> std::optional<Fault> {
        if (!random.chance(share)) {
            return std::nullopt;
        }
        return Fault{
            .kind = random.pick(kFaults), .afterHandling = random.chance(0.5f), .body = random.pick(kNonsense)};
    });
}

DevServer::Saboteur mutateReplies(std::uint64_t seed, const std::shared_ptr<std::atomic<int>>& count) {
    return byPath(seed, [count](Random& random) -> std::optional<Fault> {
        if (random.chance(0.5f)) {
            return std::nullopt;
        }
        ++*count;
        const auto rewrite = [replySeed = random.next()](const JSONObject& reply) {
            Random own(replySeed);
            // Left to chance, most mutations would hit the few flags at the top and end the reply's life there.
            JSONObject mutated = reply.clone();
            for (const char* part : {"player", "data"}) {
                if (const auto inner = reply.getObject(part)) {
                    mutated.set(part, Mutator::mutateTree(*inner, own));
                }
            }
            return own.chance(0.3f) ? Mutator::mutateText(mutated, own) : mutated.ToString();
        };
        return Fault{.kind = Fault::Kind::Rewrite, .rewrite = rewrite};
    });
}

} // namespace zovav
