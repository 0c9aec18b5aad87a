#include "framework/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace zovav {
namespace {

struct Entry {
    std::unique_ptr<Object> instance;
    Object** slot;
};

struct Registry {
    std::vector<Entry> living;
    std::vector<std::unique_ptr<Object>> dropped;
};

// Never destroyed: managers end in `reset`, not in the unspecified order of static destructors.
Registry& registry() {
    static Registry* const instance = new Registry;
    return *instance;
}

} // namespace

void Singletons::adopt(std::unique_ptr<Object> instance, Object*& slot) {
    registry().living.push_back({std::move(instance), &slot});
}

void Singletons::drop(Object*& slot) {
    auto& living = registry().living;
    const auto found = std::ranges::find(living, &slot, &Entry::slot);
    if (found == living.end()) {
        return;
    }
    slot = nullptr;
    found->instance->expire();
    registry().dropped.push_back(std::move(found->instance));
    living.erase(found);
}

void Singletons::collect() {
    // Moved out first: a destructor may drop another manager.
    const auto dropped = std::exchange(registry().dropped, {});
}

void Singletons::reset() {
    auto& living = registry().living;
    collect();
    // A destructor may still create a manager, which is then destroyed in its turn.
    while (!living.empty()) {
        Entry last = std::move(living.back());
        living.pop_back();
        *last.slot = nullptr;
        last.instance->expire();
        last.instance.reset();
        collect();
    }
}

} // namespace zovav
