#pragma once

#include <string>
#include <string_view>

namespace zovav {

/// A friend as the social network knows them.
struct SocialFriend {
    /// Marks the ids of the game's social network among the backend's "prefix:id" identities.
    static constexpr std::string_view socialIdPrefix = "fb";

    /// The two halves of "prefix:id"; both are empty for a text of another form.
    static std::string getSocialPrefix(std::string_view externalId);
    static std::string getSocialId(std::string_view externalId);
    static bool hasRightSocialPrefix(std::string_view externalId);

    /// Equals `PlayerShort::verifiedServiceId` of the same person.
    std::string externalId() const;
    std::string firstNameFromName() const;

    std::string id;
    std::string name;
    std::string firstName;
    std::string photo;
};

} // namespace zovav
