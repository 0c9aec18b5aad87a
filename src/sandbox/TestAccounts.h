#pragma once

#include "platform/Crypto.h"

#include <algorithm>
#include <array>

namespace zovav {

/// An account of the stand-in social network. All of them are friends of each other.
struct TestAccount {
    const char* id;
    const char* name;

    /// What the stand-in hands out at a log-in, and the development server expects. It protects nothing real.
    std::string accessToken() const { return Crypto::hash64(std::string("test account ") + id); }
};

inline constexpr std::array kTestAccounts{TestAccount{"1001", "Ada Meadow"}, TestAccount{"1002", "Ben Orchard"},
                                          TestAccount{"1003", "Cleo Brook"}, TestAccount{"1004", "Dan Hedge"}};

/// Null for an unknown id.
inline const TestAccount* findTestAccount(std::string_view id) {
    const auto found =
        std::ranges::find_if(kTestAccounts, [id](const TestAccount& account) { return account.id == id; });
    return found == kTestAccounts.end() ? nullptr : &*found;
}

} // namespace zovav
