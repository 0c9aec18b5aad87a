#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// One text of a gettext catalogue.
struct PoEntry {
    std::string key;
    std::string text;
    /// Translators' comment lines, with their leading "# ".
    std::vector<std::string> comments;
    /// The files that use the key.
    std::vector<std::string> references;
    /// A fuzzy text is a guess that no translator has confirmed.
    bool fuzzy = false;
    int line = 0;
};

/// The entries of a catalogue without its header. Throws, naming file and line, on anything malformed.
std::vector<PoEntry> readPoFile(const std::filesystem::path& file);

std::string formatPoFile(std::string_view language, const std::vector<PoEntry>& entries);

/// Takes a C string literal off the front of `text`; nothing when there is none or it is malformed.
std::optional<std::string> takeStringLiteral(std::string_view& text);

/// The literal for `text`, in the form that C, gettext and JSON share.
std::string toStringLiteral(std::string_view text);

} // namespace zovav
