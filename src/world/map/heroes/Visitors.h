#pragma once

#include "world/map/heroes/FamilyHero3D.h"

// The visitors of the story's scenes. They only pose: each act is a pose held for a while, started by name.
namespace zovav {

/// The cat owner, who comes for the cat's book.
class CatOwnerHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// Friedrich, the collector, who sits, reads and weighs things up.
class FriedrichHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// The garden worker with his rake and a parcel.
class GardenWorkerHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// Lin, who nets and plants.
class LinHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// Lucas, who plays the cello and brings a music box.
class LucasHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// The neighbour with his tools, his guitar and his bouquet.
class NeighbourHero3D : public FamilyHero3D {
protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// Jacob, the cook, who also changes between his T-shirt and his tunic.
class JacobHero3D : public FamilyHero3D {
public:
    static constexpr std::string_view materialTsirt = "";
    static constexpr std::string_view materialTunic = "tunic";

    /// The tunic is a look over his shirt and sleeves.
    static constexpr Outfit kTunic{"tunic", "jacob"};

protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
};

/// Visitors with nothing to do but walk, stand and go back to idle.
class MomHero3D : public GenericHero3D {};
class GardenStylistHero3D : public GenericHero3D {};

} // namespace zovav
