#pragma once

#include "platform/ports/SocialPort.h"

namespace zovav {

/// A social network of a few test accounts. Its log-in is a sheet to pick one from, and is remembered in the save.
class StandInSocial : public SocialPort {
public:
    bool isPresent() const override { return true; }
    bool isInitialized() const override { return true; }

    std::optional<AccessToken> accessToken() const override;
    void logIn(const std::vector<std::string>& permissions, ResultCallback done) override;
    void logOut() override;
    /// Knows only the list of friends, which is all that the game asks for.
    void graph(GraphMethod method, const std::string& path, const FormFields& fields, ResultCallback done) override;
};

} // namespace zovav
