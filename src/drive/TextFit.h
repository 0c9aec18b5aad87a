#pragma once

#include <string>
#include <vector>

namespace zovav {

/// What is wrong with the texts on the screen at this moment: those that are cut short, broken inside a word, left with
/// one ideograph or kana on their last line, shrunk past reading, or that reach beyond their plate, off the screen or
/// into one another. One line a fault, with the label's place in its template.
std::vector<std::string> findTextFaults();

} // namespace zovav
