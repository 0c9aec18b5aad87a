#pragma once

#include <map>

#include "checks/Layout.h"
#include "compose/Curriculum.h"
#include "compose/Recipe.h"

namespace zovav::levels {

/// Proposes levels that answer their briefs and repeat nothing else in the campaign.
class Composer {
public:
    Composer(const std::filesystem::path& designs, const std::vector<Blueprint>& drawn, std::uint64_t seed);

    /// Takes the place of the last proposal for that level. The recipe points into the composer.
    Recipe propose(const Brief& brief, int round);

private:
    /// A motif and its boards: one for every shape that it fits.
    struct Theme {
        Motif motif;
        std::vector<Drawing> boards;
    };

    /// What is kept of a level, to compare others with.
    struct Entry {
        Entry(const Blueprint& level, const Drawing* source);

        std::string motif;
        std::string shape;
        std::string aims;
        std::vector<const Kind*> features;
        Layout layout;
        const Drawing* board;
    };

    bool isFresh(const Entry& entry, int number, bool isPicky) const;

    std::vector<Theme> themes_;
    std::map<int, Entry> entries_;
    std::uint64_t seed_;
};

} // namespace zovav::levels
