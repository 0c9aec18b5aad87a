#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/social/SocialAuthData.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

class LoadingTask;

/// The loading sequences around a login, and what outlives one: the social identity, and the listeners and steps
/// through which the folders above take part.
class ApiAuth : public Singleton<ApiAuth> {
public:
    using Task = std::shared_ptr<LoadingTask>;

    /// Each makes its task afresh for every login. One that is not set is left out.
    struct Steps {
        std::function<Task()> profileMergeCheck; ///< Before the authentication.
        std::function<Task()> friends;           ///< After it.
        std::function<Task()> resources;         ///< Beside the server connection.
        std::function<Task()> managers;          ///< Once the player is known.
    };
    Steps steps;
    /// Runs a task behind the loading screen, which lies above. While it is not set, a re-login loads nothing.
    std::function<void(const std::string& tag, Task task)> showLoading;

    /// The backend accepted an authentication with this social identity, if any.
    Signal<std::optional<SocialAuthData>> signalOnSuccessAuth;
    /// Parts of the authentication reply, raised when it has them. The first two come before the record is installed.
    Signal<JSONObject> signalOnPromo;
    Signal<JSONObject> signalOnPricelist;
    /// The schedule, with the server's clock of the record in the same reply; none when that record was unusable.
    Signal<JSONArray, std::optional<int64_t>> signalOnBackendEvents;
    /// The client has been dropped, and every manager that mirrors the player must go too.
    SignalVoid signalOnRelogin;

    /// The social identity that every authentication adds to the device's.
    static const std::optional<SocialAuthData>& getFbData() { return Instance().fbData_; }
    static void setFbData(std::optional<SocialAuthData> identity) { Instance().fbData_ = std::move(identity); }
    void makeSocialLoggedIn(SocialAuthData identity) { fbData_ = std::move(identity); }
    void makeSocialLoggedOut() { fbData_.reset(); }
    bool isSocialLoggedIn() const { return fbData_.has_value(); }

    /// Pings and logs in; falls back on the offline copy, so that there always is a player afterwards.
    Task getServerConnectionTasks() const;
    /// The server connection and the resources, then the managers, then `finalTask`.
    Task getLoadingTask(Task finalTask) const;

    /// Drops the client and the managers and loads them again behind the loading screen, after a switch of profile
    /// or a reset. The queue of actions stays.
    void reAuthenticateUsingData(Task finalTask);

private:
    std::optional<SocialAuthData> fbData_;
};

} // namespace zovav
