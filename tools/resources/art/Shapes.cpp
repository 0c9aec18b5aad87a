/*
 * Swaps each shorthand letter and the numbers behind it for SVG path text, and leaves the rest of
 * the path as it stands. `expandPath` finds the letters, and `expandCommand` picks a shape by
 * letter and count of numbers. Polygons and stars both become a list of corners for
 * `roundedPolygon`. Nothing is kept between calls, and a wrong count of numbers throws
 * `std::invalid_argument`.
 */
#include "art/Shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "art/Scope.h"

namespace zovav {
namespace {

using Corner = std::complex<double>;

// Two half arcs, from the leftmost point to the rightmost and back, since an SVG arc that ends
// where it starts draws nothing.
std::string oval(double x, double y, double radiusX, double radiusY) {
    return fmt::format("M{0} {2}A{3} {4} 0 0 1 {1} {2}A{3} {4} 0 0 1 {0} {2}Z", x - radiusX, x + radiusX, y, radiusX,
                       radiusY);
}

std::string roundedRectangle(double x, double y, double width, double height, double radius) {
    // Keeps the straight sides from turning negative: a 10 by 4 rectangle with radius 5 gets
    // radius 2, so sides of 6 and 0.
    radius = std::min({radius, width / 2, height / 2});
    const std::string arc = fmt::format("a{0} {0} 0 0 1 ", radius);
    return fmt::format("M{0} {1}h{2}{4}{5} {5}v{3}{4}{6} {5}h{7}{4}{6} {6}v{8}{4}{5} {6}Z", x + radius, y,
                       width - 2 * radius, height - 2 * radius, arc, radius, -radius, 2 * radius - width,
                       2 * radius - height);
}

std::string roundedPolygon(const std::vector<Corner>& corners, double rounding) {
    const auto towards = [rounding](Corner from, Corner to) {
        // No cut goes past the middle of an edge, so the curves of two neighbouring corners never
        // overlap: rounding 3 on an edge of length 4 cuts only 2.
        return from + (to - from) * std::min(0.5, rounding / std::abs(to - from));
    };
    std::string path;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Corner corner = corners[index];
        const Corner enter = towards(corner, corners[(index + corners.size() - 1) % corners.size()]);
        const Corner leave = towards(corner, corners[(index + 1) % corners.size()]);
        path += fmt::format("{}{:.2f} {:.2f}Q{:.2f} {:.2f} {:.2f} {:.2f}", index == 0 ? 'M' : 'L', enter.real(),
                            enter.imag(), corner.real(), corner.imag(), leave.real(), leave.imag());
    }
    return path + "Z";
}

std::string expandCommand(char command, const std::vector<double>& numbers) {
    const size_t count = numbers.size();
    std::vector<Corner> corners;
    if (command == 'O' && (count == 3 || count == 4)) {
        return oval(numbers[0], numbers[1], numbers[2], numbers.back());
    }
    if (command == 'R' && (count == 4 || count == 5)) {
        return roundedRectangle(numbers[0], numbers[1], numbers[2], numbers[3], count == 5 ? numbers[4] : 0);
    }
    // The rounding, then x and y of at least three corners, hence an odd count.
    if (command == 'P' && count >= 7 && count % 2 == 1) {
        for (size_t index = 1; index < count; index += 2) {
            corners.emplace_back(numbers[index], numbers[index + 1]);
        }
        return roundedPolygon(corners, numbers[0]);
    }
    if (command == 'N' && count == 6) {
        for (int index = 0; index < 2 * numbers[2]; ++index) {
            // Starts at the top, as y grows downwards, and alternates the two radii: five points
            // give ten corners, 36 degrees apart.
            const double angle = std::numbers::pi * (index / numbers[2] - 0.5);
            corners.push_back(Corner(numbers[0], numbers[1]) + std::polar(numbers[3 + index % 2], angle));
        }
        return roundedPolygon(corners, numbers[5]);
    }
    throw std::invalid_argument(fmt::format("path command {} cannot take {} numbers", command, count));
}

} // namespace

std::string expandPath(std::string_view path) {
    std::string result;
    for (size_t start = path.find_first_of("ORPN"); start != std::string_view::npos;
         start = path.find_first_of("ORPN")) {
        const size_t end = std::min(path.find_first_not_of("0123456789.,- ", start + 1), path.size());
        result += path.substr(0, start);
        result += expandCommand(path[start], parseNumbers(path.substr(start + 1, end - start - 1)));
        // Drops what was handled, so the search never sees expanded text.
        path.remove_prefix(end);
    }
    return result.append(path);
}

} // namespace zovav
