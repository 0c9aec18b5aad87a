#pragma once

#include "platform/network/Http.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace zovav {

/// Whether a URL's host names this machine.
bool isLoopback(std::string_view host);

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
/// scheme is spoken, and redirects are followed only where `redirectRefusal` allows.
class HttpClient {
public:
    /// Whether a request to `url` has any chance: it names this machine, or a network interface is up.
    static bool canReach(const std::string& url);

    /// Why `request` may not be sent on to `target`, or empty when it may. Any address but http or https is refused.
    /// A request that carries a body or headers, which may hold a token, stays on its own host and port, or moves from
    /// HTTP to HTTPS on that host; it never goes from HTTPS to HTTP.
    static std::string redirectRefusal(const HttpRequest& request, const std::string& target);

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
