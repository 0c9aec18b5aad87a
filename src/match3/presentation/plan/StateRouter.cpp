/*
 * Keeps listeners in a table indexed by zone and tag, which grows on registration and is only read
 * when a change is routed.
 */
#include "match3/presentation/plan/StateRouter.h"

#include "match3/engine/plan/StateChange.h"
#include "match3/engine/plan/StateId.h"
#include "platform/Log.h"

namespace zovav {
namespace {

// Grows the list to reach `id` and never shrinks it: with two items, id 4 makes five and id 1
// leaves two. The id must not be negative.
template <class Item>
Item& getOrCreateListItem(std::vector<Item>& list, int id) {
    list.resize(std::max<std::size_t>(list.size(), id + 1));
    return list[id];
}

template <class List>
bool holds(const List& list, int id) {
    return id >= 0 && id < std::ssize(list);
}

} // namespace

void StateRouter::registerNewStateListener(int zone, int tag, StateListener listener) {
    if (listener && zone >= 0 && tag >= 0) {
        getOrCreateListItem(getOrCreateListItem(newState_, zone), tag).push_back(std::move(listener));
    }
}

void StateRouter::route(const StateChange& change) const {
    const int zone = StateId::zoneOf(change.newState);
    const int tag = StateId::tagOf(change.newState);
    if (!holds(newState_, zone) || !holds(newState_[zone], tag)) {
        return;
    }
    // Listeners run in the order of registration. None may register another or call destroy()
    // meanwhile, as that could move or free the list being walked.
    for (const StateListener& listener : newState_[zone][tag]) {
        guarded([&] { listener(change); });
    }
}

} // namespace zovav
