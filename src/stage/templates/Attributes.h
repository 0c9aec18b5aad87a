#pragma once

#include "framework/util/EnumName.h"
#include "stage/draw/Color.h"

#include <glm/vec2.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

struct TemplateElement;

/// The attributes of one template element, shared by all components on its node. A malformed value, or an
/// attribute that nobody reads, is an error with file and line.
class Attributes {
public:
    explicit Attributes(const TemplateElement& element);

    bool has(std::string_view name) const;

    /// Each `read` leaves `value` alone and returns false when the attribute is absent.
    bool read(std::string_view name, std::string& value);
    bool read(std::string_view name, bool& value);
    bool read(std::string_view name, int& value);
    bool read(std::string_view name, float& value);
    /// "x y", or one number for both.
    bool read(std::string_view name, glm::vec2& value);
    /// "#rrggbb" or "#rrggbbaa".
    bool read(std::string_view name, Color& value);
    /// Words separated by spaces.
    bool read(std::string_view name, std::vector<std::string>& value);

    template <class T>
    bool read(std::string_view name, std::optional<T>& value) {
        T found{};
        if (!read(name, found)) {
            return false;
        }
        value = std::move(found);
        return true;
    }

    /// One of a few words: `read("side", side_, {{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    bool read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::vector<std::string_view> words;
        for (const auto& choice : choices) {
            words.push_back(choice.first);
        }
        const std::optional<std::size_t> index = choose(name, words);
        if (index) {
            value = choices.begin()[*index].second;
        }
        return index.has_value();
    }

    /// One of the enumerators of an `enum class` whose values lie in 0..63, by its name.
    template <class T>
    requires std::is_enum_v<T>
    bool read(std::string_view name, T& value) {
        std::vector<std::string_view> words;
        std::vector<T> values;
        for (int number = 0; number < 64; ++number) {
            if (const std::string_view word = enumName(static_cast<T>(number)); !word.empty()) {
                words.push_back(word);
                values.push_back(static_cast<T>(number));
            }
        }
        const std::optional<std::size_t> index = choose(name, words);
        if (index) {
            value = values[*index];
        }
        return index.has_value();
    }

    /// Reads a player-visible text and translates it; "\n" is a line break.
    bool readText(std::string_view name, std::string& value);

    /// Calls `reader` with each child element `<data.KIND .../>`, which makes no node.
    void readData(std::string_view kind, const std::function<void(Attributes&)>& reader);

    /// Refuses the template with this message, after the attribute's (or else the element's) file and line.
    [[noreturn]] void fail(std::string_view name, std::string_view message) const;

private:
    friend class TemplateBuilder;

    const std::string* take(std::string_view name);
    std::optional<std::size_t> choose(std::string_view name, const std::vector<std::string_view>& words);
    void requireAllRead() const;

    const TemplateElement& element_;
    std::vector<bool> read_;
    std::vector<bool> dataRead_;
};

} // namespace zovav
