#pragma once

#include "backend/social/SocialAuthData.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"
#include "framework/loading/LoadingTask.h"

namespace zovav {

class GameScene;

/// Joins the device's profile with that of a social account, asking the player when the backend cannot decide.
/// A route is kept alive by the answers that it waits for.
class SocialEnsureProfilesMergedRoute : public std::enable_shared_from_this<SocialEnsureProfilesMergedRoute> {
public:
    struct Result {
        /// The device now belongs to another player record.
        bool isReloginRequired = false;
    };
    using Callback = GenericCallback<Result>;

    /// Answers exactly once. A failure or a closed pop-up leaves the merge to the next start.
    static void startRoute(const std::optional<SocialAuthData>& socialData, Callback callback);
    /// Settles an unfinished merge before the authentication.
    static LoadingTaskPtr getSocialEnsureProfileMergedLoadingTask();

    static bool isProfileMerged(const std::optional<SocialAuthData>& socialData);
    static void onSuccessAuth(const std::optional<SocialAuthData>& socialData);
    static void onLogIn() { setMergedProfileId(""); }
    static void onLogOut() { setMergedProfileId(""); }
    static std::string getMergedProfileId();
    static void setMergedProfileId(std::string id);

    SocialEnsureProfilesMergedRoute(SocialAuthData fbData, Callback callback);

private:
    using Reply = std::optional<MergeProfileResult>;

    /// Shows the busy overlay, and gives the callback that hides it and goes on with `next`.
    template <class Next>
    auto whileBusy(Next next);

    void check();
    void onChecked(const Reply& reply);
    void merge(const MergeProfileDiff& chosen);
    void onMerged(const Reply& reply);
    void refreshPlayer();
    void finish(bool isReloginRequired);

    SocialAuthData fbData_;
    Callback finalCallback_;
    Handle<GameScene> scene_;
};

} // namespace zovav
