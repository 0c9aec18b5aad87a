/*
 * Turns XML story sources into an AuthoredStory, and that story into the task and dialog records.
 * readStorySources makes a Reader for each file and hands it to readCast or readStoryFile, which
 * add to one shared story; tasks, dialogs and scenes get their steps through readSteps and
 * readStep. Malformed input throws at the element concerned, so a caller gets a whole story or
 * none. Ids that point at other tasks or dialogs are stored as written and not looked up here. The
 * toRecord methods, tasksBook and dialogsBook then copy the authored data into records, leaving
 * the source places behind.
 */
#include "world/StorySource.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "world/SourceReader.h"

namespace zovav {
namespace {

/// A step's element, the type it writes and the attributes it may have. The slots follow the records' views.
struct StepForm {
    const char* element;
    TaskActionType type;
    // An initializer_list does not own its elements. Those of kSteps live as long as the table, as
    // both are initialised at namespace scope; a copy that outlives a shorter-lived entry would be
    // left dangling.
    std::initializer_list<std::string_view> attributes;
};

// readStep looks an element up here by name and takes the first match. Two elements may share a
// type: walk and place both write MoveTo, and readStep tells them apart by the element's name. A
// new attribute needs both an entry here and a read in readStep's switch, and a new element that
// must have a hero also needs its type in needsHero.
const StepForm kSteps[] = {
    {"walk", TaskActionType::MoveTo, {"hero", "to", "together", "facing"}},
    {"place", TaskActionType::MoveTo, {"hero", "to", "facing"}},
    {"say", TaskActionType::SmallDialog, {"hero", "dialog", "wait"}},
    {"act", TaskActionType::HeroAction, {"hero", "action", "with", "together"}},
    {"wait", TaskActionType::Delay, {"seconds"}},
    {"later", TaskActionType::SomeTimeLaterStart, {"night"}},
    {"later-end", TaskActionType::SomeTimeLaterHide, {}},
    {"set", TaskActionType::ChangeState, {"id", "animated", "manual"}},
    {"talk", TaskActionType::BigDialog, {"dialog"}},
    {"choose", TaskActionType::ChangeStateChoose, {"ids", "still", "manual"}},
    {"follow", TaskActionType::CameraFollowHero, {"hero"}},
    {"timer", TaskActionType::ChangeStateWithTimer, {"seconds", "animated", "manual"}},
    {"peek", TaskActionType::ChangeStateTemporary, {"state", "animated", "manual"}},
    {"hide", TaskActionType::HideHero, {"hero"}},
    {"done", TaskActionType::MarkTaskDone, {}},
    {"look", TaskActionType::CameraFocusOn, {"at", "zoom"}},
    {"prize", TaskActionType::GivePrize, {"coins", "icon", "letter"}},
    {"turn", TaskActionType::RotateTo, {"hero", "to"}},
    {"auto", TaskActionType::DialogAutoAnimations, {}},
};

// The position in the list is what gets stored, so the order is part of the data: "camera" is 1
// and "270" is 3. Put new names at the end, or the numbers of the later ones shift.
constexpr std::array<const char*, 5> kFacings = {"auto", "camera", "target", "270", "180"};
constexpr std::array<const char*, 7> kChestIcons = {
    "Default", "Chest", "Shipment", "BicycleCup", "SellTractor", "NeighbourPresent", "NeighbourReward"};
// Numbered apart from kChestIcons: "Shipment" is 2 in both lists, but "NeighbourPresent" is 3 here
// and 5 there. An index from one list must not be used with the other.
constexpr std::array<const char*, 5> kChestTexts = {"Default", "Chest", "Shipment", "NeighbourPresent",
                                                    "NeighbourReward"};

// Adds typed attribute reads to SourceReader. A value that does not parse is thrown as an error on
// its element, so the functions below use the results without checking them again.
class Reader : public SourceReader {
public:
    using SourceReader::SourceReader;

    // pugixml gives an empty string for an absent attribute, so absent and empty are the same
    // here: both pass when optional and both throw when required.
    std::string text(pugi::xml_node element, const char* name, bool required = false) const {
        std::string value = element.attribute(name).value();
        if (required && value.empty()) {
            throw error(element, fmt::format("<{}> needs {}", element.name(), name));
        }
        return value;
    }

