#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zovav {

/// The social network's SDK. This base is the absent one.
class SocialPort {
public:
    struct AccessToken {
        std::string token;
        std::string userId;
    };

    struct Result {
        std::string error; ///< Empty on success.
        bool cancelled = false;
        std::string json;
    };
    using ResultCallback = std::function<void(const Result&)>;

    enum class GraphMethod { Get, Post, Delete };
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    struct AppRequest {
        std::string message;
        std::vector<std::string> recipients;
        std::optional<std::string> data;
        bool isTurn = false;
    };

    using EventParameters = std::map<std::string, std::variant<std::int32_t, std::int64_t, std::string>>;

    virtual ~SocialPort() = default;

    virtual bool isPresent() const { return false; }

    // The ports that the game runs on keep the callbacks they are given.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void initialize(std::function<void()> done) { done(); }
    virtual bool isInitialized() const { return false; }
    virtual void activateApp() {}
    virtual void setAutoLogAppEvents(bool /*enabled*/) {}
    virtual void setAdvertiserIdCollection(bool /*enabled*/) {}

    /// Nothing while logged out.
    virtual std::optional<AccessToken> accessToken() const { return std::nullopt; }
    virtual void logIn(const std::vector<std::string>& /*permissions*/, ResultCallback done) { done(unavailable()); }
    virtual void logOut() {}

    virtual void graph(GraphMethod, const std::string& /*path*/, const FormFields&, ResultCallback done) {
        done(unavailable());
    }
    virtual void appRequest(const AppRequest&, ResultCallback done) { done(unavailable()); }
    // NOLINTEND(performance-unnecessary-value-param)

    virtual void logAppEvent(const std::string& /*name*/, std::optional<float> /*valueToSum*/, const EventParameters&) {
    }
    virtual void logPurchase(float /*amount*/, const std::string& /*currency*/, const EventParameters&) {}

private:
    static Result unavailable() { return {"The social network is unavailable", false, ""}; }
};

} // namespace zovav
