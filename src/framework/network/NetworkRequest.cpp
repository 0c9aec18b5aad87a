/*
 * Runs HTTP transfers on one shared client and lets routines wait for them frame by frame. Posts
 * and picture downloads both go through perform, which settles the time-out, starts the transfer
 * and stores its response through a reference. What that reference points to must therefore
 * outlive the routine.
 */
#include "framework/network/NetworkRequest.h"

#include "framework/core/Singleton.h"
#include "platform/Settings.h"
#include "platform/network/HttpClient.h"

#include <algorithm>
#include <cmath>

namespace zovav {

namespace {

struct Network : Singleton<Network> {
    HttpClient client;
};

/// A time-out that is not above 0 asks for the longest allowed.
Routine perform(HttpRequest request, float timeout, std::optional<HttpResponse>& response) {
    const int limit = settings().number("network.timeoutLimit");
    // With a limit of 30, a time-out of 2.2 becomes 3 seconds, while 0, -1 and 45 all become 30.
    const bool isWithinLimit = timeout > 0 && timeout < static_cast<float>(limit);
    request.timeoutSeconds = isWithinLimit ? static_cast<int>(std::ceil(timeout)) : limit;
    const std::shared_ptr<HttpTransfer> transfer = Network::Instance().client.send(std::move(request));
    // Waits at least one frame, even for a transfer that is done at once.
    do {
        co_await nextFrame();
    } while (!transfer->isDone());
    response = transfer->takeResponse();
}

} // namespace

bool NetworkRequest::isReachable(const std::string& url) {
    return HttpClient::canReach(url);
}

Routine NetworkRequest::postRequest(std::string url, std::string postData, HttpHeaders headers, float timeout,
                                    JsonResource::Result<HttpResponse>& result) {
    // A Content-Type given by the caller is kept; the default is added only when there is none.
    if (std::ranges::count(headers, "Content-Type", &HttpHeaders::value_type::first) == 0) {
        headers.emplace_back("Content-Type", "text/json");
    }
    return perform({HttpRequest::Method::Post, std::move(url), std::move(headers), std::move(postData)}, timeout,
                   result.value);
}

Routine NetworkRequest::downloadTexture(std::string url, JsonResource::Result<std::string>& picture) {
    HttpRequest request;
    request.url = std::move(url);
    // Lives in this routine's frame, which stays in place while the download it waits for fills
    // it.
    std::optional<HttpResponse> response;
    Routine download = perform(std::move(request), 0, response);
    co_await std::move(download);
    if (response->failed()) {
        Log::info("{}", response->error);
    } else {
        picture.value = std::move(response->body);
    }
}

int NetworkRequest::activeCount() {
    const Network* network = Network::existing();
    return network ? network->client.activeCount() : 0;
}

} // namespace zovav
