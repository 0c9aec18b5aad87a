#include "sandbox/server/DevServer.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/ServerDispatch.h"

namespace zovav {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kAnyGamePath = "/g/tessarin(?:Debug)?(/.*)";
constexpr size_t kThreadsPerPort = 8;
/// The longest batch that the server takes, 30,000 actions, of the largest kind, a prize of about 180 bytes.
constexpr size_t kLargestBody = size_t{6} << 20;
/// A parsed value costs a hundred times its text when it is as short as "{}", so the text is also refused when it
/// holds more marks ("{", "[", "," and ":") than the longest batch of prizes, at about 40 marks each.
constexpr size_t kMostMarks = 1'200'000;

/// One port, served until it is destroyed.
class Listener {
public:
    Listener(int wantedPort, httplib::Server::HandlerWithContentReader handler, httplib::Server::Handler fileHandler) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(kThreadsPerPort); };
        // The library's default would let a second server share the port, and with it half of the requests.
        server_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // An idle connection would hold a thread, and the shutdown, for seconds.
        server_.set_keep_alive_max_count(1);
        // A body with a length is refused unread; a chunked one is stopped by `readBody`.
        server_.set_payload_max_length(kLargestBody);
        server_.Post(kAnyGamePath, std::move(handler));
        server_.Get("/files/(.+)", std::move(fileHandler));

        if (wantedPort == 0) {
            port_ = server_.bind_to_any_port(kLoopback);
        } else if (server_.bind_to_port(kLoopback, wantedPort)) {
            port_ = wantedPort;
        }
        if (port_ <= 0) {
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kLoopback, wantedPort));
        }
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // A stop that came before the loop had started would be missed.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Listener() { server_.stop(); }

    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

/// The body, or nothing when it could not be read or would be longer than `kLargestBody`.
std::optional<std::string> readBody(const httplib::ContentReader& reader, httplib::Response& response) {
    std::string body;
    bool isTooLarge = false;
    const bool isRead = reader([&](const char* data, size_t length) {
        isTooLarge = length > kLargestBody - body.size();
        if (!isTooLarge) {
            body.append(data, length);
        }
        return !isTooLarge;
    });
    if (isTooLarge) {
        response.status = 413;
    }
    return isRead ? std::optional(std::move(body)) : std::nullopt;
}

/// Each parsed value but the first follows one of these marks, so their number bounds the size of the tree.
bool fitsTheBudget(std::string_view text) {
    size_t marks = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : text) {
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = character == '\\';
            inString = character != '"';
        } else if (character == '"') {
            inString = true;
        } else if (std::string_view("{[,:").find(character) != std::string_view::npos && ++marks > kMostMarks) {
            return false;
        }
    }
    return true;
}

template <class T>
std::optional<T> takeFirst(std::deque<T>& waiting) {
    if (waiting.empty()) {
        return std::nullopt;
    }
    T first = std::move(waiting.front());
    waiting.pop_front();
    return first;
}

} // namespace

class DevServer::Implementation {
public:
    explicit Implementation(Options chosen) : options(std::move(chosen)), store(options.database) {
        Accounts::keepAppliedActionsByForm(store);
        for (const int port : options.ports) {
            listeners.emplace_back(port, std::bind_front(&Implementation::serve, this),
                                   std::bind_front(&Implementation::serveFile, this));
        }
    }

    ~Implementation() {
        const std::lock_guard lock(mutex);
        closing = true;
        resumed.notify_all();
    }

    void serve(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        const std::optional<std::string> text = readBody(reader, response);
        if (!text) {
            return; // Its status says why: 413 for a body too long, 400 for one cut short.
        }
        if (!fitsTheBudget(*text)) {
            response.status = 413;
            return;
        }
        const std::string path = request.matches[1];
        // Parsed under the lock, so that the threads do not build several large trees at once.
        std::unique_lock lock(mutex);
        const JSONObject body(*text);
        if (options.keepRequests) {
            const size_t query = request.target.find('?');
            requests.push_back({path, query == std::string::npos ? "" : request.target.substr(query),
                                request.get_header_value("Content-Type"), body.clone()});
        }

        std::optional<Fault> fault = takeFirst(faults[path]);
        if (!fault && saboteur) {
            fault = saboteur(path);
        }
        std::optional<JSONObject> reply;
        if (!fault || fault->afterHandling || fault->kind == Fault::Kind::Rewrite || fault->kind == Fault::Kind::Hold) {
            reply = dispatchRequest(options.paths, options.kinds, store, path, body);
        }
        if (fault) {
            spoil(*fault, reply.value_or(JSONObject()), response, lock);
        } else if (reply) {
            if (const auto edit = takeFirst(edits[path])) {
                (*edit)(*reply);
            }
            response.set_content(reply->ToString(), "application/json");
        } else {
            response.status = 404;
        }
    }

