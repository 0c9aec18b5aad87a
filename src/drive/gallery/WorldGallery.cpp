#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Script.h"
#include "events/growup/GrowUpEventRoute.h"
#include "framework/util/TimeUtilsMS.h"
#include "hub/scene/ChooseLevelScene.h"
#include "stage/Stage.h"
#include "tutorials/hub/Tutorial_Friends.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/ShortPhrasesHolder.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/ChooseDecorRoute.h"
#include "world/tasks/GameStoryPopUp.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/TaskPopUp.h"
#include "world/tasks/dialogs/DialogPhraseTyper.h"
#include "world/tasks/dialogs/FloatingDialogViewer.h"
#include "world/tasks/dialogs/MapNewTask.h"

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

/// The lines of the dialog book: those of a speaker, for the story's dialog box, or the others, for the map's bubble.
std::vector<SerDialogPhrase> storyLines(bool spoken) {
    const WorldHolder& holder = WorldHolder::Instance();
    if (!holder.dialogs) {
        throw ScriptFailure("There is no dialog book");
    }
    std::vector<SerDialogPhrase> lines;
    for (const auto& [id, dialog] : holder.dialogs->dialogs) {
        for (const SerDialogPhrase& phrase : dialog.phrases) {
            if (phrase.hero.has_value() == spoken) {
                lines.push_back(phrase);
                lines.back().actions.clear();
            }
        }
    }
    if (lines.empty()) {
        throw ScriptFailure("The dialog book has no lines");
    }
    return lines;
}

std::vector<const SerTask*> storyTasks() {
    std::vector<const SerTask*> tasks;
    for (const SerTaskDay& day : TaskManager::Instance().tasks().days) {
        for (const SerTask& task : day.tasks) {
            tasks.push_back(&task);
        }
    }
    if (tasks.empty()) {
        throw ScriptFailure("The story has no tasks");
    }
    return tasks;
}

/// The story's longest line in the language shown, with its speaker, announcing the story's first task.
SerDialog longestStoryLine() {
    const auto letters = [](const std::string& text) {
        return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    SerDialog dialog;
    dialog.id = "gallery-longest";
    dialog.phrases.push_back(std::ranges::max(
        storyLines(true), {}, [&](const SerDialogPhrase& phrase) { return letters(phrase.getTranslatedText()); }));
    dialog.phrases.back().taskId = storyTasks().front()->taskId;
    return dialog;
}

/// Types every line of the story into the dialog box, then names every task on the new task's banner.
bool showStoryText(Driver& driver, std::size_t index) {
    const std::vector<SerDialogPhrase> lines = storyLines(true);
    const std::vector<const SerTask*> tasks = storyTasks();
    auto* typer = Stage::Instance().root().findFirst<DialogPhraseTyper>();
    auto* banner = Stage::Instance().root().findFirst<MapNewTask>();
    if (!typer || !banner) {
        throw ScriptFailure("The story dialog has no text box or no task banner");
    }
    const std::size_t line = index - 1;
    if (line < lines.size()) {
        typer->typePhrase(lines[line], {});
        typer->skip();
    } else if (line < lines.size() + tasks.size()) {
        banner->setTaskInfo(*tasks[line - lines.size()]);
    } else {
        return false;
    }
    driver.runFrames(1);
    return true;
}

/// Every line that the map's bubble says: the story's lines without a speaker, and each bubble of the idle lines.
std::vector<SerDialogPhrase> bubbleLines() {
    std::vector<SerDialogPhrase> lines = storyLines(false);
    const ShortPhrasesHolder& idle = ShortPhrasesHolder::Instance();
    for (const std::string& id : idle.ids()) {
        for (const std::string& line : idle.getDialogs(id)->list) {
            std::ranges::move(ShortPhraseList::dialogOf(line).phrases, std::back_inserter(lines));
        }
    }
    return lines;
}

/// The map's bubble beside Alice, saying `line`.
void sayNearHero(Driver& driver, const SerDialogPhrase& line) {
    auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
    IsoInput* input = hub ? hub->worldRenderer->input() : nullptr;
    auto* bubble = input ? input->node().findFirst<FloatingDialogViewer>() : nullptr;
    Hero3D* hero = hub ? hub->worldRenderer->heroesController().mainHero() : nullptr;
    IsoTransform* place = hero ? hero->node().component<IsoTransform>() : nullptr;
    if (!bubble || !place) {
        throw ScriptFailure("There is no bubble or no Alice on the map");
    }
    SerDialog dialog;
    dialog.phrases.push_back(line);
    bubble->startDialog(std::move(dialog), *place, {});
    // The bubble shows its first phrase after a short delay.
    driver.runSeconds(FloatingDialogViewer::START_DELAY * 2);
}

/// The levels won by the time the player reaches the day: enough for the stars of its tasks and of every day before.
int levelsForDay(int day) {
    int stars = 0;
    for (const SerTaskDay& each : TaskManager::Instance().tasks().days) {
        for (const SerTask& task : each.dayId <= day ? each.tasks : std::vector<SerTask>()) {
            stars += task.stars;
        }
    }
    return std::max(stars, 2);
}

} // namespace

void addHeroesGallery(Gallery& gallery);

