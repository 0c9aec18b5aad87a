#pragma once

#include "world/map/heroes/FamilyHero3D.h"

#include <map>
#include <string>
#include <string_view>

namespace zovav {

/// The heroine, "Hero" on the map: her acts for the task scripts, her reactions to benches, bushes, flowers and
/// fountains, the lines she says about them, her welcome and her four sets of clothes.
class AliceHero3D : public FamilyHero3D {
public:
    enum class SittingSubAction { Reading = 0, DrinkingTea = 1, Idle = 2 };

    static constexpr std::string_view Action_Watering = "Watering";
    static constexpr std::string_view Action_Sitting = "Sitting";
    static constexpr std::string_view Action_Reading = "Reading";
    static constexpr std::string_view Action_GoTalk = "GoTalk";
    static constexpr std::string_view Action_MakeNormal = "MakeNormal";
    static constexpr std::string_view Action_MakeWet = "MakeWet";
    static constexpr std::string_view Action_MakePijama = "MakePijama";
    static constexpr std::string_view Action_MakePinkDress = "MakePinkDress";
    static constexpr std::string_view Action_Phone = "Phone";
    static constexpr std::string_view Action_StartSittingIdle = "StartSittingIdle";
    static constexpr std::string_view Action_ProgressPhone = "ProgressPhone";
    static constexpr std::string_view Actions_Small_WateringAction = "SmallWatering";
    static constexpr std::string_view Action_Sweeping = "Sweeping";
    static constexpr std::string_view Action_SittingDrinkTea = "SitDrinkTea";

    /// The clothes: pictures of the torso in each drawing, over her usual ones.
    static constexpr std::string_view materialNormalGirl = "";
    static constexpr std::string_view materialWetGirl = "wet";
    static constexpr std::string_view materialPijamaGirl = "pyjama";
    static constexpr std::string_view alicePinkDress = "dress";

    /// Given once a process, by the first heroine shown; the tutorials set it to keep her quiet.
    static inline bool isWelcomeMade = false;

    HeroActionPtr getWelcomeAction();
    /// A story dialog stops what she does and keeps her idle until it ends.
    void onDialogStarted();
    void onDialogFinished();
    void setGirlMaterial(std::string_view material);
    const std::string& girlMaterial() const { return material_; }
    HeroActionPtr getSittingAction(const HeroActionParameter& parameter, SittingSubAction subAction);
    /// Below 0.3 idle, below 0.6 tea, else a book.
    static SittingSubAction getRandomSittingSubAction(float draw);
    static SittingSubAction getRandomSittingSubAction();
    static std::string getSittingDialog(SittingSubAction subAction);

protected:
    std::span<const std::string_view> propFields() const override;
    void initSupportedActions() override;
    void onAppear() override;

private:
    HeroActionPtr watering(const HeroActionParameter& parameter);
    HeroActionPtr goTalk(const HeroActionParameter& parameter);

    std::string material_;
};

} // namespace zovav
