/*
 * Checks the services an Engine builds from its options: the HTTP client, the URL opener and the
 * host bridge. Settings go into the options before the engine is constructed, and results are read
 * from the engine's event log or from a local TLS server. HTTP answers are delivered inside
 * frame(), so a test that waits for one has to keep stepping frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "HttpsServer.h"
#include "TestCertificates.h"
#include "engine/core/Engine.h"

using namespace std::chrono_literals;

namespace {

engine::EngineOptions headlessOptions(const tls_test::TempDir& dir) {
  engine::EngineOptions options;
  options.dataDir = dir.path() + "/data";
  return options;
}

TEST(EngineNetServices, FormPostGoesOutWithTheConfiguredBundleAndIsAnsweredInAFrame) {
  // Declared first and so destroyed last, after the server and the engine that use files below it.
  tls_test::TempDir dir;
  tls_test::TestAuthority authority(dir.path(), "engine");
  // The client checks the certificate against the address in the URL, so the loopback address must
  // be among its alternative names.
  tls_test::KeyPair pair = authority.issue("loopback", "IP:127.0.0.1");
  tls_test::HttpsServer server(pair.certFile, pair.keyFile);
  engine::EngineOptions options = headlessOptions(dir);
  ASSERT_TRUE(options.config.set("ca_bundle", authority.bundle()));
  ASSERT_TRUE(options.config.set("http_total_timeout_ms", "20000"));
  engine::Engine engine(options);
  EXPECT_EQ(engine.http().settings().caBundle, authority.bundle());
  EXPECT_EQ(engine.http().settings().totalTimeoutMs, 20000);

  std::optional<engine::HttpResponse> response;
  engine.http().post({server.url("/app/addComment.php"),
                      "packge=com.vantrel.tintaroo&comment=a&userid=1",
                      {},
                      [&](const engine::HttpResponse& r) { response = r; }});
  // At most 2000 rounds of 10 ms, about 20 s, which matches the total time-out set above. Without
  // frame() the callback would never run.
  for (int i = 0; i < 2000 && !response; ++i) {
    engine.frame(0.025f);
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200);
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].body, "packge=com.vantrel.tintaroo&comment=a&userid=1");
  EXPECT_TRUE(engine.events().contains("http POST " + server.url("/app/addComment.php") +
                                       " packge=com.vantrel.tintaroo&comment=a&userid=1"));
}

TEST(EngineNetServices, EngineGoesAwayPromptlyWithARequestStillWaiting) {
  tls_test::TempDir dir;
  // Keeps the request unanswered, so it is still open when the engine is destroyed.
  tls_test::SilentServer silent;
  engine::EngineOptions options = headlessOptions(dir);
  ASSERT_TRUE(options.config.set("http_connect_timeout_ms", "120000"));
  ASSERT_TRUE(options.config.set("http_total_timeout_ms", "120000"));
  auto engine = std::make_unique<engine::Engine>(options);
  engine->http().post({silent.url("/app/delAccount.php"), "packge=x&userid=1", {}, {}});
  engine->frame(0.025f);
  auto start = std::chrono::steady_clock::now();
  engine.reset();
  // Both time-outs are 120 s, so ending within 30 s shows that the destructor cut the request
  // short. The wide margin leaves room for slow machines.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST(EngineNetServices, HeadlessOpensNoBrowserAndTheDesktopHostRecordsCalls) {
  tls_test::TempDir dir;
  engine::Engine engine(headlessOptions(dir));
  // The pointer form of dynamic_cast gives null for another type, which makes the concrete class
  // testable.
  EXPECT_NE(dynamic_cast<engine::LoggingUrlOpener*>(&engine.urls()), nullptr);
  engine.urls().open("https://beian.invalid/");
  EXPECT_TRUE(engine.events().contains("url https://beian.invalid/"));
  EXPECT_NE(dynamic_cast<engine::RecordingHostBridge*>(&engine.host()), nullptr);
  EXPECT_EQ(engine.host().activityClass(), "com/vantrel/tintaroo/AppActivity");
}

TEST(EngineNetServices, NoHostMakesEveryLookupFail) {
  tls_test::TempDir dir;
  engine::EngineOptions options = headlessOptions(dir);
  // The names and signatures are the usual ones for the activity, so the empty results come from
  // this option and not from a wrong lookup.
  options.noHost = true;
  engine::Engine engine(options);
  EXPECT_FALSE(engine.host().findStaticMethod(engine.host().activityClass(), "rtnActivity", "()Ljava/lang/Object;"));
  EXPECT_FALSE(engine.host().findMethod(engine.host().activityClass(), "isUserAgreeYszc", "(Z)V"));
}

}  // namespace
