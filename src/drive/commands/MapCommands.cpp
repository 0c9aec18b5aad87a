#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "stage/Stage.h"
#include "stage/widgets/Label.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/PetHeroes.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/dialogs/DialogPhraseTyper.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

#include <fmt/format.h>

namespace zovav {

using enum Commands::Needs;

namespace {

/// The state a group is drawn in, and the one that the player's record gives it by the book.
void expectMap(Driver& driver, const Arguments& args) {
    const std::string& id = args.text(0);
    std::string drawn = "nothing";
    std::string recorded = "nothing";
    try {
        driver.waitUntil(fmt::format("the map's {} to be {}", id, args.text(1)), [&] {
            const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
            const SerGroup* group = renderer && renderer->world() ? renderer->world()->getStateGroup(id) : nullptr;
            drawn = group ? group->currentState : "nothing";
            const WorldHolder::WorldState states =
                WorldHolder::Instance().getOrdinaryWorldState(Api::Instance().currentPlayer().completedTasks);
            const auto state = states.find(id);
            recorded = state != states.end() ? state->second : std::string(SerGroup::DefaultState);
            return drawn == args.text(1) && recorded == args.text(1);
        });
    } catch (const ScriptFailure& failure) {
        throw ScriptFailure(
            fmt::format("{}\n  it is drawn {}, and the record has {}", failure.what(), drawn, recorded));
    }
}

/// Reads the story's dialog as a player does: each line once it is typed whole, then a tap on its text box.
void readDialog(Driver& driver, const Arguments& args) {
    MainDialogViewer* viewer = nullptr;
    driver.waitUntil("a story dialog", [&] {
        viewer = Stage::Instance().root().findFirst<MainDialogViewer>();
        return viewer && viewer->isRunning();
    });
    const DialogPhraseTyper& typer = *viewer->node().findFirst<DialogPhraseTyper>();
    Label& text = *typer.node().component<Label>();
    const Node& box = *viewer->node().findNode("dialogBackground");
    for (int line = 1;; ++line) {
        driver.waitUntil(fmt::format("line {} of the dialog to be typed", line), [&] {
            return !viewer->isRunning() || (viewer->activePhrase() == line && typer.hasPhrase() && !typer.isTyping());
        });
        if (!viewer->isRunning()) {
            return;
        }
        if (args.size() > 0) {
            driver.run(fmt::format("screenshot {}-{}", args.text(0), line));
        }
        if (text.overflows()) {
            throw ScriptFailure(fmt::format("line {} of the dialog is cut short", line));
        }
        driver.tapAt(box.worldPosition());
    }
}

} // namespace

void addMapCommands(Commands& commands) {
    commands.add("tap-map ID", "Brings the drawn map object of that id into view and taps it", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
                     const SerObject* object = renderer ? renderer->getIsoById(args.text(0)) : nullptr;
                     if (!object || !object->objectTransform) {
                         throw ScriptFailure(fmt::format("no map object '{}' is drawn", args.text(0)));
                     }
                     if (IsoInput* input = renderer->input()) {
                         input->centerCameraOn(*object->objectTransform, false);
                     }
                     driver.runFrames(2);
                     driver.tapAt(object->objectTransform->node().worldPosition());
                 });
    commands.add(
        "finish-tasks LAST", "Records every task of the story up to that one as done, and closes the days before it",
        Loaded, [](Driver& driver, const Arguments& args) {
            for (const SerTaskDay& day : TaskManager::Instance().tasks().days) {
                for (const SerTask& task : day.tasks) {
                    TaskManager::approveCommonTask(task.taskId, TaskManager::ServerID_Done, 0,
                                                   TaskManager::PricingMode::NoDecor);
                    if (task.taskId == args.integer(0)) {
                        driver.runFrames();
                        return;
                    }
                }
                // Each day done is closed with its gift, as the hub closes it.
                ApiPendingActions::Instance().addAction(FinishDayAction(TaskManager::getFinishDayGift(), day.dayId));
            }
            throw ScriptFailure(fmt::format("the story has no task {}", args.integer(0)));
        });
    commands.add("read-dialog [PICTURE]",
                 "Taps the story's dialog on at each line once it is typed, until it closes; fails on a line cut short",
                 Loaded, readDialog);
    commands.add("expect-map GROUP STATE",
                 "Waits until the drawn map shows the state group in that state, and the player's record leaves it so",
                 Loaded, expectMap);
    commands.add(
        "expect-pet HERO SKIN CLOTH", "Waits until the pet walks the drawn map in that skin and cloth", Loaded,
        [](Driver& driver, const Arguments& args) {
            driver.waitUntil(fmt::format("{} to wear {} and {}", args.text(0), args.text(1), args.text(2)), [&] {
                const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
                for (const MetaGameHero3D* pet :
                     renderer ? renderer->node().findAll<MetaGameHero3D>() : std::vector<MetaGameHero3D*>()) {
                    if (pet->id() == args.text(0)) {
                        return pet->modification(ModificationType::Skin) == args.text(1) &&
                               pet->modification(ModificationType::Cloth) == args.text(2);
                    }
                }
                return false;
            });
        });
}

} // namespace zovav