    int whole(pugi::xml_node element, const char* name, std::string_view text) const {
        int value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end must be reached as well, or "12x" would be read as 12. Empty text, a leading
        // space or plus sign, and a number too large for int are refused too; a negative number is
        // accepted.
        if (fault != std::errc() || end != text.data() + text.size()) {
            throw error(element, fmt::format("{}=\"{}\" is not a whole number", name, text));
        }
        return value;
    }

    // The fallback stands in only for an absent attribute. One that is present but empty goes to
    // the parser and throws, so stars="" is an error while a task without stars gets 1.
    int whole(pugi::xml_node element, const char* name, int fallback = 0) const {
        return element.attribute(name) ? whole(element, name, element.attribute(name).value()) : fallback;
    }

    // Keeps the order and any repeats of the written list. One bad word throws, so a partly read
    // list is never returned.
    std::vector<int> wholes(pugi::xml_node element, const char* name) const {
        std::vector<int> values;
        for (const std::string& word : split(element.attribute(name).value())) {
            values.push_back(whole(element, name, word));
        }
        return values;
    }

    // Has no fallback: an absent attribute reads as empty text and throws. This is what makes
    // seconds mandatory on a wait, and why the caller tests for zoom before reading it.
    float number(pugi::xml_node element, const char* name) const {
        const std::string_view text = element.attribute(name).value();
        float value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars accepts "inf" and "nan" for a float, so they have to be turned away by
        // isfinite; the comparison with 0 would let both through.
        if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
            throw error(element, fmt::format("{}=\"{}\" is not a number of at least 0", name, text));
        }
        return value;
    }

    /// "yes" or "no"; absent is no.
    bool flag(pugi::xml_node element, const char* name) const {
        // Words such as "true" or "1" throw instead of counting as no, so a misspelt flag does not
        // quietly switch itself off.
        const std::string_view value = element.attribute(name).value();
        if (!value.empty() && value != "yes" && value != "no") {
            throw error(element, fmt::format("{} is \"yes\" or \"no\"", name));
        }
        return value == "yes";
    }

