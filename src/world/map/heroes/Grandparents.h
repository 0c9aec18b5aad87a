#pragma once

#include "world/map/heroes/FamilyHero3D.h"

namespace zovav {

/// What Granny and Grandpa share: sitting down on a seat, tea on it, and a phone call, each with their own times.
class GrandparentHero3D : public FamilyHero3D {
protected:
    struct SeatAndPhone {
        /// From the seat's position to where they sit for "Sit" and for tea.
        glm::vec3 seatOffset;
        glm::vec3 teaOffset;
        std::string_view teaAction;
        float sitHold;
        float teaHold;
        /// A call waits after its start and while it lasts, and holds its end.
        float callStart;
        float callTalk;
        float callEnd;
    };

    void addSeatAndPhone(const SeatAndPhone& times);
};

/// Granny, "Granny" on the map: her acts for the task scripts, watering the flowers and her tea at her chair, and her
/// two dresses. She says no idle lines.
class GrannyHero3D : public GrandparentHero3D {
public:
    static constexpr std::string_view Action_Watering = "Watering";
    static constexpr std::string_view Action_SitDrink = "DrinkTea";
    static constexpr std::string_view materialNormalDressGranny = "";
    static constexpr std::string_view materialRedDressGranny = "red";

    /// Her dress is her body and her sleeves.
    static constexpr Outfit kDress{"dress", "granny"};

protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// Grandpa, "Grandpa" on the map: his acts for the task scripts, mostly mending, and his tea at his chair.
class GrandpaHero3D : public GrandparentHero3D {
public:
    static constexpr std::string_view Action_SitDrink = "SitDrink";

protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

} // namespace zovav
