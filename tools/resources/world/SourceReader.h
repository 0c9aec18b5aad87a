#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "Files.h"
#include "world/WorldSource.h"

namespace zovav {

/// One XML source being read: its text, kept for line numbers, and the errors that name a file and line. Each kind
/// of source adds the readers of its own attributes.
class SourceReader {
public:
    explicit SourceReader(Path file) : file_(std::move(file)), text_(readFile(file_)) {
        const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
        if (!parsed) {
            throw SourceError(file_, lineAt(text_, parsed.offset), parsed.description());
        }
    }

    pugi::xml_node root() const { return document_.document_element(); }

    SourcePlace place(pugi::xml_node element) const { return {file_, lineAt(text_, element.offset_debug())}; }

    SourceError error(pugi::xml_node element, std::string_view message) const {
        return {file_, place(element).line, message};
    }

    /// Fails on any attribute that is not one of `allowed`, where a misspelt one would be silently ignored.
    void expect(pugi::xml_node element, std::initializer_list<std::string_view> allowed) const {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (std::ranges::find(allowed, attribute.name()) == allowed.end()) {
                throw error(element, fmt::format("<{}> has no attribute '{}'", element.name(), attribute.name()));
            }
        }
    }

private:
    Path file_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace zovav