    /// A name from a list, or its number, as the records store it.
    template <size_t N>
    int named(pugi::xml_node element, const char* name, const std::array<const char*, N>& names) const {
        const std::string_view value = element.attribute(name).value();
        // An absent name is stored as 0, the same as the first in the list, so each list must
        // begin with its default: "auto", "Default" or "left".
        if (value.empty()) {
            return 0;
        }
        const auto found = std::ranges::find(names, value);
        if (found == names.end()) {
            throw error(element, fmt::format("{}=\"{}\" is none of {}", name, value, fmt::join(names, ", ")));
        }
        // The result is the position, not the text read as a number: facing="270" gives 3.
        return static_cast<int>(found - names.begin());
    }
};

// Finds the element's form, checks its attributes against it, then fills the slots for that type.
// The first fault found throws, so a step that is returned has all that its type requires.
AuthoredStep readStep(const Reader& reader, pugi::xml_node element) {
    const auto form = std::ranges::find_if(
        kSteps, [&](const StepForm& step) { return std::string_view(step.element) == element.name(); });
    if (form == std::end(kSteps)) {
        throw reader.error(element, fmt::format("<{}> is no step", element.name()));
    }
    reader.expect(element, form->attributes);
    // The place travels with the step so that later checks can report where it was written. The
    // action below is a reference into this step, so what the switch writes is what gets returned.
    AuthoredStep step{reader.place(element), {}};
    SerTaskAction& action = step.action;
    action.type = static_cast<int>(form->type);
    // Read for every type, and left empty where the element has no hero. Whether a hero is
    // required is settled after the switch.
    action.heroId() = reader.text(element, "hero");
    switch (form->type) {
        case TaskActionType::MoveTo:
            action.trackId() = reader.text(element, "to", true);
            // Marks a walk as against a place; the order checks read this flag to find walks under
            // the cover. A place has no "together" attribute in its form, so the flag read for it
            // on the next line is no.
            action.valBool1 = std::string_view(element.name()) == "walk";
            action.parallelWalk() = reader.flag(element, "together");
            action.walkTargetAction() = reader.named(element, "facing", kFacings);
            break;
        case TaskActionType::SmallDialog:
            action.dialogId() = reader.text(element, "dialog", true);
            action.blocked() = reader.flag(element, "wait");
            break;
        case TaskActionType::HeroAction:
            action.actionId() = reader.text(element, "action", true);
            action.isoId() = reader.text(element, "with");
            action.parallel() = reader.flag(element, "together");
            break;
        case TaskActionType::Delay: action.time() = reader.number(element, "seconds"); break;
        case TaskActionType::SomeTimeLaterStart:
            action.someTimeLaterMode() = reader.flag(element, "night") ? 1 : 0;
            break;
        case TaskActionType::ChangeState:
            // An absent id becomes -1, which keeps it apart from an id written as 0.
            action.serverId1() = reader.whole(element, "id", -1);
            action.animated() = reader.flag(element, "animated");
            action.manualFocus() = reader.flag(element, "manual");
            break;
        case TaskActionType::BigDialog: action.dialogId() = reader.text(element, "dialog", true); break;
        case TaskActionType::ChangeStateChoose: {
            const std::vector<int> ids = reader.wholes(element, "ids");
            // Checked before the indexing below, which relies on there being exactly three. The
            // order written is the order of the three slots.
            if (ids.size() != 3) {
                throw reader.error(element, "a choice offers three free variants: ids=\"11 12 13\"");
            }
            action.serverId1() = ids[0];
            action.serverId2() = ids[1];
            action.serverId3() = ids[2];
            action.disabledAnimation() = reader.flag(element, "still");
            action.manualFocus() = reader.flag(element, "manual");
            break;
        }
        case TaskActionType::ChangeStateWithTimer:
            action.timerTime() = reader.whole(element, "seconds");
            action.animated() = reader.flag(element, "animated");
            action.manualFocus() = reader.flag(element, "manual");
            break;
        case TaskActionType::ChangeStateTemporary:
            action.stateId() = reader.text(element, "state", true);
            action.animated() = reader.flag(element, "animated");
            action.manualFocus() = reader.flag(element, "manual");
            break;
        case TaskActionType::CameraFocusOn:
            action.isoId() = reader.text(element, "at", true);
            // Tests that the attribute is there, not its value: zoom="0" still turns manual focus
            // on and stores 0. Without zoom, both fields keep their defaults.
            if (element.attribute("zoom")) {
                action.manualFocus() = true;
                action.zoomLevel() = reader.number(element, "zoom");
            }
            break;
        case TaskActionType::GivePrize:
            // All three may be left out: coins is then 0, and icon and letter are 0, the "Default"
            // of their lists.
            action.prizeCoins() = reader.whole(element, "coins");
            action.chestCoinsIcon() = reader.named(element, "icon", kChestIcons);
            action.chestCoinsText() = reader.named(element, "letter", kChestTexts);
            break;
        case TaskActionType::RotateTo: action.isoId() = reader.text(element, "to", true); break;
        // The types left over, such as HideHero and CameraFollowHero, carry nothing beyond the
        // type and perhaps the hero already stored.
        default: break;
    }
    // Runs after the switch, so a walk that lacks both "to" and "hero" is reported for "to" first.
    // A new type whose step cannot do without a hero must be added here.
    const bool needsHero = form->type == TaskActionType::MoveTo || form->type == TaskActionType::SmallDialog ||
                           form->type == TaskActionType::HeroAction || form->type == TaskActionType::CameraFollowHero ||
                           form->type == TaskActionType::HideHero || form->type == TaskActionType::RotateTo;
    if (needsHero && action.heroId().empty()) {
        throw reader.error(element, fmt::format("<{}> needs hero", element.name()));
    }
    return step;
}

// Reads the child elements as steps in document order, which becomes the order of the actions.
// Text and XML comments are passed over. The names in skipped are those the caller reads itself;
// any other unknown element reaches readStep and throws.
std::vector<AuthoredStep> readSteps(const Reader& reader, pugi::xml_node parent,
                                    std::initializer_list<std::string_view> skipped) {
    std::vector<AuthoredStep> steps;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element && std::ranges::find(skipped, child.name()) == skipped.end()) {
            steps.push_back(readStep(reader, child));
        }
    }
    return steps;
}

