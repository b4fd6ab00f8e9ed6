// The upload, the avatar and the remote configuration, through real HTTP against a server on loopback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/errors.h"
#include "engine/draw/picture.h"
#include "foundation/bridge/bridge.h"
#include "foundation/network/addresses.h"
#include "foundation/network/remote_configuration.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/network/curl_http.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using Bridge = tlivamatchAPI;
using testing::ElementsAre;

// Leaves 30 under tilvakey_movecount_12 and 7 in noExit once it is applied.
constexpr char kConfiguration[] = "movecountconfig:12,30\nnoExit:7";

/// Real HTTP that knows how many requests are unanswered.
struct CountingHttp final : Http {
  void Get(const HttpRequest& request, Callback<void(const HttpResponse&)> done) override {
    ++unanswered;
    // Counts down before passing the reply on, so a request sent from within the callback is still
    // waited for.
    curl.Get(request, [this, done](const HttpResponse& response) { --unanswered, done(response); });
  }
  void Poll() override { curl.Poll(); }

  CurlHttp curl;
  int unanswered = 0;
};

/// Gives every request the same reply.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::string& body = {}, int status = 200) {
    // The handler outlives the constructor, so it keeps its own copies of body and status. It runs
    // on a server thread, where the lock guards the list of targets and lets a test hold replies
    // back.
    server_.Get(".*", [=, this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(gate);
      targets_.push_back(request.target);
      response.status = status;
      response.set_content(body, "text/plain");
    });
    server_.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so the address is known at once; the wait below
    // ends when the server is really listening.
    address = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  std::vector<std::string> Targets() {
    const std::lock_guard lock(gate);
    return targets_;
  }

  std::string address;
  /// No reply leaves while this is held.
  std::mutex gate;

 private:
  httplib::Server server_;
  std::thread thread_;
  std::vector<std::string> targets_;
};

class NetworkTest : public testing::Test {
 protected:
  NetworkTest() { Restart(); }
  // Applies to each test here: failed requests must not be reported as errors either.
  ~NetworkTest() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

  // The services outlast the engine, so a new one over them is like a fresh launch with the old
  // settings and clock.
  void Restart() {
    engine.reset();
    engine.emplace(Services{store, clock, files, audio, http, images, typesetter, device}, 1);
    SceneRoot().AddChild("bridge").Add<Bridge>();
  }

  /// Ends at the latest when the requests time out.
  void AwaitReplies() {
    // Replies are handed over as the engine steps, and the pause gives the server thread real time
    // to answer.
    for (; http.unanswered > 0; engine->Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::string Png(int width, int height) {
    return images.Encode({width, height, std::vector<uint8_t>(width * height * 4, 200)},
                         ImageCodec::Format::kPng);
  }

  SettingsStore store;
  ManualClock clock{{.year = 1970, .month = 1, .day = 2}};
  TestFiles files;
  RecordingAudio audio;
  CountingHttp http;
  SdlImageCodec images;
  BlockTypesetter typesetter;
  RecordingDevice device;
  // Declared last so that it is destroyed first, while the services it uses still exist.
  std::optional<Engine> engine;
};

TEST_F(NetworkTest, NothingIsSentUnlessAnAddressIsSet) {
  Bridge::upuserdata();
  DownloadRemoteConfigurationOnce();
  EXPECT_EQ(http.unanswered, 0);
}

TEST_F(NetworkTest, ProgressIsUploadedOnceARunUnderALastingId) {
  LoopbackServer server;
  UserData::DB_Coin.Set(70);
  for (const bool debug : {false, true}) {
    addresses.progress_server = server.address;
    Configuration::debugmode = debug;
    // The city must arrive encoded: a bare ampersand and equals sign would add a second ugold
    // parameter.
    Bridge::Receive("setCity", "São Paulo&ugold=9#");
    Bridge::upuserdata();
    Bridge::upuserdata();
    AwaitReplies();
    clock.Advance(1000);
    Restart();
  }
  // The id holds 86400, the clock of the first run, and stays the same in the second run 1000
  // seconds later.
  const std::string start = "/nestmerge3/vantortoupdate.php?userid=vantorid86400&uimage=&ulevel=1";
  EXPECT_THAT(server.Targets(),
              ElementsAre(start + "&tc=Android&country=S%C3%A3o%20Paulo%26ugold%3D9%23&ugold=70",
                          start + "&tc=all&country=all&ugold=70"));
}

TEST_F(NetworkTest, TheConfigurationIsFetchedOnceWhileFramesGoOn) {
  LoopbackServer server(kConfiguration);
  addresses.configuration_server = server.address;
  {
    // With the reply held back, a hundred steps can only finish if the download does not block
    // them. The scope frees the lock before the wait for replies.
    const std::lock_guard stalled(server.gate);
    DownloadRemoteConfigurationOnce();
    DownloadRemoteConfigurationOnce();
    for (int frame = 0; frame < 100; ++frame) engine->Step();
    EXPECT_EQ(http.unanswered, 1);
  }
  AwaitReplies();
  EXPECT_THAT(server.Targets(), ElementsAre("/netconfig0601.txt"));
  EXPECT_EQ(Configuration::noExit, 7);
  EXPECT_EQ(store.GetInt("tilvakey_movecount_12"), 30);
}

TEST_F(NetworkTest, AnOblongAvatarIsStoredWithoutACardAndComesBackWhole) {
  LoopbackServer server(Png(6, 4));
  Bridge::Receive("fbloginokurl", server.address + "/me.png");
  AwaitReplies();
  // The stored number is the height of the 6 by 4 picture, yet the width comes back after the
  // restart too.
  EXPECT_EQ(store.GetInt("tilvafbiconspritex"), 4);

  Restart();
  Vec2 shown_size{};
  Bridge::avatar_known.Connect([&](const Picture& avatar) { shown_size = avatar.size(); });
  Bridge::Receive("readicon");
  EXPECT_EQ(shown_size, Vec2(6, 4));
}

TEST_F(NetworkTest, RefusalsErrorsAndGarbledOrEndlessRepliesChangeNothing) {
  const std::string refusing = "http://127.0.0.1:1";
  // Three MiB of line breaks go behind sound content, so that it is the size that has to be
  // refused.
  const std::string padding(3 << 20, '\n');
  const LoopbackServer failing_text(kConfiguration, 500), failing_picture(Png(4, 4), 404);
  const LoopbackServer garbled(Png(4, 4).substr(0, 30) + "movecountconfig");
  const LoopbackServer endless_text(kConfiguration + padding), endless_picture(Png(4, 4) + padding);

  store.SetString("tilvafbiconsprite", "the old avatar");
  // Reads made before the snapshot, so that a value they may store on first use is already part of
  // it.
  Bridge::getadsid();
  UserData::DB_Coin.Get();
  const SettingsStore::Values before = store.values();
  for (const std::string& address : {refusing, failing_text.address, failing_picture.address, garbled.address,
                                     endless_text.address, endless_picture.address}) {
    // Upload and download happen once a run, so each address needs a run of its own.
    Restart();
    addresses = {.progress_server = address, .configuration_server = address};
    Bridge::upuserdata();
    DownloadRemoteConfigurationOnce();
    Bridge::GetImage(address);
    AwaitReplies();
    EXPECT_EQ(store.values(), before) << address;
    EXPECT_EQ(Configuration::noExit, 1) << address;
  }
}

}  // namespace
}  // namespace tilva
