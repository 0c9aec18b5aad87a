/*
 * Sends HTTP requests from one background thread that drives libcurl's multi interface. A caller's
 * send puts an Exchange in the worker's queue and gets back an HttpTransfer; the thread starts the
 * exchange, follows or refuses its redirects and puts the response into the transfer under its
 * mutex. The caller holds a shared pointer to the transfer and the exchange a weak one, so an
 * expired transfer is how the thread learns that nobody waits. The queue is shared under the
 * worker's mutex, while started exchanges belong to the thread until it ends.
 */
#include "platform/network/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <list>
#include <string_view>
#include <thread>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace zovav {

namespace {

constexpr long kMaxRedirects = 8;
constexpr std::size_t kMaxResponseBytes = std::size_t{32} * 1024 * 1024;
constexpr int kIdleWaitMs = 1000;

struct CurlDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

/// Empty when the address is not an absolute URL.
std::string partOf(const std::string& url, CURLUPart part, unsigned int flags = 0) {
    // Parsed with no flags, so a bare name such as example.com fails for want of a scheme and
    // gives an empty result.
    const std::unique_ptr<CURLU, CurlDeleter> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, flags) != CURLUE_OK) {
        return {};
    }
    std::string result = text;
    curl_free(text);
    return result;
}

/// The redirects that name a new address; a 301 or 302 after a POST asks for a GET, as browsers take it.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool keepsMethod(long status) {
    return status == 307 || status == 308;
}

/// Host names are the same in any case. An empty one, of no address at all, is like none.
bool isSameHost(std::string one, std::string other) {
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    std::ranges::transform(one, one.begin(), lower);
    std::ranges::transform(other, other.begin(), lower);
    return !one.empty() && one == other;
}

// True when some interface other than loopback is running with an IPv4 or IPv6 address. This says
// nothing about whether a server answers.
bool hasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // No way to tell: let the request find out.
    }
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

/// One request inside libcurl, which keeps pointers into it.
class Exchange {
public:
    Exchange(HttpRequest request, std::weak_ptr<HttpTransfer> transfer)
        : request_(std::move(request)), transfer_(std::move(transfer)) {}

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // An exchange that never left the queue has no multi_ yet and just frees its handle. A started
    // one must leave the multi handle before the easy handle is freed. The header lines are a
    // member, so they outlive this body and the handle that points to them.
    ~Exchange() {
        if (multi_) {
            curl_multi_remove_handle(multi_, handle_);
        }
        curl_easy_cleanup(handle_);
    }

    // Runs on the worker's thread. The exchange must stay at one address from now on, as libcurl
    // gives that address back to the callbacks as a raw pointer.
    void start(CURLM* multi) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_TIMEOUT, static_cast<long>(request_.timeoutSeconds));
        // One deadline spans all hops. With a timeout of 0 it is already past, so redirect heeds
        // it only when the timeout is above 0.
        deadline_ = Clock::now() + std::chrono::seconds(request_.timeoutSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Exchange::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Exchange::onHeader);
        set(CURLOPT_HEADERDATA, this);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
        set(CURLOPT_QUICK_EXIT, 1L); // Do not wait for a name look-up that hangs.