// Reads one dialog with its lines in document order. A dialog with no line is refused, and so is a
// line without text; a line without a hero is allowed.
MDialog readDialog(const Reader& reader, pugi::xml_node element) {
    reader.expect(element, {"id"});
    MDialog dialog{reader.place(element), reader.text(element, "id", true), {}};
    for (const pugi::xml_node line : element.children()) {
        if (line.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(line.name()) != "line") {
            throw reader.error(line, "a dialog holds <line>s");
        }
        reader.expect(line, {"hero", "mood", "backdrop", "side", "text", "task"});
        // A reference into the vector, good until the next line is added. Nothing in the rest of
        // the loop body adds to dialog.phrases.
        MDialogPhrase& phrase = dialog.phrases.emplace_back();
        phrase.place = reader.place(line);
        phrase.hero = reader.text(line, "hero");
        phrase.heroEmoji = reader.text(line, "mood");
        phrase.heroBackground = reader.text(line, "backdrop");
        // Stores left as 0 and right as 1, which MDialog::toRecord casts straight to
        // DialogHeroPosition; the order here has to agree with that enum.
        phrase.heroPosition = reader.named(line, "side", std::array{"left", "right"});
        phrase.text = reader.text(line, "text", true);
        // An absent task is 0, which the order checks take as a line that announces nothing.
        phrase.taskId = reader.whole(line, "task");
        // The line's own acts, in the same form as a task's steps. Nothing is skipped, so any
        // child element of a line must be a step.
        phrase.actions = readSteps(reader, line, {});
    }
    if (dialog.phrases.empty()) {
        throw reader.error(element, "a dialog needs a <line>");
    }
    return dialog;
}

// Reads a task in two passes over its children: first the states and decor items, which describe
// looks, then everything else as steps. The two kinds may therefore be mixed in the source without
// changing the order of the actions.
TasksOneTask readTask(const Reader& reader, pugi::xml_node element) {
    reader.expect(element,
                  {"id", "stars", "title", "icon", "group", "after", "parts", "partsDone", "timerHero", "timerAction"});
    TasksOneTask task;
    task.place = reader.place(element);
    task.taskId = reader.whole(element, "id");
    task.stars = reader.whole(element, "stars", 1);
    task.title = reader.text(element, "title", true);
    task.icon = reader.text(element, "icon", true);
    task.groupId = reader.text(element, "group");
    task.dependencies = reader.wholes(element, "after");
    // Being there is what makes a task multi-part, whatever the number. Without it totalParts
    // still reads 2, so test isMultiPart and not the count.
    task.isMultiPart = element.attribute("parts");
    task.totalParts = reader.whole(element, "parts", 2);
    task.doneParts = reader.whole(element, "partsDone");
    task.timerHeroIcon = reader.text(element, "timerHero");
    task.timerCustomAction = reader.text(element, "timerAction");
    for (const pugi::xml_node child : element.children()) {
        const std::string_view name = child.name();
        if (name == "state") {
            reader.expect(child, {"name", "id"});
            task.serverIds.emplace_back(reader.text(child, "name", true), reader.whole(child, "id"));
            const int id = task.serverIds.back().second;
            // Ids 11 to 13 are the free variants, and are kept a second time as decor items. A
            // state "oak" with id 12 lands in both lists; one with id 20 lands in serverIds alone.
            if (id >= 11 && id <= 13) {
                task.oldFreeDecorItems.push_back({});
                task.oldFreeDecorItems.back().serverId = id;
                task.oldFreeDecorItems.back().mapState = task.serverIds.back().first;
            }
        } else if (name == "decor") {
            reader.expect(child, {"id", "state", "price"});
            // The state and price may be left out, giving an empty state and a price of 0. The
            // item is kept all the same, and toRecord decides which record lists it enters.
            PaidDecorItem& item = task.paidDecorItems.emplace_back();
            item.serverId = reader.whole(child, "id");
            item.mapState = reader.text(child, "state");
            item.price = reader.whole(child, "price");
        }
    }
    // Must name every element the loop above handles. One left out would be read a second time as
    // a step and throw.
    task.actions = readSteps(reader, element, {"state", "decor"});
    return task;
}

