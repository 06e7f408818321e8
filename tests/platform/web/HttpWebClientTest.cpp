/*
 * Runs the web client against a local server and checks what a request reports: text on success,
 * an error otherwise. A request may still be running when Get returns, so its result is read only
 * after waiting for done. Refused paths and the inline client are the exceptions, since both must
 * be done at once.
 */
#include "platform/web/HttpWebClient.h"
#include "tests/support/LocalWebServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using testing_support::LocalWebServer;

// Polls for at most 400 x 5 ms, about two seconds. It must return void because ASSERT_TRUE leaves
// the function with a plain return, and that return ends only this helper, not the calling test.
void Await(const platform::WebRequest& request) {
    for (int i = 0; i < 400 && !request.done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(request.done());
}

struct AnswerCase {
    const char* name;
    LocalWebServer::Reply reply;
    const char* error;
    const char* text;
};

class HttpAnswerTest : public testing::TestWithParam<AnswerCase> {};

// Text and error exclude each other in these cases: the body "oops" of the 500 reply is dropped,
// leaving only the status message.
TEST_P(HttpAnswerTest, OnlyAWholePlainAnswerIsText) {
    const AnswerCase& c = GetParam();
    LocalWebServer server;
    server.Serve("/files/a.txt", c.reply);
    // The last option is the size cap in bytes, which OverTheCap exceeds by one with its 65
    // characters.
    platform::HttpWebClient client(server.baseUrl(), {1, 0.2f, 64});
    auto request = client.Get("/files/a.txt");
    Await(*request);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpAnswerTest,
    testing::Values(AnswerCase{"Good", {200, "hello", 0}, "", "hello"},
                    AnswerCase{"RedirectNotFollowed", {302, "", 0}, "HTTP status 302", ""},
                    AnswerCase{"ServerError", {500, "oops", 0}, "HTTP status 500", ""},
                    AnswerCase{
                        "OverTheCap", {200, std::string(65, 'x'), 0}, "answer over 64 bytes", ""}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST(HttpWebClientTest, PathsAndAddressesFromOutsideAreChecked) {
    LocalWebServer server;
    platform::HttpWebClient client(server.baseUrl());
    // There is no wait here: a refused path must already be done, with an error, when Get returns.
    for (const char* path : {"relative", "/../etc/passwd", "/a b", "/a?x=1", ""}) {
        auto request = client.Get(path);
        EXPECT_TRUE(request->done()) << path;
        EXPECT_NE(request->error(), "") << path;
    }
    for (const char* base : {"http://127.0.0.1:8080", "http://example.org", "http://a-b.c:1/"})
        EXPECT_TRUE(platform::HttpWebClient::IsBaseAddress(base)) << base;
    // Ports 0 and 99999 fall outside 1 to 65535. A lone trailing slash is accepted above, but a
    // longer path is not.
    for (const char* base : {"", "127.0.0.1", "ftp://x", "http://", "http://h:0", "http://h:99999",
                             "http://h/path", "file:///etc", "http://user@h"})
        EXPECT_FALSE(platform::HttpWebClient::IsBaseAddress(base)) << base;
}

TEST(HttpWebClientTest, AnInlineClientHasTheAnswerWhenTheRequestReturns) {
    LocalWebServer server;
    server.Serve("/files/a.txt", {200, "hello", 0});
    platform::HttpWebClient client(server.baseUrl(), {}, platform::WebDelivery::Inline);
    auto request = client.Get("/files/a.txt");
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->text(), "hello");
}

}  // namespace
