#pragma once

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiAuth.h"
#include "backend/client/ApiOnline.h"
#include "backend/client/ApiUserId.h"
#include "framework/loading/LoadingTask.h"
#include "framework/storage/SecuredKeyValue.h"
#include "platform/Environment.h"
#include "sandbox/server/DevServer.h"
#include "support/AppTest.h"

namespace zovav {

/// The backend client without the rest of the game, and a development server for it to reach over real HTTP.
class BackendFixture : public AppTest {
protected:
    using Fault = DevServer::Fault;

    /// The kinds of action that the client and the server know. Add to them before the first start.
    PendingActionRegistry kinds;

    /// Started on first use.
    DevServer& server() {
        if (!server_) {
            server_.emplace(DevServer::Options{.kinds = kinds, .paths = paths});
        }
        return *server_;
    }

    /// What the server will answer. Add to it before its first use.
    ServerPaths paths = ServerPaths::standard();

    /// Ends the running game, if any, and starts it as a release build, which has no server.
    void startOffline() {
        environment().debugBuild = false;
        start();
    }

    void startOnline() {
        server().connectGame();
        start();
    }

    /// A start up to the point where the queue is loaded and there is no player yet.
    void loadSave() {
        restart();
        SecuredKeyValue::init(ApiUserId::getUserDeviceId());
        startRoutine(nullptr, queue().init(kinds));
        ASSERT_TRUE(runUntil([] { return queue().isLoaded(); }));
    }

    void run(const LoadingTaskPtr& task) {
        const auto done = std::make_shared<bool>(false);
        LoadingTaskExecutor::execute(task, nullptr, [done] { *done = true; });
        ASSERT_TRUE(runUntil([done] { return *done; }));
    }

    /// Sends the queue and waits for the answer, which is returned.
    bool sync() {
        const auto answer = std::make_shared<std::optional<bool>>();
        queue().updatePlayerFromBackend(Api::SHORT_TIMEOUT, successOnly([answer](bool success) { *answer = success; }));
        EXPECT_TRUE(runUntil([answer] { return answer->has_value(); }));
        return answer->value_or(false);
    }

    static Player& player() { return Api::Instance().currentPlayer(); }
    static ApiPendingActions& queue() { return ApiPendingActions::Instance(); }

private:
    void start() {
        loadSave();
        run(ApiAuth::Instance().getServerConnectionTasks());
    }

    std::optional<DevServer> server_;
};

} // namespace zovav