// Adds one file to the story. The root's name decides what may stand inside: dialogs fit in both
// kinds, tasks and starts only in a day, scenes only under scenes. Anything else throws, including
// a task under scenes.
void readStoryFile(const Reader& reader, AuthoredStory& story) {
    const pugi::xml_node root = reader.root();
    const std::string_view kind = root.name();
    if (kind == "day") {
        reader.expect(root, {"id", "icon", "theme", "debug"});
        // The day is added before its children are read, so that tasks and starts can reach it as
        // days.back(). That holds because one file adds at most one day, and those branches run
        // only when the root is a day.
        TasksDay& day = story.days.emplace_back();
        day.place = reader.place(root);
        day.dayId = reader.whole(root, "id");
        day.dayIcon = reader.text(root, "icon", true);
        day.isDebug = reader.flag(root, "debug");
    } else if (kind != "scenes") {
        throw reader.error(root, "a story file is a <day> or <scenes>");
    }
    for (const pugi::xml_node element : root.children()) {
        const std::string_view name = element.name();
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (name == "dialog") {
            story.dialogs.push_back(readDialog(reader, element));
        } else if (name == "task" && kind == "day") {
            story.days.back().tasks.push_back(readTask(reader, element));
        } else if (name == "start" && kind == "day") {
            reader.expect(element, {"hero", "at", "after", "until"});
            SerTaskSpawningPoint point;
            point.heroId = reader.text(element, "hero", true);
            point.trackId = reader.text(element, "at", true);
            point.taskId = reader.whole(element, "after");
            point.spawnUntilTaskId = reader.whole(element, "until");
            // Follows from "until": until="7" makes the start temporary, while an absent or zero
            // value makes it a lasting one.
            point.isTemporary = point.spawnUntilTaskId != 0;
            story.days.back().spawningPoints.emplace_back(reader.place(element), std::move(point));
        } else if (name == "scene" && kind == "scenes") {
            reader.expect(element, {"id"});
            // A scene's id is text, unlike a task's whole number, and is stored under the name
            // taskId in the record as well.
            story.customTasks.push_back(
                {reader.place(element), reader.text(element, "id", true), readSteps(reader, element, {})});
        } else {
            throw reader.error(element, fmt::format("<{}> has no place in <{}>", name, kind));
        }
    }
}

// Reads two separate kinds of entry: a hero, with track, actions and pet words, and a speaker,
// with portrait, moods and backdrops. The two are not matched with each other here, so either may
// come first or stand alone.
void readCast(const Reader& reader, AuthoredStory& story) {
    for (const pugi::xml_node element : reader.root().children()) {
        const std::string_view name = element.name();
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (name == "hero") {
            reader.expect(element, {"id", "track", "actions", "pet"});
            story.cast.push_back({reader.place(element), reader.text(element, "id", true),
                                  reader.text(element, "track", true), split(reader.text(element, "actions")),
                                  split(reader.text(element, "pet"))});
        } else if (name == "speaker") {
            reader.expect(element, {"id", "title", "portrait", "moods", "backdrops"});
            AuthoredSpeaker& speaker = story.speakers.emplace_back();
            speaker.place = reader.place(element);
            SerDialogHero& hero = speaker.hero;
            hero.id = reader.text(element, "id", true);
            hero.heroName = reader.text(element, "title", true);
            // Has to be set before the moods are read, because each of them dereferences it. A
            // missing portrait throws here, so it is never empty below.
            hero.defaultImage = reader.text(element, "portrait", true);
            // A mood's picture is the portrait's, with the mood after a dash.
            for (const std::string& mood : split(reader.text(element, "moods"))) {
                // With portrait "anna", the mood "happy" is stored under "happy" as "anna-happy".
                hero.emojiImages[mood] = *hero.defaultImage + "-" + mood;
            }
            for (const std::string& backdrop : split(reader.text(element, "backdrops"))) {
                // Picture names for backdrops do not depend on the speaker: "garden" gives
                // "backdrop-garden" for everyone who lists it. Each also needs its type, so the
                // two maps are filled together under the same key.
                hero.backgroundImages[backdrop] = "backdrop-" + backdrop;
                hero.backgroundTypes[backdrop] = static_cast<int>(DialogBackgroundType::FullScreen);
            }
        } else {
            throw reader.error(element, fmt::format("<{}> has no place in the cast", name));
        }
    }
}

