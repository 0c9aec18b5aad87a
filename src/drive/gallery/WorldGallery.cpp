#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Script.h"
#include "framework/util/TimeUtilsMS.h"
#include "hub/scene/ChooseLevelScene.h"
#include "world/map/IsoInput.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/tasks/ChooseDecorRoute.h"
#include "world/tasks/GameStoryPopUp.h"
#include "world/tasks/TaskManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace zovav {
namespace {

/// The screens that the map must fill without a gap.
constexpr std::pair<const char*, const char*> kShapes[] = {
    {"4x3", "1440x1080"}, {"16x9", "1920x1080"}, {"21x9", "2520x1080"}};

/// Each state group in the look of its last variant, as when every task has been done.
WorldRenderer::StateTable restoredStates(const SerWorld& world) {
    WorldRenderer::StateTable states;
    for (const auto& [id, group] : world.stateGroups) {
        for (const auto& child : group->childGroups) {
            if (child->isConditionalGroup && child->visibleInStates) {
                const auto state = std::ranges::find_if(
                    *child->visibleInStates, [](const std::string& name) { return !SerGroup::isTechnicalState(name); });
                if (state != child->visibleInStates->end()) {
                    states[id] = *state;
                }
            }
        }
    }
    return states;
}

/// The first task of the story with a construction timer, its timer running with `left` milliseconds to go over
/// its group on the task's day, and the camera on it.
void showTaskTimer(Driver& driver, std::int64_t left) {
    driver.run("wait-loaded");
    auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
    const SerTask* task = nullptr;
    int dayId = 0;
    for (const SerTaskDay& day : TaskManager::Instance().tasks().days) {
        for (const SerTask& candidate : day.tasks) {
            if (!task && candidate.getTimerTime() > 0 && candidate.groupId) {
                task = &candidate;
                dayId = day.dayId;
            }
        }
    }
    SerGroup* group = hub && task ? hub->worldRenderer->getStateGroup(*task->groupId) : nullptr;
    if (!group) {
        throw ScriptFailure("There is no task with a timer on the map");
    }
    hub->worldRenderer->setDayId(dayId);
    TimerInfo info{.finishedAtTime = TimeUtilsMS::Now() + left, .duration = task->getTimerTime(), .task = task};
    hub->worldRenderer->showTimer(*task->groupId, info);
    const SerObject* object = group->getFirstObject(true);
    if (IsoInput* input = hub->worldRenderer->input(); input && object) {
        input->centerCameraOn(*object->objectTransform, false);
    }
}

/// The last day that changes the map: its borders, or a group hidden or lit on it.
int lastDay(const SerWorld& world) {
    int day = 1;
    if (world.cameraBorder) {
        for (const SerCameraBorderInfo& border : *world.cameraBorder) {
            day = std::max(day, border.minDay);
        }
    }
    const auto visit = [&day](const auto& self, const SerGroup& group) -> void {
        day = std::max({day, group.hideOnDay, group.blackUntilDay});
        for (const auto& child : group.childGroups) {
            self(self, *child);
        }
    };
    if (world.root) {
        visit(visit, *world.root);
    }
    return day;
}

/// Granny and Grandpa greet the player: a phrase on each side, the first one typed whole.
SerDialog greeting() {
    SerDialog dialog;
    dialog.id = "gallery";
    const auto say = [&dialog](std::string text, std::string hero, std::string emoji, DialogHeroPosition side) {
        SerDialogPhrase phrase;
        phrase.text = std::move(text);
        phrase.hero = std::move(hero);
        phrase.heroEmoji = std::move(emoji);
        phrase.heroPosition = side;
        dialog.phrases.push_back(std::move(phrase));
    };
    say("I was hoping you'd come today!", "Granny", "happy", DialogHeroPosition::Left);
    say("Welcome back, {name}!", "Grandpa", "happy", DialogHeroPosition::Right);
    return dialog;
}

/// The story's longest line in the language shown, with its speaker, so that the fit sweep sees every line fit.
SerDialog longestStoryLine() {
    const WorldHolder& holder = WorldHolder::Instance();
    if (!holder.dialogs) {
        throw ScriptFailure("There is no dialog book");
    }
    const auto letters = [](const std::string& text) {
        return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    const SerDialogPhrase* longest = nullptr;
    for (const auto& [id, dialog] : holder.dialogs->dialogs) {
        for (const SerDialogPhrase& phrase : dialog.phrases) {
            if (phrase.hero &&
                (!longest || letters(phrase.getTranslatedText()) > letters(longest->getTranslatedText()))) {
                longest = &phrase;
            }
        }
    }
    if (!longest) {
        throw ScriptFailure("The dialog book has no lines");
    }
    SerDialog dialog;
    dialog.id = "gallery-longest";
    dialog.phrases.push_back(*longest);
    dialog.phrases.back().actions.clear();
    return dialog;
}

} // namespace

void addHeroesGallery(Gallery& gallery);

void addWorldGallery(Gallery& gallery) {
    addHeroesGallery(gallery);
    gallery
        .add("world/StoryDialog",
             [](Driver& driver) {
                 driver.run("wait-loaded");
                 auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
                 if (!hub) {
                     throw ScriptFailure("There is no hub");
                 }
                 hub->mainDialogViewer->startDialog(greeting(), {});
             })
        .seconds = 3;
    gallery
        .add("world/StoryLongestLine",
             [](Driver& driver) {
                 driver.run("wait-loaded");
                 auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
                 if (!hub) {
                     throw ScriptFailure("There is no hub");
                 }
                 hub->mainDialogViewer->startDialog(longestStoryLine(), {});
             })
        .seconds = 5;
    gallery.add("world/TaskPopUp", "tap tasks-button").seconds = 3;
    // Online past level 10, with the billboard's row under the tasks, scrolled to.
    gallery
        .add("world/TaskPopUp-billboard",
             "server\n adverts\n restart\n dismiss-until ChooseLevelScene\n pass-levels 10\n "
             "tap tasks-button\n wait 6.5\n wheel scrollView -30")
        .seconds = 1;
    // The day's five videos watched: the row is spent until the next series.
    gallery
        .add("world/TaskPopUp-billboard-spent",
             "server\n adverts\n restart\n dismiss-until ChooseLevelScene\n pass-levels 10\n "
             "set-on-server multipleRewarded.count 5\n set-on-server multipleRewarded.startTime now\n restart\n "
             "wait-loaded\n wait 3\n dismiss-until ChooseLevelScene\n tap tasks-button\n wait 6.5\n wheel scrollView "
             "-30")
        .seconds = 1;
    gallery.add("world/GameStoryPopUp", [](Driver& driver) { GameStoryPopUp::create(driver.scene()); }).seconds = 5;
    // The first decoration of the story, as its scene offers it.
    gallery
        .add("world/ChooseDecorPopUp",
             [](Driver& driver) {
                 driver.run("wait-loaded");
                 auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
                 const SerTask* task = nullptr;
                 for (const SerTaskDay& day : TaskManager::Instance().tasks().days) {
                     for (const SerTask& candidate : day.tasks) {
                         if (!task && candidate.getVariationTask() && candidate.groupId) {
                             task = &candidate;
                         }
                     }
                 }
                 if (!hub || !task) {
                     throw ScriptFailure("There is no decoration to choose");
                 }
                 ChooseDecorParams params;
                 params.groupId = *task->groupId;
                 params.map = &*hub->worldRenderer;
                 params.task = *task;
                 params.variants = *task->getVariationTask();
                 ChooseDecorRoute::startChooseDecore(*hub, params, {});
             })
        .seconds = 2;
    for (const auto& [name, left] :
         {std::pair{"world/MapTimer", 10 * TimeUtilsMS::kMinute}, {"world/MapTimer-done", -1}}) {
        gallery.add(name, [left](Driver& driver) { showTaskTimer(driver, left); }).seconds = 1;
    }
    for (const auto& [shape, size] : kShapes) {
        gallery.add(fmt::format("world/Map-day1-{}", shape), fmt::format("size {}\nwait-loaded", size));
        gallery.add(fmt::format("world/Map-lastDay-{}", shape), [size = std::string(size)](Driver& driver) {
            driver.run("size " + size + "\nwait-loaded");
            const SerWorld* world = WorldHolder::Instance().world.get();
            auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
            if (!world || !hub) {
                throw ScriptFailure("There is no map on the hub");
            }
            hub->worldRenderer->drawWorld(world->clone(), restoredStates(*world), lastDay(*world));
        });
    }
}

} // namespace zovav
