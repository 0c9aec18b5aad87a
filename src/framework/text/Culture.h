#pragma once

#include <string>

namespace zovav {

/// What the device's locale says about language and numbers. It is derived from the locale's name, so it does not
/// depend on which locales the machine has installed.
struct Culture {
    /// The locale without its encoding and variant: "pt_BR".
    std::string name;
    char decimalSeparator = '.';
    /// Digits in every group but the last, which always has three.
    int leadingGroupSize = 3;

    static Culture current();

    /// "pt" for "pt_BR".
    std::string language() const;
};

} // namespace zovav