void addWorldGallery(Gallery& gallery) {
    addHeroesGallery(gallery);
    // Each day of the story walked task by task from its morning, with the stars of every level up to it won: the
    // pictures of each change go beside the entry's own. Long, so only on request: `./check gallery story/`.
    for (int day = 1; day <= 8; ++day) {
        Gallery::Entry& walk = gallery.add(fmt::format("story/day{}", day), [day](Driver& driver) {
            driver.run("wait-loaded");
            driver.run(fmt::format("start-day {0}\npass-levels {1}\nrestart\nwait-loaded\nwait 3\n"
                                   "dismiss-until ChooseLevelScene\nwalk-day {0} story/day{0}",
                                   day, levelsForDay(day)));
        });
        walk.seconds = 0.5f;
        walk.isOnRequest = true;
    }
    // The visit to the friends' gardens, which the hub plays online right after task 44, to a player with friends.
    Gallery::Entry& friends = gallery.add("story/friends", [](Driver& driver) {
        driver.run("wait-loaded");
        driver.run(
            fmt::format("finish-tasks 43\npass-levels {}\nrestart\nwait-loaded\nwait 3\n"
                        "dismiss-until ChooseLevelScene\nwalk-day 5 story/friends 44\nwalk-scene {} story/friends",
                        levelsForDay(5), Tutorial_Friends::kVisitScene));
    });
    friends.seconds = 0.5f;
    friends.isOnRequest = true;
    // The events' welcomes as a new player meets them, on day 3 with the nest shown.
    Gallery::Entry& events = gallery.add("story/events", [](Driver& driver) {
        driver.run("wait-loaded\nstart-day 3\npass-levels 40\nrestart\nwait-loaded\nwait 3\n"
                   "dismiss-until ChooseLevelScene");
        GrowUpEventRoute::initNest(driver.scene(), true, [] {});
        driver.run("walk-scene special-welcome-growupevent story/events\n"
                   "walk-scene special-bonuscollection story/events");
    });
    events.seconds = 0.5f;
    events.isOnRequest = true;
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
    Gallery::Entry& longest = gallery.add("world/StoryLongestLine", [](Driver& driver) {
        driver.run("wait-loaded");
        auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
        if (!hub) {
            throw ScriptFailure("There is no hub");
        }
        hub->mainDialogViewer->startDialog(longestStoryLine(), {});
    });
    longest.seconds = 5;
    longest.next = showStoryText;
    Gallery::Entry& bubble = gallery.add("world/Bubble", [](Driver& driver) {
        driver.run("wait-loaded");
        sayNearHero(driver, bubbleLines().front());
    });
    bubble.seconds = 0.5f;
    bubble.next = [](Driver& driver, std::size_t index) {
        const std::vector<SerDialogPhrase> lines = bubbleLines();
        if (index >= lines.size()) {
            return false;
        }
        sayNearHero(driver, lines[index]);
        return true;
    };
    // Alice by the left-hand column of the hub's buttons, which her bubble must stand clear of.
    gallery
        .add("world/Bubble-besideButtons",
             [](Driver& driver) {
                 driver.run("pass-levels 30\nrestart\nwait-loaded\nwait 3\ndismiss-until ChooseLevelScene");
                 auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene());
                 Hero3D* hero = hub ? hub->worldRenderer->heroesController().mainHero() : nullptr;
                 IsoTransform* place = hero ? hero->node().component<IsoTransform>() : nullptr;
                 if (!place) {
                     throw ScriptFailure("There is no Alice on the map");
                 }
                 hub->worldRenderer->input()->centerCameraOn(*place, false);
                 driver.run("drag map -840 0\nwait 1");
                 const std::vector<SerDialogPhrase> lines = bubbleLines();
                 const auto line = std::ranges::find_if(lines, [](const SerDialogPhrase& phrase) {
                     return phrase.text && phrase.text->starts_with("I'll pick one for Granny.");
                 });
                 sayNearHero(driver, line == lines.end() ? lines.front() : *line);
             })
        .seconds = 0.5f;
    // The first row names every task of the story in turn.
    Gallery::Entry& taskPopUp = gallery.add("world/TaskPopUp", "tap tasks-button");
    taskPopUp.seconds = 3;
    taskPopUp.next = [](Driver& driver, std::size_t index) {
        const std::vector<const SerTask*> tasks = storyTasks();
        auto* row = Stage::Instance().root().findFirst<TaskPopUpOneRow>();
        if (!row) {
            throw ScriptFailure("The tasks pop-up has no rows");
        }
        if (index > tasks.size()) {
            return false;
        }
        row->createRow(*tasks[index - 1]);
        driver.runFrames(1);
        return true;
    };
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
                 // A task's scene offers it with the hub's buttons hidden, the map centred on what is chosen.
                 hub->setButtonsAlwaysHidden(true);
                 const SerGroup* group = hub->worldRenderer->getStateGroup(*task->groupId);
                 if (IsoInput* input = hub->worldRenderer->input(); input && group) {
                     input->setCameraPosition(Isometric::IsoToScreen(group->getGroupCenter()), false);
                 }
                 ChooseDecorRoute::startChooseDecore(*hub, params, {});
             })
        .seconds = 2;
    for (const auto& [name, left] :
         {std::pair{"world/MapTimer", 10 * TimeUtilsMS::kMinute}, {"world/MapTimer-done", -1}}) {
        // Long enough for the working character to walk to the task and set to work.
        gallery.add(name, [left = left](Driver& driver) { showTaskTimer(driver, left); }).seconds = 9;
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
