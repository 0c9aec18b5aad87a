/*
 * Splits and builds "prefix:id" identities and takes the first word of a name, with one rule for
 * when a separator counts.
 */
#include "backend/social/SocialFriend.h"

namespace zovav {
namespace {

// A separator at index 0 counts as none: ":12" gives two empty halves, "fb:12" gives "fb" and
// "12", and "fb:" gives "fb" and an empty id.
bool splitsInTwo(size_t separator) {
    return separator != std::string_view::npos && separator > 0;
}

} // namespace

std::string SocialFriend::getSocialPrefix(std::string_view externalId) {
    const size_t colon = externalId.find(':');
    return splitsInTwo(colon) ? std::string(externalId.substr(0, colon)) : "";
}

std::string SocialFriend::getSocialId(std::string_view externalId) {
    const size_t colon = externalId.find(':');
    return splitsInTwo(colon) ? std::string(externalId.substr(colon + 1)) : "";
}

bool SocialFriend::hasRightSocialPrefix(std::string_view externalId) {
    return getSocialPrefix(externalId) == socialIdPrefix;
}

std::string SocialFriend::externalId() const {
    return std::string(socialIdPrefix) + ":" + id;
}

std::string SocialFriend::firstNameFromName() const {
    const size_t space = name.find(' ');
    return splitsInTwo(space) ? name.substr(0, space) : name;
}

} // namespace zovav