// Copies the actions in order and drops each step's place, which serves only the reports on the
// sources.
std::vector<SerTaskAction> records(const std::vector<AuthoredStep>& steps) {
    std::vector<SerTaskAction> actions;
    std::ranges::transform(steps, std::back_inserter(actions), &AuthoredStep::action);
    return actions;
}

} // namespace

// The counterpart of toJSON, with the same three short keys; a change to one must be made in the
// other. A missing state is read as empty.
void PaidDecorItem::fromJSON(const JSONObject& json) {
    serverId = json.getInt("se");
    mapState = json.getString("st").value_or("");
    price = json.getInt("pr");
}

JSONObject PaidDecorItem::toJSON() const {
    JSONObject json;
    json.set("se", serverId);
    json.set("st", mapState);
    json.set("pr", price);
    return json;
}

// Looks through the declared states first, so they win over a decor item with the same id. A decor
// item without a state is passed over, and nullopt means that no state is known for the id.
std::optional<std::string> TasksOneTask::getStateByServerId(int id) const {
    for (const auto& [state, serverId] : serverIds) {
        if (serverId == id) {
            return state;
        }
    }
    for (const PaidDecorItem& item : paidDecorItems) {
        if (item.serverId == id && !item.mapState.empty()) {
            return item.mapState;
        }
    }
    return std::nullopt;
}

// Gathers the ids that lead to a state: first those offered by the task's choices, then the
// matching decor items. With ids 11, 12 and 13 offered as "oak", "elm" and "oak", asking for "oak"
// gives 11 and 13. A state that is declared but neither offered nor sold gives nothing, and an id
// found in both places is listed twice.
std::vector<int> TasksOneTask::getServerIdsByState(const std::string& state) const {
    std::vector<int> ids;
    // Without this, an empty state would match every decor item that has none.
    if (state.empty()) {
        return ids;
    }
    for (const AuthoredStep& step : actions) {
        const SerTaskAction& action = step.action;
        if (action.actionType() == TaskActionType::ChangeStateChoose) {
            for (const int id : {action.serverId1(), action.serverId2(), action.serverId3()}) {
                // An id with no known state gives nullopt, which never equals a string, so it
                // drops out without a test of its own.
                if (getStateByServerId(id) == state) {
                    ids.push_back(id);
                }
            }
        }
    }
    for (const PaidDecorItem& item : paidDecorItems) {
        if (item.mapState == state) {
            ids.push_back(item.serverId);
        }
    }
    return ids;
}

// Returns a copy, so changing it leaves the task as it was. Where an item is listed twice, the
// first is used.
std::optional<PaidDecorItem> TasksOneTask::getPaidDecorItem(int serverId) const {
    if (serverId <= 0) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(paidDecorItems, serverId, &PaidDecorItem::serverId);
    if (found != paidDecorItems.end()) {
        return *found;
    }
    // A positive id that is not listed still gets an item, with the id set and the rest at its
    // defaults. A result therefore does not prove that the task lists the item; only ids of 0 and
    // below give nullopt.
    PaidDecorItem unlisted;
    unlisted.serverId = serverId;
    return unlisted;
}

// Copies the task into its record. Empty texts for the timer and the group are left unset there,
// so that absent stays apart from empty. The free decor items are not written separately, as their
// states are already in serverIds.
SerTask TasksOneTask::toRecord() const {
    SerTask task;
    task.taskId = taskId;
    task.stars = stars;
    task.title = title;
    task.icon = icon;
    if (!timerHeroIcon.empty()) {
        task.timerHeroIcon = timerHeroIcon;
    }
    if (!timerCustomAction.empty()) {
        task.timerCustomAction = timerCustomAction;
    }
    task.isMultiPart = isMultiPart;
    task.doneParts = doneParts;
    task.totalParts = totalParts;
    if (!groupId.empty()) {
        task.groupId = groupId;
    }
    for (const auto& [state, serverId] : serverIds) {
        task.serverIds.push_back({});
        task.serverIds.back().stateId = state;
        task.serverIds.back().serverId = serverId;
    }
    for (const PaidDecorItem& item : paidDecorItems) {
        // The three lists are filled independently. An item with a valid state and price 0 goes
        // into serverIds and paidDecorOrder but not into paidDecorPrices; one without a valid
        // state can still have a price.
        if (item.hasValidState()) {
            task.serverIds.push_back({});
            task.serverIds.back().stateId = item.mapState;
            task.serverIds.back().serverId = item.serverId;
        }
        if (item.price > 0) {
            task.paidDecorPrices.push_back({});
            task.paidDecorPrices.back().serverId = item.serverId;
            task.paidDecorPrices.back().price = item.price;
        }
        // Done for every item, priced or not, so this list alone keeps the whole order of the
        // source.
        task.paidDecorOrder.push_back(item.serverId);
    }
    task.dependencies = dependencies;
    task.actions = records(actions);
    return task;
}

