/*
 * Turns a label's text into a list of styled characters, either obeying its tags or, in
 * withoutMarkup, keeping every bracket as text. The parser makes one pass, and its state is a
 * stack of colours and one underline flag.
 */
#include "stage/text/Markup.h"

#include "stage/text/Utf8.h"

namespace zovav {

StyledText parseMarkup(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    StyledText styled;
    std::vector<Color> colors;
    bool underlined = false;

    const auto applyTag = [&](std::u32string_view tag) {
        if (tag == U"u" || tag == U"/u") {
            // A flag and not a depth: one closing tag ends the underline however many opened it.
            underlined = tag == U"u";
            return true;
        }
        if (tag == U"-") {
            // With no colour open, the tag still vanishes from the text.
            if (!colors.empty()) {
                colors.pop_back();
            }
            return true;
        }
        const std::optional<Color> color =
            tag.size() == 6 || tag.size() == 8 ? Color::parse(encodeUtf8(tag)) : std::nullopt;
        if (color) {
            colors.push_back(*color);
        }
        return color.has_value();
    };

    for (std::u32string_view rest = characters; !rest.empty(); rest.remove_prefix(1)) {
        if (rest.starts_with(U"[[")) {
            // Drops the first bracket and lets the second be added below as text, so "[[u]" gives
            // "[u]" and no underline.
            rest.remove_prefix(1);
        } else if (rest.front() == U'[') {
            const std::size_t end = rest.find(U']');
            if (end != std::u32string_view::npos && applyTag(rest.substr(1, end - 1))) {
                // Leaves the closing bracket for the loop's own step to remove: for "[u]", end is
                // 2.
                rest.remove_prefix(end);
                continue;
            }
        }
        styled.push_back({rest.front(), colors.empty() ? std::nullopt : std::optional(colors.back()), underlined});
    }
    return styled;
}

StyledText withoutMarkup(std::string_view text) {
    StyledText styled;
    for (const char32_t character : decodeUtf8(text)) {
        styled.push_back({character, std::nullopt, false});
    }
    return styled;
}

} // namespace zovav
