#include "platform/network/HttpClient.h"

#include <algorithm>
#include <atomic>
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
constexpr std::size_t kMaxResponseBytes = 32 * 1024 * 1024;
constexpr int kIdleWaitMs = 1000;

struct CurlDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

/// Empty when the address is not an absolute URL.
std::string partOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, CurlDeleter> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string result = text;
    curl_free(text);
    return result;
}

bool isLoopback(std::string_view host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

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

    ~Exchange() {
        if (multi_) {
            curl_multi_remove_handle(multi_, handle_);
        }
        curl_easy_cleanup(handle_);
    }

    void start(CURLM* multi) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_TIMEOUT, static_cast<long>(request_.timeoutSeconds));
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

    void finish(CURLcode result) {
        if (result == CURLE_OK) {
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

    void setSafetyRules() {
        const bool staysSecure =
            request_.method == HttpRequest::Method::Post && partOf(request_.url, CURLUPART_SCHEME) == "https";
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
#if CURL_AT_LEAST_VERSION(7, 85, 0)
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, staysSecure ? "https" : "http,https");
#else
        constexpr long kWeb = CURLPROTO_HTTP | CURLPROTO_HTTPS;
        set(CURLOPT_PROTOCOLS, kWeb);
        set(CURLOPT_REDIR_PROTOCOLS, staysSecure ? long{CURLPROTO_HTTPS} : kWeb);
#endif
    }

    void setContent() {
        // Without this a large body waits for a "100 Continue" that many servers never send.
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            lines = curl_slist_append(lines, (name + ": " + value).c_str());
        }
        headerLines_.reset(lines);
        set(CURLOPT_HTTPHEADER, lines);
        if (request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    static std::size_t onBody(char* data, std::size_t, std::size_t size, void* self) {
        std::string& body = static_cast<Exchange*>(self)->response_.body;
        if (body.size() + size > kMaxResponseBytes) {
            return 0;
        }
        body.append(data, size);
        return size;
    }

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

    HttpRequest request_;
    std::weak_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
    std::unique_ptr<curl_slist, CurlDeleter> headerLines_;
    CURL* handle_ = curl_easy_init();
    CURLM* multi_ = nullptr;
};

} // namespace

bool HttpTransfer::isDone() const {
    const std::lock_guard lock(mutex_);
    return response_.has_value();
}

HttpResponse HttpTransfer::takeResponse() {
    const std::lock_guard lock(mutex_);
    return std::move(response_.value());
}

void HttpTransfer::finish(HttpResponse response) {
    const std::lock_guard lock(mutex_);
    response_ = std::move(response);
}

class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread(&Worker::run, this);
    }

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
        curl_multi_wakeup(multi_);
    }

    int activeCount() const { return activeCount_; }

private:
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
            const auto done = std::ranges::find_if(running_, [&](auto& one) { return one.uses(message->easy_handle); });
            done->finish(message->data.result);
            running_.erase(done);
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