    void serveFile(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        if (options.keepRequests) {
            requests.push_back({request.path});
        }
        if (const auto file = files.find(request.matches[1]); file != files.end()) {
            response.set_content(file->second, "application/octet-stream");
        } else {
            response.status = 404;
        }
    }

    void spoil(const Fault& fault, const JSONObject& reply, httplib::Response& response,
               std::unique_lock<std::mutex>& lock) {
        switch (fault.kind) {
            case Fault::Kind::Refuse: response.set_content(refusalReply().ToString(), "application/json"); break;
            case Fault::Kind::HttpError: response.status = 500; break;
            case Fault::Kind::Stall:
            case Fault::Kind::Hold:
                ++stalled;
                resumed.wait(lock, [this, seen = resumeCount] { return closing || resumeCount != seen; });
                if (fault.kind == Fault::Kind::Hold && !closing) {
                    response.set_content(reply.ToString(), "application/json");
                } else {
                    response.status = 504;
                }
                break;
            case Fault::Kind::Nonsense: response.set_content(fault.body, "application/json"); break;
            case Fault::Kind::Rewrite: response.set_content(fault.rewrite(reply), "application/json"); break;
        }
    }

    const Options options;

    /// Guards all that follows but the listeners.
    std::mutex mutex;
    ServerStore store;
    std::vector<Request> requests;
    std::map<std::string, std::string> files;
    std::map<std::string, std::deque<Fault>> faults;
    std::map<std::string, std::deque<std::function<void(JSONObject&)>>> edits;
    Saboteur saboteur;
    std::condition_variable resumed;
    int resumeCount = 0;
    int stalled = 0;
    bool closing = false;

    /// Last, so that their threads end before the rest goes.
    std::list<Listener> listeners;
};

DevServer::DevServer(Options options) : implementation_(std::make_unique<Implementation>(std::move(options))) {}

DevServer::~DevServer() = default;

int DevServer::port() const {
    return implementation_->listeners.front().port();
}

void DevServer::connectGame() const {
    environment().debugBuild = true;
    settings().set("debug.host", kLoopback);
    for (const char* name : {"debug.apiPort", "debug.pushPort", "debug.levelAnalyticsPort"}) {
        settings().set(name, std::to_string(port()));
    }
}

std::string DevServer::serveFile(const std::string& name, std::string bytes) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->files[name] = std::move(bytes);
    return fmt::format("http://{}:{}/files/{}", kLoopback, port(), name);
}

void DevServer::failNext(const std::string& path, Fault fault) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->faults[path].push_back(std::move(fault));
}

void DevServer::setSaboteur(Saboteur saboteur) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->saboteur = std::move(saboteur);
}

void DevServer::editNextReply(const std::string& path, std::function<void(JSONObject&)> edit) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->edits[path].push_back(std::move(edit));
}

int DevServer::stalledCount() const {
    const std::lock_guard lock(implementation_->mutex);
    return implementation_->stalled;
}

void DevServer::resume() {
    const std::lock_guard lock(implementation_->mutex);
    ++implementation_->resumeCount;
    implementation_->stalled = 0;
    implementation_->resumed.notify_all();
}

std::vector<DevServer::Request> DevServer::received(const std::string& path) const {
    const std::lock_guard lock(implementation_->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(implementation_->requests, std::back_inserter(found),
                         [&](const Request& request) { return path.empty() || request.path == path; });
    return found;
}

void DevServer::withStore(const std::function<void(ServerStore&)>& use) {
    const std::lock_guard lock(implementation_->mutex);
    use(implementation_->store);
}

Player DevServer::player(const std::string& playerId) {
    const std::lock_guard lock(implementation_->mutex);
    return implementation_->store.player(playerId).value();
}

} // namespace zovav
