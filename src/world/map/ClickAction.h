#pragma once

#include "stage/Component.h"
#include "world/map/SerWorld.h"

#include <functional>
#include <string>

namespace zovav {

class BuildingBase;
class IsoTransform;

/// Makes a tappable map object react: it squashes and bounces, plays its sound, puffs its effect, tells the heroes
/// of its kind, and runs the tap of its building. The renderer adds it to the objects whose record has a click
/// action, on the player's own map only.
class ClickAction : public Component {
public:
    /// Receives the tapped object and its kind.
    using CustomActionHandler = std::function<void(SerObject&, ClickActionCategory)>;

    static constexpr int DefaultActionTag = 90500;

    bool defaultAnimationAction = false;
    ClickActionCategory customAnimationAction = ClickActionCategory::None;
    /// Keys of the map configuration's tap sounds and tap effects.
    std::string clickSound;
    std::string clickParticleSystem;
    CustomActionHandler clickHandler;
    /// Answers taps that the rest leaves unhandled, such as the renderer's own handler.
    std::function<bool()> fallback;
    Handle<BuildingBase> building;
    SerObject* myObj = nullptr;

    /// Adds one to the object's node, filled from its record.
    static ClickAction& attach(SerObject& object, IsoTransform& iso);

    /// Whether the tap was handled; a dark or vanishing object ignores it.
    bool onClick();
    void performDefaultAnimation();

protected:
    void onStart() override;

private:
    Handle<IsoTransform> myIso_;
};

/// A puff played where a map object is tapped: it swells and fades over `duration` seconds, then goes. Put it on the
/// root of a tap effect's template (`class="TapEffect"`), whose pictures it animates.
class TapEffect : public Component {
public:
    float duration = 0.6f;

protected:
    /// Attribute: `duration`.
    void configure(Attributes& attributes) override;
    void onStart() override;
};

} // namespace zovav
