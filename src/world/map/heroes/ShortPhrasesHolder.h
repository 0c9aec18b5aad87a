#pragma once

#include "framework/core/Singleton.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// One list of the heroes' idle lines. Each line is an English translation key; "/" splits it into bubbles.
class ShortPhraseList {
public:
    explicit ShortPhraseList(std::vector<std::string> lines) : list(std::move(lines)) {}

    /// One line drawn at random, translated and cut at every "/"; nothing for an empty list.
    std::optional<SerDialog> getDialog() const;
    /// The bubbles of one line of a list, translated.
    static SerDialog dialogOf(std::string_view line);

    std::vector<std::string> list;
};

/// The heroes' idle lines, built into the game and looked up by list id.
class ShortPhrasesHolder : public Singleton<ShortPhrasesHolder> {
public:
    static constexpr std::string_view Hero_Welcome_Day1 = "hero_welcome_day1";
    static constexpr std::string_view Hero_Welcome = "hero_welcome";
    static constexpr std::string_view Hero_Watering = "hero_watering";
    static constexpr std::string_view Hero_PlayTablet = "hero_play_tablet";
    static constexpr std::string_view Hero_MakeSelfie = "hero_make_selfie";
    static constexpr std::string_view Hero_BushesTrees = "hero_bushes_trees";
    static constexpr std::string_view Hero_Flowers = "hero_flowers";
    static constexpr std::string_view Hero_Book = "hero_book";
    static constexpr std::string_view Hero_Fountains = "hero_fountains";
    static constexpr std::string_view Hero_Bench = "hero_bench";
    static constexpr std::string_view Hero_Phoning = "hero_phoning";
    static constexpr std::string_view Hero_Sofas = "hero_sofas";
    static constexpr std::string_view Hero_Photos = "hero_photos";
    static constexpr std::string_view Hero_Clocks = "hero_clocks";
    static constexpr std::string_view Hero_Table = "hero_table";

    ShortPhrasesHolder();

    /// Null for a list the catalogue does not hold, and, with a warning, for an empty id.
    const ShortPhraseList* getDialogs(std::string_view id) const;
    /// The lists by id, in the order they were added.
    const std::vector<std::string>& ids() const { return ids_; }

private:
    void addList(std::string_view id, std::vector<std::string> lines);

    std::map<std::string, ShortPhraseList, std::less<>> dialogs;
    std::vector<std::string> ids_;
};

} // namespace zovav
