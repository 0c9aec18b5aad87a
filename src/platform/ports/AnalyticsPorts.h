#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace zovav {

/// The attribution plug-in. This base is the absent one.
class AttributionPort {
public:
    using Values = std::map<std::string, std::string>;

    /// One of the two texts is empty.
    using LinkCallback = std::function<void(const std::string& link, const std::string& error)>;

    virtual ~AttributionPort() = default;

    virtual bool isPresent() const { return false; }
    virtual void start(const std::string& /*devKey*/, const std::string& /*appId*/, bool /*isDebug*/) {}
    virtual void sendEvent(const std::string& /*name*/, const Values&) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
    virtual void generateUserInviteLink(const Values&, LinkCallback done) { done("", ""); }
    virtual void attributeAndOpenStore(const std::string& /*package*/, const std::string& /*campaign*/,
                                       // NOLINTNEXTLINE(performance-unnecessary-value-param): overriders keep it
                                       std::function<void()> opened) {
        opened();
    }
};

/// The analytics service that comes with a phone's engine. This base is the absent one.
class EngineAnalyticsPort {
public:
    using Parameters = std::map<std::string, std::variant<std::int32_t, std::string>>;

    virtual ~EngineAnalyticsPort() = default;

    virtual void setUserId(const std::string& /*userId*/) {}
    virtual void customEvent(const std::string& /*name*/, const Parameters&) {}
};

} // namespace zovav
