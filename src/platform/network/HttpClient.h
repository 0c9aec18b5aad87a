#pragma once

#include "platform/network/Http.h"

#include <memory>
#include <mutex>
#include <optional>

namespace zovav {

/// A request on its way. Dropping it abandons the request.
class HttpTransfer {
public:
    bool isDone() const;

    /// Moves the response out of a transfer that is done.
    HttpResponse takeResponse();

    void finish(HttpResponse response);

private:
    mutable std::mutex mutex_;
    std::optional<HttpResponse> response_;
};

/// Runs HTTP and HTTPS requests on a thread of its own. Certificates and host names are always verified, no other
/// scheme is spoken, and a POST is never redirected from HTTPS to HTTP.
class HttpClient {
public:
    /// Whether a request to `url` has any chance: it names this machine, or a network interface is up.
    static bool canReach(const std::string& url);

    HttpClient();

    /// Abandons what is still on its way, without waiting for the network.
    ~HttpClient();

    std::shared_ptr<HttpTransfer> send(HttpRequest request);

    /// How many requests are on their way.
    int activeCount() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace zovav
