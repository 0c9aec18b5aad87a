/*
 * Derives number formatting from the name of the environment's locale, by comparing it with two
 * fixed tables. The name is normalised first, because both tables and language() expect an
 * underscore between language and region.
 */
#include "framework/text/Culture.h"

#include <algorithm>

#include "platform/Environment.h"

namespace zovav {

namespace {

constexpr std::string_view kCommaLanguages[] = {
    "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "fi", "fr", "hr", "hu", "id", "is", "it", "kk",
    "lt", "lv", "nb", "nl", "nn", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi",
};

/// Regions that write a decimal point although their language mostly does not.
constexpr std::string_view kPointRegions[] = {"de_CH", "it_CH", "es_MX", "es_US"};

} // namespace

Culture Culture::current() {
    const std::string& locale = environment().locale;
    Culture culture;
    // Without a suffix, find_first_of gives npos and substr keeps the whole name. "pt-BR.UTF-8"
    // ends up as "pt_BR".
    culture.name = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(culture.name, '-', '_');
    // The region list overrides the language list: "de_DE" gets a comma, while "de_CH" keeps the
    // default point.
    if (std::ranges::count(kCommaLanguages, culture.language()) > 0 &&
        std::ranges::count(kPointRegions, culture.name) == 0) {
        culture.decimalSeparator = ',';
    }
    if (culture.name.ends_with("_IN")) {
        culture.leadingGroupSize = 2;
    }
    return culture;
}

std::string Culture::language() const {
    return name.substr(0, name.find('_'));
}

} // namespace zovav
