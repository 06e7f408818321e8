/*
 * Runs the redirect check against a small local web server and looks at what is left of the play
 * controls. The scene asks for a config file through a client that keeps its request; the test
 * waits for that request in real time, then steps the scene so that the component can act on the
 * answer.
 */
#include "platform/web/HttpWebClient.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using testing_support::LocalWebServer;

// The panel starts active, so in the rows without a redirect the check has to hide it itself.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "JumpButton"},
    {"name": "Move_Turn_Joystick", "active": false},
    {"name": "RedirectPanel", "active": true}
  ]},
  {"name": "Check", "components": [{"type": "RedirectCheck", "RedirectPanel": "Canvas/RedirectPanel"}]}
]})";

// A web client that keeps its last request, so the test can wait for the answer.
class KeepingClient : public platform::WebClient {
public:
    KeepingClient(std::string base, platform::WebLimits limits) : inner_(std::move(base), limits) {}
    std::shared_ptr<platform::WebRequest> Get(std::string_view path) override {
        last = inner_.Get(path);
        return last;
    }
    // Null until the first Get, and replaced by each later one.
    std::shared_ptr<platform::WebRequest> last;

private:
    platform::HttpWebClient inner_;
};

// With online false the client is not given the server's address, so the reply is never fetched.
struct RedirectCase {
    const char* name;
    LocalWebServer::Reply reply;
    bool online;
    bool stopsPlay;
};

class RedirectCheckTest : public testing::TestWithParam<RedirectCase> {};

TEST_P(RedirectCheckTest, StopsPlayOnlyOnARedirectAnswer) {
    const RedirectCase& c = GetParam();
    LocalWebServer server;
    server.Serve("/apps/tulbrek/config.txt", c.reply);
    // Kept tight so that two rows overrun them: TooSlow answers after 0.5 against 0.2, and
    // OverTheCap sends over 4096 bytes against 1024.
    platform::WebLimits limits{1, 0.2f, 1024};
    auto client = std::make_shared<KeepingClient>(c.online ? server.baseUrl() : "", limits);

    testing_support::SceneHarness harness(kScene);
    // The client has to be in place before the first step, in which the check sends its request.
    harness.runtime().services().Set<platform::WebClient>(client);
    harness.Step();
    ASSERT_NE(client->last, nullptr);
    // The request runs on the real clock, not on harness steps, so the loop sleeps. It gives up
    // after 400 * 5 ms = 2 s.
    for (int i = 0; i < 400 && !client->last->done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(client->last->done());
    harness.Step(2);

    engine::Scene& scene = harness.scene();
    // The joystick is hidden (as behind a first visit's tutorial) and must go all the same.
    EXPECT_EQ(scene.FindByPath("Canvas/JumpButton") == nullptr, c.stopsPlay);
    EXPECT_EQ(scene.FindByPath("Canvas/Move_Turn_Joystick") == nullptr, c.stopsPlay);
    EXPECT_EQ(harness.Object("Canvas/RedirectPanel").activeSelf(), c.stopsPlay);
}

// Only a 200 answer that arrives whole and in time can stop play. The 404 row carries
// redirect=true as well and must change nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, RedirectCheckTest,
    testing::Values(
        RedirectCase{"Redirect", {200, "redirect=true\n", 0}, true, true},
        RedirectCase{"NoRedirect", {200, "redirect=false", 0}, true, false},
        RedirectCase{"Empty", {200, "", 0}, true, false},
        RedirectCase{"Missing", {404, "redirect=true", 0}, true, false},
        RedirectCase{"TooSlow", {200, "redirect=true", 0.5f}, true, false},
        RedirectCase{"OverTheCap", {200, std::string(4096, 'x') + "redirect=true", 0}, true, false},
        RedirectCase{"Offline", {200, "redirect=true", 0}, false, false}),
    [](const testing::TestParamInfo<RedirectCase>& info) { return info.param.name; });

}  // namespace
