#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zovav {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to send. Bodies carry tokens: never log one.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    int timeoutSeconds = 0; ///< 0 waits for as long as it takes.
};

/// A finished request, successful or not.
struct HttpResponse {
    int status = 0;    ///< 0 when no complete answer came.
    std::string error; ///< Empty on success; safe to log.
    HttpHeaders headers;
    std::string body;

    bool isNetworkError() const { return status == 0; }
    bool isHttpError() const { return status >= 400; }
    bool failed() const { return isNetworkError() || isHttpError(); }
};

} // namespace zovav
