#pragma once

#include "social/network/Social.h"

namespace zovav {

struct FacebookParams {
    std::string appPrefix;
    std::vector<std::string> permissions{"public_profile", "user_friends"};
    std::string friendPhotoSize = "64";
    std::string invitablePhotoSize = "64";
    std::string friendsMax = "50";
    std::string invitableFriendsMax = "500";
    /// When set, a shared link is this address followed by the post's picture and texts.
    std::optional<std::string> backendShareUrl;
};

/// The social services on the SDK behind `ports().social`.
class FacebookSocial : public Social {
public:
    explicit FacebookSocial(FacebookParams params) : params_(std::move(params)) {}

    std::unique_ptr<SocialAuthenticate> getAuthenticate() const override;
    std::unique_ptr<SocialFriends> getFriends() const override;
    std::unique_ptr<SocialRequests> getRequests() const override;
    std::unique_ptr<SocialShare> getShare() const override;

private:
    FacebookParams params_;
};

} // namespace zovav
