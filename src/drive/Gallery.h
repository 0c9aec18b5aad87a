#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

class Driver;

/// Every screen of the game in each of its states. Each entry starts from a game of its own.
class Gallery {
public:
    struct Entry {
        /// "folder/Screen-state".
        std::string name;
        /// Opens the screen, in C++ or by script lines (`driver.run`).
        std::function<void(Driver&)> open;
        /// The profile to start from; none for a first launch.
        std::string profile = "regular";
        /// The game time between `open` and the picture.
        float seconds = 1.5f;
        /// Left out unless its name is asked for.
        bool isOnRequest = false;
        /// Where one screen shows many texts in turn: shows text number `index`, counted from 1 after the one that
        /// `open` shows, and says whether there was one. The fit check sees every one; the picture only the first.
        std::function<bool(Driver& driver, std::size_t index)> next;
    };

    /// The entries of every folder.
    static const Gallery& all();

    /// The result stays valid until the next `add`.
    Entry& add(std::string name, std::function<void(Driver&)> open);

    /// An entry that is a script.
    Entry& add(std::string name, std::string script);

    /// Throws `ScriptFailure` for an unknown name.
    const Entry& get(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace zovav
