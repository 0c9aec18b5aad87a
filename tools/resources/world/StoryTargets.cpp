/*
 * Replays the scenes of the story index and reports steps whose target may be hidden at that
 * point. The constructor turns the world's text entries into visibility rules by object id; run
 * then has the index play each scene and receives every step together with the states that the
 * garden may be in. That moment's garden goes down through checkStep and checkDrawn to drawn,
 * which compares it with the rules. Faults are handed to the index, and without a world nothing is
 * checked.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Files.h"
#include "world/StoryIndex.h"

// What a scene acts on, looks at or turns to must be drawn at that moment of the story, given the tasks surely done
// before it and what the day's other tasks may have changed meanwhile.
namespace zovav::story {
namespace {

class Targets {
public:
    // An entry is the object id, the day it hides and then one word per group: "lamp 4
    // yard=new,old" hides the lamp from day 4 and needs yard in new or old. A repeated id adds its
    // groups to the earlier ones but replaces the day.
    explicit Targets(StoryIndex& index) : index_(index) {
        for (const std::string& entry : index.world->objectsShown) {
            const std::vector<std::string> words = split(entry);
            Shown& shown = shown_[words.at(0)];
            shown.hideOnDay = std::stoi(words.at(1));
            for (size_t i = 2; i < words.size(); ++i) {
                const size_t equals = words[i].find('=');
                const std::vector<std::string> states = split(words[i].substr(equals + 1), ",");
                shown.states.emplace_back(words[i].substr(0, equals),
                                          std::set<std::string>(states.begin(), states.end()));
            }
        }
    }

    void run() {
        for (const Scene& scene : index_.scenes()) {
            index_.play(scene, {.step = [&](const AuthoredStep& step, const SceneMoment& now) {
                            checkStep(step, scene, now);
                        }});
        }
    }

private:
    struct Shown {
        int hideOnDay = 0;
        std::vector<std::pair<std::string, std::set<std::string>>> states;
    };

    void checkStep(const AuthoredStep& step, const Scene& scene, const SceneMoment& now) {
        const SerTaskAction& action = step.action;
        const std::string& hero = action.heroId();
        // Within a dialog line only hero actions with a target are checked, whoever the hero is;
        // outside one the hero must belong to the cast.
        if (now.line) {
            if (action.actionType() == TaskActionType::HeroAction && !action.isoId().empty()) {
                checkDrawn(step.place, action.isoId(), now.garden, scene, "acts on");
            }
            return;
        }
        switch (action.actionType()) {
            case TaskActionType::HeroAction:
                if (index_.cast.contains(hero) && !action.isoId().empty()) {
                    checkDrawn(step.place, action.isoId(), now.garden, scene,
                               fmt::format("has {} {}", hero, action.actionId()));
                }
                break;
            case TaskActionType::CameraFocusOn:
                checkDrawn(step.place, action.isoId(), now.garden, scene, "looks at");
                break;
            case TaskActionType::RotateTo:
                checkDrawn(step.place, action.isoId(), now.garden, scene, fmt::format("turns {} to", hero));
                break;
            default: break;
        }
    }

    bool drawn(const std::string& id, const Possible& garden, int day) const {
        const auto shown = shown_.find(id);
        if (shown == shown_.end()) {
            return true; // Named by no group that hides it.
        }
        if (shown->second.hideOnDay != 0 && day >= shown->second.hideOnDay) {
            return false;
        }
        for (const auto& [group, states] : shown->second.states) {
            const auto now = garden.find(group);
            const std::set<std::string> possible =
                now == garden.end() ? std::set<std::string>{std::string(kDefaultState)} : now->second;
            // Every state the group may be in must show the object, so possible {default, new}
            // against shown {new} counts as hidden. The sets are sorted, as includes requires.
            if (!std::ranges::includes(states, possible)) {
                return false;
            }
        }
        return true;
    }

    void checkDrawn(const SourcePlace& place, const std::string& id, const Possible& garden, const Scene& scene,
                    std::string_view what) {
        // An id that the index does not know as an object is passed over here.
        if (index_.objectAt.contains(id) && !drawn(id, garden, scene.day)) {
            index_.fail(
                place, fmt::format("{} {} '{}', which is not drawn at that moment of the story", scene.name, what, id));
        }
    }

    StoryIndex& index_;
    std::map<std::string, Shown> shown_;
};

} // namespace

void checkTargets(StoryIndex& index) {
    if (index.world) {
        Targets(index).run();
    }
}

} // namespace zovav::story
