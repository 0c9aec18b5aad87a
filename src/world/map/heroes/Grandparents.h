#pragma once

#include "world/map/heroes/FamilyHero3D.h"

namespace zovav {

/// Granny, "Granny" on the map: her acts for the task scripts, watering the flowers and her tea at her chair, and her
/// two dresses. She says no idle lines.
class GrannyHero3D : public FamilyHero3D {
public:
    static constexpr std::string_view Action_Watering = "Watering";
    static constexpr std::string_view Action_SitDrink = "DrinkTea";
    static constexpr std::string_view materialNormalDressGranny = "";
    static constexpr std::string_view materialRedDressGranny = "red";

    void setHeroMaterial(std::string_view material);
    const std::string& heroMaterial() const { return material_; }

protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;

private:
    std::string material_;
};

/// Grandpa, "Grandpa" on the map: his acts for the task scripts, mostly mending, and his tea at his chair.
class GrandpaHero3D : public FamilyHero3D {
public:
    static constexpr std::string_view Action_SitDrink = "SitDrink";

protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

} // namespace zovav
