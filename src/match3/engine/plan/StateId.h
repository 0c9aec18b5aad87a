#pragma once

namespace zovav {

/// Hands out the state ids of one feature. An id encodes the feature's zone and the tag of a group of listeners,
/// so the presentation can route a state change without knowing any feature.
class StateId {
public:
    constexpr explicit StateId(int zone = 0) : zone_(zone) {}

    /// An allocator for the next free zone. Only while features register.
    static StateId create();

    int zone() const { return zone_; }
    int createTag() { return nextTag_++; }
    int createState(int tag) { return make(zone_, tag, nextState_++); }

    static constexpr int make(int zone, int tag, int number) { return zone * 10000 + tag * 100 + number; }
    static constexpr int zoneOf(int state) { return state / 10000; }
    static constexpr int tagOf(int state) { return state % 10000 / 100; }

private:
    int zone_;
    int nextTag_ = 1;
    int nextState_ = 1;
};

} // namespace zovav
