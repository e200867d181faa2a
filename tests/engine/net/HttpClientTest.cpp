/*
 * Exercises HttpClient against local TLS servers with certificates issued on the spot. A request
 * is posted from the test's thread, the exchange happens elsewhere, and the answer comes back
 * through the main-thread queue, which the fixture pumps in small steps like frames. The tests
 * cover the bytes sent, order, certificate checks, time-outs, the judging of statuses, and what
 * becomes of requests and callbacks when the client or the receiving screen goes away.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "HttpsServer.h"
#include "TestCertificates.h"
#include "engine/base/EventLog.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpSettings;

namespace {

class HttpClientTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, not as listed here: the directory,
  // then the authority that writes into it, then the key pair it issues.
  HttpClientTest() : authority_(dir_.path(), "trusted"), server_(authority_.issue("loopback", "IP:127.0.0.1")) {}

  // One value serves as both connect and total limit. The default of 20000 ms is about as long as
  // runFramesUntil waits.
  HttpSettings trusting(long timeoutMs = 20000) const {
    HttpSettings settings;
    settings.caBundle = authority_.bundle();
    settings.connectTimeoutMs = timeoutMs;
    settings.totalTimeoutMs = timeoutMs;
    return settings;
  }

  // Runs frames (the main queue) until `done` holds or about 20 s have passed; the number run.
  int runFramesUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The condition is tested before each frame, so the result is 0 if it already holds. Running
    // out of rounds is not reported as a failure, so callers check for the response themselves.
    for (; frames < 2000 && !done(); ++frames) {
      queue_.runPending();
      std::this_thread::sleep_for(10ms);
    }
    return frames;
  }

  // Posts one request and runs frames until its response is back.
  std::optional<HttpResponse> postAndWait(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> response;
    // Replaces a callback the caller may have set, which is why the tests leave that field empty.
    request.onDone = [&response](const HttpResponse& r) { response = r; };
    client.post(std::move(request));
    runFramesUntil([&] { return response.has_value(); });
    return response;
  }

  tls_test::TempDir dir_;
  tls_test::TestAuthority authority_;
  tls_test::KeyPair server_;
  // The log and the queue belong to the fixture, so they outlive a client created inside a test.
  engine::EventLog events_;
  engine::MainThreadQueue queue_;
};

std::string randomBytes(size_t size) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(42);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

TEST_F(HttpClientTest, BodyArrivesByteForByteAndTheResponseComesBackOnTheMainThread) {
  // Bodies that would break if handled as C strings or split at blank lines. The third has its
  // length, 29, spelled out because the literal would otherwise end at the zero byte after three
  // characters; the last is 307200 random bytes.
  const std::vector<std::string> bodies = {
      "packge=com.vantrel.tintaroo&comment=%E4%BD%A0%E5%A5%BD%26%3D%25%0A&userid=123456",
      "",
      std::string("nul\0inside\r\n\r\nand blank lines", 29),
      randomBytes(300 * 1024),
  };
  tls_test::HttpsServer server(server_.certFile, server_.keyFile, "answer body");
  HttpClient client(trusting(), events_, queue_);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE("body " + std::to_string(i));
    std::thread::id ranOn;
    std::optional<HttpResponse> response;
    client.post({server.url("/app/addComment.php"), bodies[i], {}, [&](const HttpResponse& r) {
                   // Noted inside the callback, to be compared with the test's own thread further
                   // down.
                   ranOn = std::this_thread::get_id();
                   response = r;
                 }});
    runFramesUntil([&] { return response.has_value(); });
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->succeeded()) << response->error;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "answer body");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // The server keeps all requests of the loop, so after body i there are i + 1 and the newest is
    // last.
    ASSERT_EQ(server.received().size(), i + 1);
    const tls_test::ReceivedRequest got = server.received().back();
    EXPECT_EQ(got.requestLine, "POST /app/addComment.php HTTP/1.1");
    EXPECT_EQ(got.body, bodies[i]);
    EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
  }
}

// libcurl is not part of a start: it is loaded with the first request that goes out.
TEST_F(HttpClientTest, LibcurlIsLoadedByTheFirstRequestOnly) {
  // RTLD_NOLOAD loads nothing and returns a handle only if the library is already in the process.
  // In that case an earlier test has used it and this one can prove nothing.
  if (dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD)) GTEST_SKIP() << "an earlier test in this process sent a request";
  tls_test::HttpsServer server(server_.certFile, server_.keyFile, "answer body");
  HttpClient client(trusting(), events_, queue_);
  // Constructing the client must not load the library yet.
  EXPECT_EQ(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
  const std::optional<HttpResponse> response = postAndWait(client, {server.url("/app/addComment.php"), "a=1", {}, {}});
  ASSERT_TRUE(response.has_value());
  EXPECT_TRUE(response->succeeded()) << response->error;
  EXPECT_NE(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(HttpClientTest, ExtraHeadersAreSentAndMayReplaceTheContentType) {
  tls_test::HttpsServer server(server_.certFile, server_.keyFile);
  HttpClient client(trusting(), events_, queue_);
  auto response =
      postAndWait(client, {server.url("/h"), "{}", {"X-Tintaroo: yes", "Content-Type: application/json"}, {}});
  ASSERT_TRUE(response && response->succeeded());
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].header("X-Tintaroo"), "yes");
  // The default form type, checked in the first test, gives way to the one given by the caller.
  EXPECT_EQ(server.received()[0].header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, RequestsAreSentAndAnsweredInTheOrderTheyWerePosted) {
  tls_test::HttpsServer server(server_.certFile, server_.keyFile);
  HttpClient client(trusting(), events_, queue_);
  std::vector<int> answered;
  // All five are posted before the first frame runs, so they pile up in the client. The index is
  // captured by value, since the loop variable is gone when the callbacks run.
  for (int i = 0; i < 5; ++i) {
    client.post({server.url("/n"), "n=" + std::to_string(i), {}, [&answered, i](const HttpResponse&) {
                   answered.push_back(i);
                 }});
  }
  runFramesUntil([&] { return answered.size() == 5; });
  EXPECT_EQ(answered, (std::vector<int>{0, 1, 2, 3, 4}));
  std::vector<std::string> bodies;
  for (const auto& request : server.received()) bodies.push_back(request.body);
  EXPECT_EQ(bodies, (std::vector<std::string>{"n=0", "n=1", "n=2", "n=3", "n=4"}));
}

TEST_F(HttpClientTest, EachPostIsAnEventLineAtOnce) {
  HttpClient client(trusting(), events_, queue_);
  // No frame is run and nothing is waited for, so the line must be written by post() itself. Names
  // under .invalid never resolve, so no real server is reached.
  client.post({"https://web.invalid/app/delAccount.php", "packge=com.vantrel.tintaroo&userid=7", {}, {}});
  EXPECT_EQ(events_.takeNew(),
            (std::vector<std::string>{
                "http POST https://web.invalid/app/delAccount.php packge=com.vantrel.tintaroo&userid=7"}));
}

// A server certificate the client must refuse. The first flag picks the issuing authority, the
// second makes the client use its default bundle in place of the test authority's.
struct RefusedCase {
  const char* name;
  const char* altName;
  bool signedByTrustedAuthority;
  bool useSystemBundle;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class HttpClientRefusalTest : public HttpClientTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(HttpClientRefusalTest, ServerThatCannotBeVerifiedGetsNoRequest) {
  const RefusedCase& c = GetParam();
  // An authority whose certificate is not in the bundle the client is given.
  tls_test::TestAuthority stranger(dir_.path(), "stranger");
  tls_test::KeyPair pair =
      c.signedByTrustedAuthority ? authority_.issue(c.name, c.altName) : stranger.issue(c.name, c.altName);
  tls_test::HttpsServer server(pair.certFile, pair.keyFile);
  HttpSettings settings = trusting();
  if (c.useSystemBundle) settings.caBundle.clear();
  HttpClient client(settings, events_, queue_);
  auto response = postAndWait(client, {server.url("/app/addComment.php"), "secret=1", {}, {}});
  ASSERT_TRUE(response.has_value());
  EXPECT_FALSE(response->succeeded());
  // The connection fails during the TLS handshake, before any HTTP status could arrive.
  EXPECT_EQ(response->status, 0);
  EXPECT_TRUE(server.received().empty());
  // The server counts the broken connection on its own side, possibly after the client has
  // reported its error, so this waits up to 5 s for the count.
  for (int i = 0; i < 500 && server.abandonedConnections() == 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(server.abandonedConnections(), 1) << "the client reached the server and refused it";
}

INSTANTIATE_TEST_SUITE_P(Certificates, HttpClientRefusalTest,
                         testing::Values(RefusedCase{"OtherHost", "DNS:other.example", true, false},
                                         RefusedCase{"OtherAddress", "IP:127.0.0.2", true, false},
                                         RefusedCase{"UnknownAuthority", "IP:127.0.0.1", false, false},
                                         RefusedCase{"NotInSystemBundle", "IP:127.0.0.1", true, true}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOutWhileFramesKeepRunning) {
  tls_test::SilentServer silent;
  HttpClient client(trusting(1000), events_, queue_);
  std::optional<HttpResponse> response;
  client.post({silent.url("/app/addComment.php"), "a=1", {}, [&](const HttpResponse& r) { response = r; }});
  queue_.runPending();
  EXPECT_FALSE(response.has_value()) << "post() must return before the exchange ends";
  int frames = runFramesUntil([&] { return response.has_value(); });
  ASSERT_TRUE(response.has_value());
  EXPECT_TRUE(response->timedOut) << response->error;
  EXPECT_FALSE(response->succeeded());
  // More than one frame passed before the 1000 ms limit struck, so the waiting did not block the
  // main thread.
  EXPECT_GT(frames, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsARequestThatWouldWaitLongAndDropsItsCallback) {
  tls_test::SilentServer silent;
  bool called = false;
  // The limit of 120 s is far above the 30 s allowed below, so a destructor that waited for it
  // would fail the test.
  auto client = std::make_unique<HttpClient>(trusting(120000), events_, queue_);
  client->post({silent.url("/slow"), "a=1", {}, [&](const HttpResponse&) { called = true; }});
  client->post({silent.url("/queued"), "b=2", {}, [&](const HttpResponse&) { called = true; }});
  // Gives the first request time to get under way, so the end meets one request in progress and
  // one behind it.
  std::this_thread::sleep_for(200ms);
  auto start = std::chrono::steady_clock::now();
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "shut-down waited for the time-out";
  // Would run any callback that was still handed to the queue; none may be there.
  queue_.runPending();
  EXPECT_FALSE(called);
}

// A receiver that can die before its answer comes. It counts into an int owned by the test, so the
// count can be read after the object is gone.
class Screen : public engine::Ref {
 public:
  explicit Screen(int& handled) : handled_(handled) {}
  void onHttpRequestCompleted(const HttpResponse&) { ++handled_; }

 private:
  int& handled_;
};

TEST_F(HttpClientTest, ResponseForAScreenThatIsGoneIsDroppedAndALiveScreenGetsIt) {
  tls_test::HttpsServer server(server_.certFile, server_.keyFile);
  HttpClient client(trusting(), events_, queue_);
  int goneHandled = 0;
  int liveHandled = 0;
  auto gone = engine::makeRef<Screen>(goneHandled);
  auto live = engine::makeRef<Screen>(liveHandled);
  client.post({server.url("/a"), "x=1", {}, HttpClient::bindTo(gone.get(), &Screen::onHttpRequestCompleted)});
  client.post({server.url("/b"), "x=2", {}, HttpClient::bindTo(live.get(), &Screen::onHttpRequestCompleted)});
  // Drops the last reference before any frame has run, so the first answer finds no screen when it
  // is delivered.
  gone.reset();
  // Answers come in the order of posting. Once the live screen has been called, the answer for the
  // gone one has already been dealt with, so its count of 0 is final.
  runFramesUntil([&] { return liveHandled > 0; });
  EXPECT_EQ(liveHandled, 1);
  EXPECT_EQ(goneHandled, 0);
  // Losing the screen drops the callback and not the request: both were sent.
  EXPECT_EQ(server.received().size(), 2u);
}

}  // namespace

namespace {

// An answer for the server to give and the verdict expected for it. Header text goes out as
// written, so each header line carries its own line ending.
struct JudgedCase {
  const char* name;
  const char* status;
  const char* headers;
  bool succeeded;
};

void PrintTo(const JudgedCase& c, std::ostream* out) {
  *out << c.name;
}

class HttpClientJudgementTest : public HttpClientTest, public testing::WithParamInterface<JudgedCase> {};

TEST_P(HttpClientJudgementTest, OnlyATwoHundredStatusIsASuccessAndARedirectIsNotFollowed) {
  const JudgedCase& c = GetParam();
  tls_test::HttpsServer server(server_.certFile, server_.keyFile, "answer", c.status, c.headers);
  HttpClient client(trusting(), events_, queue_);
  auto response = postAndWait(client, {server.url("/app/addComment.php"), "comment=a", {}, {}});
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->succeeded(), c.succeeded) << response->status << " " << response->error;
  // A client that followed a redirect or tried again after an error could send the body a second
  // time.
  EXPECT_EQ(server.received().size(), 1u) << "the body went out once, to the service only";
}

// Both 200 and 204 count as success. The redirects cover a change to plain HTTP and one that stays
// on HTTPS; a 307 asks the client to repeat the POST with its body, so following it would pass the
// comment on to another address.
INSTANTIATE_TEST_SUITE_P(
    Statuses, HttpClientJudgementTest,
    testing::Values(JudgedCase{"Ok", "200 OK", "", true}, JudgedCase{"NoContent", "204 No Content", "", true},
                    JudgedCase{"ServerError", "500 Internal Server Error", "", false},
                    JudgedCase{"NotFound", "404 Not Found", "", false},
                    JudgedCase{"RedirectToPlainHttp", "302 Found", "Location: http://127.0.0.1:9/stolen\r\n", false},
                    JudgedCase{"RedirectToHttps", "307 Temporary Redirect", "Location: https://127.0.0.1:9/x\r\n",
                               false}),
    [](const testing::TestParamInfo<JudgedCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, OnlyHttpsIsSpokenSoAPlainAddressSendsNothing) {
  HttpClient client(trusting(), events_, queue_);
  // The file address would return local content if that scheme were allowed, which is what the
  // empty-body check is for. That timedOut is false shows a refusal, not an expired wait.
  for (const char* address : {"http://127.0.0.1:9/app/addComment.php", "ftp://127.0.0.1:9/x", "file:///etc/hostname"}) {
    auto response = postAndWait(client, {address, "secret=1", {}, {}});
    ASSERT_TRUE(response.has_value()) << address;
    EXPECT_FALSE(response->succeeded()) << address;
    EXPECT_FALSE(response->timedOut) << address;
    EXPECT_TRUE(response->body.empty()) << address;
  }
}

TEST_F(HttpClientTest, RequestsPostedJustBeforeTheEndStillLeaveWithinTheGrace) {
  tls_test::HttpsServer server(server_.certFile, server_.keyFile);
  bool called = false;
  {
    // The inner block ends right after posting, so the client's destructor has to send the three
    // requests within its default grace.
    HttpClient client(trusting(), events_, queue_);
    for (int i = 0; i < 3; ++i)
      client.post({server.url("/app/delAccount.php"), "n=" + std::to_string(i), {}, [&](const HttpResponse&) {
                     called = true;
                   }});
  }
  // Run after the client is gone, to show that it left no callback behind in the queue.
  queue_.runPending();
  std::vector<std::string> bodies;
  for (const auto& request : server.received()) bodies.push_back(request.body);
  EXPECT_EQ(bodies, (std::vector<std::string>{"n=0", "n=1", "n=2"}));
  EXPECT_FALSE(called) << "no callback runs once the end has begun";
}

TEST_F(HttpClientTest, WithoutGraceTheEndDropsWhatIsQueued) {
  tls_test::SilentServer silent;
  tls_test::HttpsServer server(server_.certFile, server_.keyFile);
  // The long limit keeps the first request from timing out and so making way for the second.
  HttpSettings settings = trusting(120000);
  // With no grace the destructor gives up at once instead of letting queued requests finish.
  settings.exitGraceMs = 0;
  {
    HttpClient client(settings, events_, queue_);
    // The silent server holds this request open, so the one behind it is still queued when the
    // block ends. The second server does answer, so its empty list shows that the request was
    // dropped and not merely left without a reply.
    client.post({silent.url("/slow"), "a=1", {}, {}});
    client.post({server.url("/queued"), "b=2", {}, {}});
  }
  EXPECT_TRUE(server.received().empty());
}

}  // namespace
