/*
 * Sends real requests through NetworkRequest to an httplib server that runs on a loopback port
 * inside the test process. The fixture registers a route for each behaviour, such as an echo, a
 * stall or a redirect, then starts listening and builds its URLs from the port it was given. The
 * post and download helpers hand a request routine to await, which runs until the routine is done,
 * and return what it left in the result. The redirect rule is also checked by itself, from a table
 * and without a connection.
 */
#include "framework/network/NetworkRequest.h"

#include "platform/network/HttpClient.h"
#include "support/AppTest.h"

#include <csignal>
#include <future>

#include <httplib.h>

namespace zovav {
namespace {

/// Runs a server on a free loopback port.
class Listening {
public:
    // The port is bound in the initialiser list, so it is known before the thread starts. The loop
    // at the end returns to the caller only when the server is running. The server is held by
    // reference and has to outlive this object.
    explicit Listening(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), server_(server) {
        // Writing to a socket that the client has already closed raises SIGPIPE, which would end
        // the whole test process by default.
        std::signal(SIGPIPE, SIG_IGN);
        server.set_keep_alive_max_count(1);
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // stop() makes listen_after_bind return. The jthread member joins after this body, and without
    // the stop that join would wait for ever.
    ~Listening() { server_.stop(); }

    const int port;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

class NetworkRequestTest : public AppTest {
protected:
    NetworkRequestTest() {
        server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++echoes;
            // Tells the caller which headers arrived, so a test can check them from the reply.
            response.set_header("X-Seen",
                                request.get_header_value("Content-Type") + " " + request.get_header_value("X-Game"));
            response.body = request.body;
        });
        server.Post("/stall", [this](const auto&, auto&) { released_.wait(); });
        server.Get("/picture", [](const auto&, httplib::Response& response) { response.body = "pixels"; });
        server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/picture"); });
        server.Get("/escape",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        server.Get("/loop", [](const auto&, httplib::Response& response) { response.set_redirect("/loop"); });
        server.Get("/far",
                   [this](const auto&, httplib::Response& response) { response.set_redirect(elsewhere + "/picture"); });
        // A 307 keeps the method and the body, so this POST arrives at /echo as a POST. The 303
        // below turns into a GET, the one method that /picture is registered for.
        server.Post("/again", [](const auto&, httplib::Response& response) { response.set_redirect("/echo", 307); });
        server.Post("/after", [](const auto&, httplib::Response& response) { response.set_redirect("/picture", 303); });
        server.Post("/away", [this](const auto&, httplib::Response& response) {
            response.set_redirect(elsewhere + "/echo", 307);
        });
        server.Post("/off", [](const auto&, httplib::Response& response) { response.set_redirect("ftp://x/", 308); });
        // Started after the routes are in place, so the server's threads never meet a table that
        // is still being filled.
        listening_.emplace(server);
        base = "http://127.0.0.1:" + std::to_string(listening_->port);
        // The same server under another name: a host of its own to the client.
        elsewhere = "http://localhost:" + std::to_string(listening_->port);
    }

    // Lets the stalled handlers return before the members are destroyed. Stopping the server waits
    // for its handlers, so without this the teardown would hang on /stall.
    ~NetworkRequestTest() override { release_.set_value(); }

    void await(Routine routine) {
        bool done = false;
        const Object owner;
        startRoutine(&owner, thenSet(std::move(routine), &done));
        ASSERT_TRUE(runUntil([&] { return done; }));
    }

    HttpResponse post(const std::string& url, const std::string& body = "{}", float timeout = 20) {
        JsonResource::Result<HttpResponse> result;
        await(NetworkRequest::postRequest(url, body, {{"X-Game", "zovav"}}, timeout, result));
        // value() throws when the routine left no response, which fails the test at this point.
        return result.value.value();
    }

    std::optional<std::string> download(const std::string& url) {
        JsonResource::Result<std::string> result;
        await(NetworkRequest::downloadTexture(url, result));
        return result.value;
    }

    httplib::Server server;
    std::string base;
    std::string elsewhere;
    // Counted on the server's threads and read on the test's, hence atomic.
    std::atomic<int> echoes = 0;

private:
    // Takes the routine by value, so that the coroutine's own frame keeps it alive while it is
    // awaited.
    static Routine thenSet(Routine routine, bool* done) {
        co_await std::move(routine);
        *done = true;
    }

    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    // Declared last and so destroyed first: the server has stopped before the future, the counter
    // and the strings that its handlers use go away.
    std::optional<Listening> listening_;
};

TEST_F(NetworkRequestTest, PostsJsonAndHandsBackWhateverCame) {
    const std::string body = "{\"token\":\"sécret\"}" + std::string(2'000'000, ' ');
    const HttpResponse echo = post(base + "/echo", body);
    EXPECT_FALSE(echo.failed());
    // Compared inside EXPECT_TRUE, so that a failure does not print two million characters.
    EXPECT_TRUE(echo.body == body);
    EXPECT_THAT(echo.headers, testing::Contains(testing::Pair("X-Seen", "text/json zovav")));

    EXPECT_TRUE(post(base + "/nothing").isHttpError());
    EXPECT_TRUE(post("http://127.0.0.1:1/").isNetworkError());
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("token")));
}

TEST_F(NetworkRequestTest, SpeaksOnlyHttpEvenAfterARedirect) {
    EXPECT_EQ(download(base + "/moved"), "pixels");
    for (const std::string& url : {base + "/escape", base + "/nothing", base.substr(7) + "/picture",
                                   std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_EQ(download(url), std::nullopt) << url;
    }
    EXPECT_TRUE(NetworkRequest::isReachable(base));
    EXPECT_FALSE(NetworkRequest::isReachable(""));
}

TEST_F(NetworkRequestTest, APostIsRedirectedOnlyOnItsOwnHost) {
    const HttpResponse again = post(base + "/again", "{\"token\":1}");
    EXPECT_EQ(again.body, "{\"token\":1}");
    EXPECT_THAT(again.headers, testing::Contains(testing::Pair("X-Seen", "text/json zovav")));
    EXPECT_EQ(post(base + "/after").body, "pixels") << "a 303 asks for a GET";

    for (const std::string path : {"/away", "/off"}) {
        const HttpResponse refused = post(base + path);
        EXPECT_TRUE(refused.isNetworkError()) << path;
        EXPECT_THAT(refused.error, testing::HasSubstr("Refused a redirect")) << path;
    }
    // Just the POST to /again came through to /echo; the one to /away was refused before it was
    // sent on.
    EXPECT_EQ(echoes, 1);
    EXPECT_EQ(download(base + "/loop"), std::nullopt);
    EXPECT_EQ(download(base + "/far"), "pixels") << "a bare GET carries nothing to lose";
}

TEST(HttpClientTest, ARedirectTakesNoTokenToAnotherHostNorOutOfHttps) {
    using Method = HttpRequest::Method;
    // An empty refusal means that the redirect is allowed. A GET with headers is held to the same
    // rule as a POST, while a bare GET may change host and even leave https. The host is compared
    // whole and without regard to case, and port 443 is the same as no port for https. A step from
    // http up to https on the same host may change the port.
    const struct {
        Method method;
        const char* url;
        bool hasHeaders;
        const char* target;
        const char* refusal;
    } cases[] = {
        {Method::Post, "https://api.example/a", false, "http://api.example/a", "from https to http"},
        {Method::Get, "https://api.example/a", true, "http://api.example/a", "from https to http"},
        {Method::Post, "https://api.example/a", false, "https://cdn.example/a", "another host"},
        {Method::Post, "https://api.example/a", false, "https://api.example:8443/a", "another host"},
        {Method::Get, "http://api.example/a", true, "http://api.example.evil/a", "another host"},
        {Method::Get, "http://pics.example/a", false, "ftp://pics.example/a", "not http or https"},
        {Method::Post, "https://api.example/a", false, "https://API.example:443/b", ""},
        {Method::Post, "http://api.example:8080/a", false, "https://api.example:8443/a", ""},
        {Method::Get, "https://pics.example/a", false, "http://cdn.example/b", ""},
    };
    for (const auto& [method, url, hasHeaders, target, refusal] : cases) {
        HttpRequest request{method, url};
        if (hasHeaders) {
            request.headers.emplace_back("X-Key", "secret");
        }
        const std::string verdict = HttpClient::redirectRefusal(request, target);
        // Checked apart, since every string contains the empty one and HasSubstr would accept any
        // verdict.
        if (*refusal == '\0') {
            EXPECT_EQ(verdict, "") << url << " to " << target;
        } else {
            EXPECT_THAT(verdict, testing::HasSubstr(refusal)) << url << " to " << target;
        }
    }
}

TEST_F(NetworkRequestTest, AStalledServerHoldsUpNeitherAFrameNorTheExit) {
    EXPECT_THAT(post(base + "/stall", "{}", 0.2f).error, testing::HasSubstr("Timeout"));

    // The limit of 120 seconds is far longer than the test, so it is the restart that ends this
    // request, and it must leave the result empty. The result is declared out here because the
    // routine writes to it by reference.
    JsonResource::Result<HttpResponse> never;
    startRoutine(nullptr, NetworkRequest::postRequest(base + "/stall", "{}", {}, 120, never));
    runFrames(3);
    EXPECT_EQ(NetworkRequest::activeCount(), 1);
    restart();
    EXPECT_FALSE(never.value);
}

TEST_F(NetworkRequestTest, RefusesASelfSignedCertificate) {
    const std::string key = tempDir() / "key.pem";
    const std::string certificate = tempDir() / "certificate.pem";
    const std::string command =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
                    "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
                    key, certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    // The handshake has to fail before anything is sent, so a request that gets as far as this
    // handler fails the test.
    secure.Post("/", [](const auto&, auto&) { ADD_FAILURE() << "The request was sent"; });
    const Listening listening(secure);

    const HttpResponse response = post("https://127.0.0.1:" + std::to_string(listening.port) + "/");
    EXPECT_TRUE(response.isNetworkError());
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

} // namespace
} // namespace zovav
