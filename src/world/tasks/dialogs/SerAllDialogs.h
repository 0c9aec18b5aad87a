#pragma once

#include "framework/json/Json.h"
#include "framework/util/OrderedMap.h"
#include "world/tasks/SerAllTasks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The dialog book: the story dialogs and the speech bubbles of the map's heroes, looked up by id. In the file a
// dictionary is an array of [key, value] pairs.
namespace zovav {

enum class DialogHeroPosition { Left = 0, Right = 1 };

enum class DialogBackgroundType { HalfOfTheScreen = 1, FullScreen = 2 };

struct SerDialogPhrase : JSONSupport {
    /// The English text with its markup, or the text itself when `isTranslated`.
    std::optional<std::string> text;
    /// Set by phrases made in code; never read from the book.
    bool isTranslated = false;
    int taskId = 0;                  ///< A task announced with the phrase; 0 for none.
    std::optional<std::string> hero; ///< No speaker when absent.
    std::optional<std::string> heroEmoji;
    std::optional<std::string> heroBackground;
    DialogHeroPosition heroPosition = DialogHeroPosition::Left;
    /// Played on the map while the phrase shows.
    std::vector<SerTaskAction> actions;

    std::string getTranslatedText() const;
    static std::string removeLines(std::string_view text) { return SerTask::removeLines(text); }

    /// Without a speaker the portrait keys are ignored.
    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

struct SerDialog : JSONSupport {
    std::optional<std::string> id;
    std::vector<SerDialogPhrase> phrases;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// A speaker's name and pictures. The viewer takes its portraits from the heroes' templates instead.
struct SerDialogHero : JSONSupport {
    std::optional<std::string> id;
    std::optional<std::string> heroName;
    std::optional<std::string> defaultImage;
    OrderedMap<std::string, std::string> emojiImages;
    OrderedMap<std::string, std::string> backgroundImages;
    OrderedMap<std::string, int> backgroundTypes; ///< `DialogBackgroundType` numbers.

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

class SerAllDialogs : public JSONSupport {
public:
    /// The resource that the resource build writes it as.
    static constexpr const char* kResource = "dialogs";

    /// A later dialog or hero with the same id replaces an earlier one; one without an id is dropped.
    OrderedMap<std::string, SerDialog> dialogs;
    OrderedMap<std::string, SerDialogHero> heroes;

    const SerDialog* getDialog(const std::string& id) const;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

} // namespace zovav
