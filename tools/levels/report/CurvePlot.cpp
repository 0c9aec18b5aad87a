/*
 * Draws the campaign's results as strips stacked in one SVG. plotCurve cuts the results and moves
 * down the page; plotStrip turns each piece into bands, labels, lines and dots, whose colours come
 * from the class names in the style sheet.
 */
#include "report/CurvePlot.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/GeneratedScore.h"
#include "model/Campaign.h"

namespace zovav::levels {

namespace {

/// The campaign is cut into strips, or its waves would be too narrow to see.
constexpr int kLevelsInStrip = 260;
constexpr int kLevelsInTick = 20;
constexpr double kLevelWidth = 3.6;
constexpr double kPercentHeight = 1.2;
// The percent scale takes 100 * 1.2 = 120 of this height, and the other 32 hold the level numbers
// and the gap to the next strip.
constexpr int kStripHeight = 152;
constexpr int kMargin = 48;

constexpr std::string_view kStyle =
    "text{font:11px sans-serif;fill:#555}polyline{fill:none;stroke:#8c96a8;stroke-width:.8}"
    "polyline.person{stroke:#e8890c;stroke-width:1.1}"
    ".gentle{fill:#2e9e4f}.usual{fill:#2f6fd0}.hard{fill:#d9382e}rect[class]{opacity:.13}";

// The words returned must match the class names in kStyle. Hard is tested first and wins over
// gentle.
std::string_view sortOf(int number) {
    return isHard(number) ? "hard" : bandOf(number).isGentle() ? "gentle" : "usual";
}

// Results must be in order and without gaps, since they are cut by count but placed by level
// number.
std::string plotStrip(std::span<const Result> results, int top) {
    const auto xOf = [&](int number) { return kMargin + (number - results.front().number) * kLevelWidth; };
    // SVG counts y downwards, so 100% lies at the top of the strip and 0% lies 120 below it.
    const auto yOf = [&](double rate) { return top + (100 - rate) * kPercentHeight; };
    std::string svg;
    // One level stands for each sort and supplies both the band's limits and its class.
    for (const int number : {1, GeneratedScore::HardLevels().front(), levelCount()}) {
        const Band band = bandOf(number);
        svg +=
            fmt::format(R"(<rect class="{}" x="{}" y="{:.1f}" width="{:.0f}" height="{:.1f}"/>)", sortOf(number),
                        kMargin, yOf(band.high), kLevelsInStrip * kLevelWidth, (band.high - band.low) * kPercentHeight);
    }
    for (const int rate : {15, 45, 90}) {
        svg += fmt::format(R"(<text x="{}" y="{:.0f}" text-anchor="end">{}%</text>)", kMargin - 8, yOf(rate) + 4, rate);
    }
    std::string line;
    std::string personLine;
    std::string marks;
    for (const Result& result : results) {
        const double x = xOf(result.number);
        line += fmt::format("{:.1f},{:.1f} ", x, yOf(result.winRate));
        personLine += fmt::format("{:.1f},{:.1f} ", x, yOf(result.personRate));
        marks += fmt::format(R"(<circle class="{}" cx="{:.1f}" cy="{:.1f}" r="1.8"/>)", sortOf(result.number), x,
                             yOf(result.winRate));
        if (result.number % kLevelsInTick == 0) {
            marks += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="middle">{}</text>)", x, yOf(0) + 6,
                                 result.number);
        }
    }
    // Later elements cover earlier ones, so the bands go first and the solver's dots last.
    return fmt::format("{}\n<polyline class=\"person\" points=\"{}\"/>\n<polyline points=\"{}\"/>\n{}\n", svg,
                       personLine, line, marks);
}

} // namespace

std::string plotCurve(const std::vector<Result>& results) {
    std::string strips;
    int top = kMargin;
    // 600 results make strips of 260, 260 and 80 at 48, 200 and 352. The loop leaves top at 504,
    // which becomes the height of the picture.
    for (std::size_t first = 0; first < results.size(); first += kLevelsInStrip, top += kStripHeight) {
        strips += plotStrip(
            std::span(results).subspan(first, std::min<std::size_t>(kLevelsInStrip, results.size() - first)), top);
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1}"><style>{2}</style>
<rect width="{0:.0f}" height="{1}" fill="white"/>
<text x="{3}" y="28" style="font-size:15px">Win rates, level by level. Dots: the solver's (green: first levels and tutorials; red: hard levels). Orange: a person's.</text>
{4}</svg>
)",
                       kLevelsInStrip * kLevelWidth + 2 * kMargin, top, kStyle, kMargin, strips);
}

} // namespace zovav::levels
