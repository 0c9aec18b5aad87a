/*
 * Holds the constant table of aim kinds and looks entries up by name. The span and the pointers it
 * hands out refer to that table, so they stay valid while the program runs and nobody has to free
 * them.
 */
#include "match3/engine/level/AimInfo.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace zovav {

namespace {

constexpr int kDarkJellyFruit = 28;

// An entry without a third value depends on nothing. The last one names type 28, so its aims are
// not finished while an aim of that type is active.
constexpr auto taskTypes = std::to_array<AimInfo>({
    {TaskType::AimFruits, "AimFruits"},
    {2, "Jelly"},
    {3, "Collect1"},
    {4, "Collect2"},
    {5, "MoveDown1"},
    {6, "MoveDown2"},
    {7, "Climber"},
    {8, "Chocolate"},
    {9, "Shell"},
    {10, "ShellTwo"},
    {11, "ShellThree"},
    {12, "BlackShell"},
    {13, "Beton"},
    {14, "ColorBeton"},
    {15, "UnknownColorLayer"},
    {16, "GiantMoveDown"},
    {17, "UnknownColorFruit"},
    {18, "AnyColorFruit"},
    {19, "MultiCake"},
    {20, "RockFruit"},
    {21, "DirectFruitCreator"},
    {22, "RockMulti"},
    {23, "ColorBottles"},
    {24, "RockBeton"},
    {25, "LayerHoney"},
    {26, "CatTree"},
    {27, "Diamond"},
    {kDarkJellyFruit, "DarkJellyFruit"},
    {29, "HiddenAnimal"},
    {30, "AllColorPotion"},
    {31, "BirdCreator"},
    {32, "MultiCake9"},
    {33, "DetonatedBarrier"},
    {34, "GiantMoveDown9"},
    {35, "CellCover"},
    {36, "BreakingCollect"},
    {37, "FilledCase"},
    {38, "DarkJelly", kDarkJellyFruit},
});

} // namespace

// For "Jelly", tag 5 gives "Jelly_5", and tag 0 gives plain "Jelly".
std::string AimInfo::getIconName(int taskTag) const {
    return taskTag > 0 ? fmt::format("{}_{}", taskTypeName, taskTag) : std::string(taskTypeName);
}

std::span<const AimInfo> TaskType::all() {
    return taskTypes;
}

// The name must match exactly, case included.
const AimInfo* TaskType::find(std::string_view name) {
    const auto found = std::ranges::find(taskTypes, name, &AimInfo::taskTypeName);
    return found == taskTypes.end() ? nullptr : &*found;
}

} // namespace zovav