#endif
        if (isLoopback(partOf(request_.url, CURLUPART_HOST))) {
            set(CURLOPT_PROXY, "");
        }
        setSafetyRules();
        setContent();
        multi_ = multi;
        curl_multi_add_handle(multi_, handle_);
    }

    bool uses(const CURL* handle) const {
        return handle_ == handle;
    }
    bool isAbandoned() const {
        return transfer_.expired();
    }

    /// Sends the request on to where a redirect points, when that is allowed. False when the answer is final.
    bool redirect(CURLcode result) {
        long status = 0;
        const char* target = nullptr;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK || !isRedirect(status) ||
            curl_easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || target == nullptr) {
            return false;
        }
        // With a timeout of 10 seconds and a redirect that comes after 3, the next hop gets 7000
        // ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        // The eighth redirect is still followed and the ninth refused.
        if (++redirects_ > kMaxRedirects) {
            refusal_ = "Too many redirects";
        } else if (request_.timeoutSeconds > 0 && left.count() <= 0) {
            // With no time left the request must end here: libcurl reads a timeout of 0 ms as no
            // limit.
            refusal_ = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
        } else {
            // Each hop is judged against the address, method and headers of the first request,
            // since request_ stays as it was.
            refusal_ = HttpClient::redirectRefusal(request_, target);
        }
        if (!refusal_.empty()) {
            return false;
        }
        const std::string next = target; // Owned by the answer that is about to go.
        curl_multi_remove_handle(multi_, handle_);
        set(CURLOPT_URL, next.c_str());
        if (request_.timeoutSeconds > 0) {
            set(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        }
        if (!keepsMethod(status) && request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_HTTPGET, 1L);
        }
        // Drops the body and headers of the redirect itself, or its body would be joined to the
        // next answer's.
        response_ = {};
        curl_multi_add_handle(multi_, handle_);
        return true;
    }

    // A refusal or a libcurl failure throws away whatever had arrived and leaves status 0, which
    // counts as a network error. A complete answer keeps its body and headers even when it is an
    // HTTP error: a 404 gives status 404 and the error "HTTP 404".
    void finish(CURLcode result) {
        if (!refusal_.empty()) {
            response_ = {};
            response_.error = refusal_;
        } else if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
            response_.status = static_cast<int>(status);
            response_.error = response_.failed() ? "HTTP " + std::to_string(status) : "";
        } else {
            response_ = {};
            response_.error = curl_easy_strerror(result);
        }
        if (const auto transfer = transfer_.lock()) {
            transfer->finish(std::move(response_));
        }
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle_, option, value);
    }

    /// Redirects are followed by `redirect`, which judges each one; libcurl would pass on the caller's headers.
    void setSafetyRules() {
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, 0L);
#if CURL_AT_LEAST_VERSION(7, 85, 0)
        set(CURLOPT_PROTOCOLS_STR, "http,https");
#else
        set(CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
    }

    // libcurl copies neither the header list nor the POST body, so both live in the exchange for
    // as long as the handle uses them.
    void setContent() {
        // Without this a large body waits for a "100 Continue" that many servers never send.
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            std::string line = name;
            line += ": ";
            line += value;
            lines = curl_slist_append(lines, line.c_str());
        }
        headerLines_.reset(lines);
        set(CURLOPT_HTTPHEADER, lines);
        if (request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    // libcurl calls this for each piece that arrives. Returning less than the size makes it stop
    // with a write error, so an oversized body ends as a network error and is not passed on cut
    // short.
    static std::size_t onBody(char* data, std::size_t, std::size_t size, void* self) {
        std::string& body = static_cast<Exchange*>(self)->response_.body;
        if (body.size() + size > kMaxResponseBytes) {
            return 0;
        }
        body.append(data, size);
        return size;
    }

    // Called once per header line, line ending included. "Content-Type: text/html" has its colon
    // at 12 and its value at 14. With nothing but spaces after the colon the search finds no
    // start, and std::min turns that into an empty value.
    static std::size_t onHeader(char* data, std::size_t, std::size_t size, void* self) {
        HttpHeaders& headers = static_cast<Exchange*>(self)->response_.headers;
        std::string_view line(data, size);
        line = line.substr(0, line.find_first_of("\r\n"));
        if (line.starts_with("HTTP/")) {
            headers.clear(); // What came before belonged to a redirect.
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            const auto start = std::min(line.find_first_not_of(' ', colon + 1), line.size());
            headers.emplace_back(line.substr(0, colon), line.substr(start));
        }
        return size;
    }

    using Clock = std::chrono::steady_clock;

    HttpRequest request_;
    std::weak_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
    Clock::time_point deadline_;
    long redirects_ = 0;
    std::string refusal_;
    std::unique_ptr<curl_slist, CurlDeleter> headerLines_;
    CURL* handle_ = curl_easy_init();
    CURLM* multi_ = nullptr;
};

} // namespace

