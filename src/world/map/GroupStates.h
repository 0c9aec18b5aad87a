#pragma once

#include "shell/skeletal/SkeletalClip.h"
#include "stage/draw/Color.h"
#include "world/map/SerWorld.h"
#include "world/map/TransitionConfig.h"

#include <string>

namespace zovav {

struct TimerInfo;
class UTweenManager;
class WorldRenderer;

/// How the drawn map follows the states of its groups: which conditional groups show, the transition state played
/// on the way, objects growing in and shrinking away, the highlight of a previewed decor, and the darkness and hiding
/// that the day brings. It acts on the renderer's drawn copy of the world; an object that is baked or not drawn is
/// left alone, but for darkening, which reaches baked pieces too.
class GroupStates {
public:
    static constexpr float ShowTime = 1.2f;
    static constexpr float HideTime = 0.5f;
    static constexpr float HighlightTime = 1;
    static constexpr float HighlightLevel = 200 / 255.0f;
    static constexpr Color DarkTint{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1};

    // Of a group

    /// Changes to `state` unless the group is in it already.
    static void transitToState(SerGroup& group, const std::string& state, const TransitionConfig& config);
    /// Plays the change to `state`, through its transition state when the group has one and `config` is full.
    static void performTransition(SerGroup& group, const std::string& state, const TransitionConfig& config);
    static void updateHighlight(SerGroup& group, const std::string& state, SerGroup::AdditionalEffect effect);
    /// Darkens the groups before their day and hides them from their last.
    static void setDayId(SerGroup& group, int day);

    /// The construction timer over the group, where the map allows widgets over it.
    static void showTimer(SerGroup& group, const TimerInfo& info);
    static void hideTimer(SerGroup& group);

    static void hideGroup(SerGroup& group, const TransitionConfig& config);
    static void ensureVisible(SerGroup& group, const TransitionConfig& config);

    // Of a group's whole subtree, child groups first

    static void showAnimation(SerGroup& group, const TransitionConfig* config);
    static void hideAnimation(SerGroup& group, const TransitionConfig* config);
    static void showImmediate(SerGroup& group);
    static void stopAnimations(SerGroup& group, bool makeNormal);
    static void setHighlight(SerGroup& group, SerGroup::AdditionalEffect effect);
    static void setGroupBlack(SerGroup& group, bool isBlack);

    // Of an object

    static void showAnimation(SerObject& object, const TransitionConfig* config);
    static void hideAnimation(SerObject& object, const TransitionConfig* config);
    static void showImmediate(SerObject& object);
    /// The skeletal clip that the object plays as it appears, from the map configuration's table of map
    /// animations; the absent clip when it names none, and also, logged, when the table lacks its file.
    static SkeletalClip appearClip(const SerObject& object);
    static void stopAnimations(SerObject& object, bool makeNormal);
    static void setHighlight(SerObject& object, SerGroup::AdditionalEffect effect);
    static void setBlack(SerObject& object, bool isBlack);

    static void createEditingArrow(SerObject& object);
    static void removeEditingArrow(SerObject& object);

    static Color getBlackColor(bool isBlack) { return isBlack ? DarkTint : Color{1, 1, 1, 1}; }

private:
    static WorldRenderer* rendererOf(const SerGroup& group);
    static UTweenManager* tweensOf(const SerObject& object);
    static BuildingTimer* getTimer(SerGroup& group, const TimerInfo& info);
    static void playAppearClip(SerObject& object, Node& node, const SkeletalClip& clip);
    /// Puts a widget of the map's interface over a point of the map, above a box of that height.
    static void placeOver(Node& widget, glm::vec3 position, glm::vec3 size);
    static void performTransitionToTransitionState(SerGroup& group, const std::string& state,
                                                   const std::string& transitionState);
    static void performSimpleTransition(SerGroup& group, const std::string& state, const TransitionConfig& config);
    static void performHighlight(SerGroup& group, const std::string& state, SerGroup::AdditionalEffect effect);
};

} // namespace zovav