SerCustomTask TasksOneCustomTask::toRecord() const {
    SerCustomTask task;
    task.taskId = taskId;
    task.actions = records(actions);
    return task;
}

// Starts and tasks keep their source order, on which the order checks rely too: they take a day's
// last task as the one that closes it.
SerTaskDay TasksDay::toRecord() const {
    SerTaskDay day;
    day.dayId = dayId;
    day.dayIcon = dayIcon;
    day.isDebug = isDebug;
    for (const auto& [place, point] : spawningPoints) {
        day.spawningPoints.push_back(point);
    }
    for (const TasksOneTask& task : tasks) {
        day.tasks.push_back(task.toRecord());
    }
    return day;
}

SerDialog MDialog::toRecord() const {
    SerDialog dialog;
    dialog.id = id;
    for (const MDialogPhrase& authored : phrases) {
        SerDialogPhrase& phrase = dialog.phrases.emplace_back();
        phrase.text = authored.text;
        phrase.taskId = authored.taskId;
        // Mood, backdrop and side belong to a speaker. For a line without a hero they are dropped,
        // even if the source gives them, and the record keeps its defaults.
        if (!authored.hero.empty()) {
            phrase.hero = authored.hero;
            if (!authored.heroEmoji.empty()) {
                phrase.heroEmoji = authored.heroEmoji;
            }
            if (!authored.heroBackground.empty()) {
                phrase.heroBackground = authored.heroBackground;
            }
            phrase.heroPosition = static_cast<DialogHeroPosition>(authored.heroPosition);
        }
        phrase.actions = records(authored.actions);
    }
    return dialog;
}

// Goes through JSON instead of filling the book directly: the days and scenes are written under
// "d" and "cd", and SerAllTasks reads them back with its own fromJSON. Those keys must stay the
// ones it expects.
SerAllTasks AuthoredStory::tasksBook() const {
    JSONObject json;
    std::vector<SerTaskDay> dayRecords;
    for (const TasksDay& day : days) {
        dayRecords.push_back(day.toRecord());
    }
    SerTaskCustomDay custom;
    for (const TasksOneCustomTask& task : customTasks) {
        custom.tasks.push_back(task.toRecord());
    }
    json.set("d", JSONArray::toArray(dayRecords));
    // The scenes are wrapped in a list of exactly one custom day, which is there even when the
    // story has no scenes.
    json.set("cd", JSONArray::toArray(std::vector<SerTaskCustomDay>{custom}));
    SerAllTasks book;
    book.fromJSON(json);
    return book;
}

SerAllDialogs AuthoredStory::dialogsBook() const {
    SerAllDialogs book;
    for (const MDialog& dialog : dialogs) {
        // Keyed by id, so of two dialogs with the same id the later one replaces the earlier.
        book.dialogs[dialog.id] = dialog.toRecord();
    }
    for (const AuthoredSpeaker& speaker : speakers) {
        // The id is dereferenced without a test; readCast has set it for each speaker it adds. A
        // speaker built in another way must have one too.
        book.heroes[*speaker.hero.id] = speaker.hero;
    }
    return book;
}

// Reads each XML file in the folder into one story. Days, dialogs and scenes are appended in the
// order listFiles gives and are not sorted afterwards by id.
AuthoredStory readStorySources(const Path& folder) {
    AuthoredStory story;
    for (const Path& file : listFiles(folder, ".xml")) {
        const Reader reader(file);
        // The cast is known by its file name alone, while the other files are told apart by their
        // root element. It may come at any point in the listing, since reading a day or scene does
        // not consult it.
        if (file.filename() == "cast.xml") {
            readCast(reader, story);
        } else {
            readStoryFile(reader, story);
        }
    }
    return story;
}

} // namespace zovav