bool isLoopback(std::string_view host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool HttpTransfer::isDone() const {
    const std::lock_guard lock(mutex_);
    return response_.has_value();
}

// Throws std::bad_optional_access when no response has come yet. The optional stays filled, so
// isDone remains true afterwards, but a second call finds only a moved-from response.
HttpResponse HttpTransfer::takeResponse() {
    const std::lock_guard lock(mutex_);
    return std::move(response_.value());
}

void HttpTransfer::finish(HttpResponse response) {
    const std::lock_guard lock(mutex_);
    response_ = std::move(response);
}

// Owns libcurl's multi handle and the thread that runs it. A std::list lets an exchange pass from
// the queue to the running ones without changing its address, which libcurl holds.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread(&Worker::run, this);
    }

    // The wake-up ends a poll that could last a second. Once the thread is joined, run has cleared
    // the running exchanges and just the unstarted ones are left; both lists must be empty before
    // the multi handle goes.
    ~Worker() {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        queued_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void add(HttpRequest request, std::weak_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex_);
        queued_.emplace_back(std::move(request), std::move(transfer));
        ++activeCount_;
        // A wake-up that comes between two polls is kept and cuts the next one short.
        curl_multi_wakeup(multi_);
    }

    int activeCount() const { return activeCount_; }

private:
    // One round starts what is queued, lets libcurl move data, hands over finished answers and
    // drops abandoned requests, then sleeps until there is traffic, a wake-up or the time limit.
    void run() {
        while (!stopping_) {
            startQueued();
            int unfinished = 0;
            curl_multi_perform(multi_, &unfinished);
            finishDone();
            activeCount_ -= static_cast<int>(running_.remove_if([](const Exchange& one) { return one.isAbandoned(); }));
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
        running_.clear();
    }

    void startQueued() {
        const std::lock_guard lock(mutex_);
        for (Exchange& exchange : queued_) {
            exchange.start(multi_);
        }
        running_.splice(running_.end(), queued_);
    }

    void finishDone() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
            // The message goes with the handle once the handle leaves for a redirect.
            const CURLcode result = message->data.result;
            const auto done = std::ranges::find_if(running_, [&](auto& one) { return one.uses(message->easy_handle); });
            if (done->redirect(result)) {
                continue;
            }
            done->finish(result);
            running_.erase(done);
            // The transfer is done a moment before the count goes down, so activeCount may still
            // include it.
            --activeCount_;
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::list<Exchange> queued_;
    std::list<Exchange> running_; ///< Touched by the thread alone.
    std::atomic<int> activeCount_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

std::string HttpClient::redirectRefusal(const HttpRequest& request, const std::string& target) {
    const std::string scheme = partOf(target, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        return "Refused a redirect to an address that is not http or https";
    }
    // Anything but a bare GET may carry a token.
    const bool carriesSomething = request.method == HttpRequest::Method::Post || !request.headers.empty();
    const std::string from = partOf(request.url, CURLUPART_SCHEME);
    if (carriesSomething && from == "https" && scheme == "http") {
        return "Refused a redirect from https to http";
    }
    // Fills in the scheme's own port, so an https address without a port equals one with :443.
    const auto portOf = [](const std::string& url) { return partOf(url, CURLUPART_PORT, CURLU_DEFAULT_PORT); };
    // An upgrade changes the port as well, from 80 to 443 by default, so ports are not compared
    // for it.
    const bool upgrades = from == "http" && scheme == "https";
    const bool staysHome = isSameHost(partOf(request.url, CURLUPART_HOST), partOf(target, CURLUPART_HOST)) &&
                           (upgrades || (scheme == from && portOf(request.url) == portOf(target)));
    if (carriesSomething && !staysHome) {
        return "Refused a redirect to another host";
    }
    return {};
}

bool HttpClient::canReach(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    return !host.empty() && (isLoopback(host) || hasNetworkInterface());
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    // Left to itself, libcurl would guess a scheme for a bare name.
    const std::string scheme = partOf(request.url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        HttpResponse refusal;
        refusal.error = "Not an http or https address";
        transfer->finish(std::move(refusal));
        return transfer;
    }
    if (!worker_) {
        worker_ = std::make_unique<Worker>(); // An offline game never pays for the thread.
    }
    worker_->add(std::move(request), transfer);
    return transfer;
}

int HttpClient::activeCount() const {
    return worker_ ? worker_->activeCount() : 0;
}

} // namespace zovav
