#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

class Label;
class Node;

/// What the player can see and reach at this moment.
///
/// A node's `name` is its id, after any ids of nodes above it: "buttonOk", "MessagePopUp/yesButton", "rows/row[2]/buy".
/// `[2]` takes the third visible node of that id.
namespace Screen {

/// A scene is there, and the loading screen has gone.
bool isLoaded();

/// Active, not transparent and not awaiting destruction.
bool isVisible(const Node& node);

/// Whether a tap on its middle would reach this very node.
bool isTappable(const Node& node);

/// The visible nodes of that name, in document order.
std::vector<Node*> find(std::string_view name);

/// The visible labels at or below `root` that contain `text`; every one when it is empty.
std::vector<Label*> labels(const Node& root, std::string_view text = {});

/// The middle of the first node of that name that would get a tap there, itself or through a node below it.
std::optional<glm::vec2> tapPoint(std::string_view name);

/// The middle of a label that reads `caption` and lies on something that would get a tap there.
std::optional<glm::vec2> captionTapPoint(std::string_view caption);

/// The names of the scenes and pop-ups on the stage, the topmost last.
std::vector<std::string> layers();

/// The layers, what can be tapped and the visible texts, for a failure's message.
std::string summary();

/// Every visible node with its place, size and text, one a line.
std::string tree();

} // namespace Screen
} // namespace zovav
