/*
 * Runs the promotional wall against a local HTTP server and the real network code, with good,
 * broken, endless and stalled answers. A test serves a document and perhaps a picture, opens a
 * wall on the address and lets settle() alternate between polling the network and running frames
 * until no download is held. It then reads the title, the picture, the log and the links that were
 * opened. The last part of the picture tests uses a network of its own, so that it can be
 * destroyed in the middle of a decode.
 */
#include "shell/promotional_wall.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <chrono>
#include <optional>

#include "platform/services/curl_network.h"
#include "platform/services/picture_decoder.h"
#include "platform/snapshot.h"
#include "support/http_server.h"
#include "support/stage.h"

namespace gloop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = HttpServer::Answer;
using Then = HttpServer::Then;

constexpr char kStorePage[] = "https://store.example/jelly";
constexpr char kOpenEnded[] = "HTTP/1.1 200 OK\r\n\r\n";

// The real network, with a switch for the connection and a way to wait for it.
class WatchedNetwork : public CurlNetwork {
 public:
  bool reachable() const override { return online; }
  // Shortens the time limit by the patience factor and notes the download before handing it on.
  // The request is copied because the caller's is const.
  std::shared_ptr<const Download> fetch(const Request& request) override {
    Request impatient = request;
    impatient.max_seconds *= patience;
    const auto download = CurlNetwork::fetch(impatient);
    last_ = download;
    return download;
  }
  // True for as long as somebody still holds the latest download. A finished one therefore counts
  // as busy until its owner lets go.
  bool busy() const { return !last_.expired(); }

  bool online = true;
  float patience = 1;

 private:
  // Weak, because a strong pointer here would keep each download alive and busy() would never turn
  // false.
  std::weak_ptr<const Download> last_;
};

// Encodes a picture of one flat colour in memory and returns the bytes of the file.
std::string picture_file(int width, int height, std::uint32_t rgb, bool as_jpeg = false) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(surface, nullptr, rgb);
  // The stream writes into this fixed block and cannot grow it, so a picture has to fit in 256
  // KiB.
  std::string bytes(1 << 18, 0);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open after saving, as its position is still needed to tell how long
  // the file is.
  as_jpeg ? IMG_SaveJPG_RW(surface, out, 0, 95) : IMG_SavePNG_RW(surface, out, 0);
  bytes.resize(SDL_RWtell(out));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

// A grey progressive JPEG of flat blocks whose last scan (of all the AC coefficients, which are
// zero) comes `scans - 1` times. Each copy takes 12 bytes, and a decoder through every block.
std::string repeating_jpeg(int side, int scans) {
  // Builds the string value by value, since a plain literal would end at its first zero byte.
  const auto bytes = [](std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) text += static_cast<char>(value);
    return text;
  };
  const auto segment = [&](int marker, const std::string& body) {
    // A segment's length counts its own two bytes but not the marker.
    const auto length = static_cast<int>(body.size() + 2);
    return bytes({0xff, marker, length >> 8, length & 0xff}) + body;
  };
  // Rounded up to whole blocks of 8. A side of 1024 gives 128 * 128 = 16384 blocks, exactly the
  // 2^14 that one empty run covers, so a larger side would need more than one run in each scan.
  const int blocks = (side + 7) / 8 * ((side + 7) / 8);
  const std::string one_code = bytes({1}) + std::string(15, '\0');  // a single code, "0"
  std::string jpeg = "\xff\xd8";
  jpeg += segment(0xdb, bytes({0}) + std::string(64, '\1'));
  jpeg += segment(0xc2, bytes({8, side >> 8, side & 0xff, side >> 8, side & 0xff, 1, 1, 0x11, 0}));
  // The DC code means "no change"; the AC one "the next 2^14 blocks are empty".
  jpeg += segment(0xc4, bytes({0x00}) + one_code + bytes({0x00, 0x10}) + one_code + bytes({0xe0}));
  // The DC scan spends one zero bit on each block, so 16384 blocks take 2048 zero bytes.
  jpeg += segment(0xda, bytes({1, 1, 0x00, 0, 0, 0})) + std::string(blocks / 8, '\0');
  // Fills up the last byte with ones: with one block left over, 0xff >> 1 is 0x7f, a zero bit and
  // seven of padding.
  if (blocks % 8 != 0) jpeg += static_cast<char>(0xff >> blocks % 8);
  for (int scan = 1; scan < scans; ++scan) {
    // The 16 bits are the one-bit code, 14 zero bits that add nothing to the run, and a one as
    // padding.
    jpeg += segment(0xda, bytes({1, 1, 0x00, 1, 63, 0})) + bytes({0x00, 0x01});
  }
  return jpeg + "\xff\xd9";
}

class Wall : public Stage {
 protected:
  Wall() { set_network(net); }

  // The doubled braces are how fmt writes a single one. The entry "x" is an extra key with a
  // number in it, which a reader of the document has to put up with.
  static Answer document(const std::string& picture, const std::string& link = kStorePage) {
    return HttpServer::ok(fmt::format(
        R"({{"appimg1": "{}", "appurl1": "{}", "appname1": "Jelly", "x": 1}})", picture, link));
  }
  // The picture is served first, because the document must contain the address it gets.
  Answer document_with(Answer picture) {
    return document(server.serve("/picture", std::move(picture)));
  }

  // Builds a wall in a fresh scene and runs its first frame.
  void open(const std::string& address) {
    reload_scene();
    frames(1);
    // Throws away earlier messages, so that a test finds just those of the wall it has opened.
    world.take_log();
    panel = spawn("RawImage").picture({});
    title = panel.spawn("Title").at({0, -2}).text("");
    wall = spawn("Wall");
    PromotionalWall& component = wall.add<PromotionalWall>();
    // The fields are filled before the frame below runs, so the component has its address and
    // targets from its first frame on.
    component.linkJson = address;
    component.img = panel;
    component.App1Text = title;
    frames(1);
  }
  // Sleeps in real time, because the server and the network do not follow the game clock. A
  // picture requested during the frame becomes the latest download and keeps the loop going. There
  // is no time limit here, so an answer that never ends relies on the network to give it up.
  void settle() {
    while (net->busy()) {
      SDL_Delay(4);
      net->poll();
      frames(1);
    }
  }
  void fetch(Answer answer) {
    open(server.serve("/wall", std::move(answer)));
    settle();
  }

  HttpServer server;
  std::shared_ptr<WatchedNetwork> net = std::make_shared<WatchedNetwork>();
  Prop wall, panel, title;
};

TEST_F(Wall, ShowsTheTitleAndThePictureAndOpensTheLink) {
  Snapshot snapshot;
  // Skips half the rows and then half a row, at four bytes a pixel, and returns the first three
  // channels.
  const auto middle_pixel = [&snapshot] {
    snapshot.draw();
    const auto pixels = snapshot.pixels();
    const auto middle =
        pixels.begin() + 4 * (Snapshot::kWidth * Snapshot::kHeight / 2 + Snapshot::kWidth / 2);
    return std::vector<double>(middle, middle + 3);
  };
  const auto is_about = [](std::vector<double> rgb) {
    // Leaves a little room on each channel, as a JPEG does not bring back colours exactly.
    return testing::Pointwise(testing::DoubleNear(4), rgb);
  };

  fetch(document_with(HttpServer::ok(picture_file(1000, 500, 0xff8000))));
  EXPECT_EQ(title.label().text, "Jelly");
  // Twice as wide as high, like the 1000 by 500 picture.
  EXPECT_THAT(panel.sprite().bounds().size(), IsNear(Vec2{1.6f, 0.8f}));
  EXPECT_THAT(middle_pixel(), is_about({255, 128, 0}));

  // The address stays the same and its content changes, so the new colour can appear only if the
  // wall fetches again after a minute.
  server.serve("/picture", HttpServer::ok(picture_file(31, 31, 0x0040c0, true)));
  wait(60);
  settle();
  EXPECT_THAT(middle_pixel(), is_about({0, 64, 192}));

  wait(180);
  settle();
  // Four minutes have passed, and the document has been asked for twice in all, not once a minute.
  EXPECT_EQ(server.requests("/wall"), 2);
  wall.send("OpenAppUrl");
  EXPECT_THAT(opened_links(), ElementsAre(kStorePage));
}

TEST_F(Wall, WaitsForAConnectionAndThenFetchesOnce) {
  net->online = false;
  // With the game clock stopped, the wall has to measure its waiting in unscaled time.
  set_time_scale(0);
  open(server.serve("/wall", document_with(HttpServer::ok(picture_file(8, 8, 0)))));
  wait(150);
  net->online = true;
  // Being online again is not noticed at once: nothing is under way after 29 seconds, and two
  // seconds later the request has been made. Another 61 seconds add no second one.
  wait(29);
  EXPECT_FALSE(net->busy());
  for (const float time : {2.0f, 61.0f}) {
    wait(time);
    settle();
    EXPECT_EQ(server.requests("/wall"), 1);
  }
}

TEST_F(Wall, WithoutAnAddressItOnlySaysSo) {
  open("");
  EXPECT_FALSE(net->busy());
  wait(61);
  wall.send("OpenAppUrl");
  // Exactly two messages for opening the wall, a minute of waiting and a request for the link, so
  // the complaint is not repeated as time goes by.
  EXPECT_THAT(
      world.take_log(),
      testing::AllOf(testing::SizeIs(2), testing::Each("info: Please include the link/address")));
  EXPECT_THAT(opened_links(), IsEmpty());
}

TEST_F(Wall, ABadDocumentShowsAndOpensNothing) {
  const std::string good = document("https://a.example/p.png").bytes;
  // The first two rows alter a good answer: one loses its last five bytes, and the other gets a
  // new status line in front of the first line break. The stalled row has to be refused by its
  // stated length, which is more than 32 bits hold, since no body follows. The deeply nested
  // brackets must come back as a parse error and not exhaust the stack. The last two lack the link
  // or give a number for the picture.
  const std::pair<Answer, const char*> cases[] = {
      {{good.substr(0, good.size() - 5)}, "not fetched"},
      {{"HTTP/1.1 404 Not Found" + good.substr(good.find('\r'))}, "status 404"},
      {{"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}, "protocol"},
      {{"HTTP/1.1 302 Found\r\nLocation: /wall\r\n\r\n"}, "redirects"},
      {{"HTTP/1.1 200 OK\r\nContent-Length: 9000000000\r\n\r\n", Then::Stall}, "too long"},
      {{kOpenEnded, Then::SendForever}, "too long"},
      {{"not HTTP at all"}, "not fetched"},
      {HttpServer::ok("<html>"), "malformed"},
      {HttpServer::ok(std::string(30000, '[') + std::string(30000, ']')), "malformed"},
      {HttpServer::ok(R"({"appimg1": "https://a.example/p.png", "appname1": "Jelly"})"),
       "malformed"},
      {HttpServer::ok(R"({"appimg1": 1, "appurl1": "https://a.example", "appname1": "Jelly"})"),
       "malformed"},
  };
  for (const auto& [answer, complaint] : cases) {
    SCOPED_TRACE(answer.bytes.substr(0, 120));
    fetch(answer);
    // Asks for the link after each failure, so that the check after the loop covers every case.
    wall.send("OpenAppUrl");
    EXPECT_THAT(world.take_log(), Contains(HasSubstr(complaint)));
    EXPECT_EQ(title.label().text, "");
  }
  EXPECT_THAT(opened_links(), IsEmpty());
}

TEST_F(Wall, ABadPictureIsRefused) {
  const std::string png = picture_file(64, 64, 0);
  // A side of 1025 is one pixel over the limit, and the tall one shows that the height is checked
  // as well as the width.
  const std::pair<Answer, const char*> cases[] = {
      // The header alone tells: decoding these 40 bytes would find them damaged.
      {HttpServer::ok(picture_file(1025, 1, 0).substr(0, 40)), "1025 x 1 pixels is too large"},
      {HttpServer::ok(picture_file(8, 2000, 0, true)), "8 x 2000 pixels is too large"},
      {HttpServer::ok(png.substr(0, png.size() / 2)), "damaged"},
      {HttpServer::ok("<svg width='99999' height='99999'/>"), "not a PNG or JPEG"},
      {{kOpenEnded + png, Then::SendForever}, "too long"},
  };
  for (const auto& [answer, complaint] : cases) {
    fetch(document_with(answer));
    EXPECT_THAT(world.take_log(), Contains(HasSubstr(complaint)));
    EXPECT_FALSE(panel.sprite().picture());
  }

  // Both addresses name local files, and neither may be read or opened.
  fetch(document("file:///etc/passwd", "file:///bin/sh"));
  wall.send("OpenAppUrl");
  EXPECT_THAT(world.take_log(), Contains(HasSubstr("not an http or https address")));
  EXPECT_THAT(opened_links(), IsEmpty());
}

TEST_F(Wall, APictureOfEndlessScansIsRefusedAtOnceAndNoDecodeHoldsTheExit) {
  using Clock = std::chrono::steady_clock;
  // At 12 bytes a scan this comes to about 2.04 million bytes. The check below keeps it under 2
  // MiB, so that the scans and not the size are what gets it refused.
  const std::string endless = repeating_jpeg(1024, 170'000);
  ASSERT_LT(endless.size(), 2u << 20);
  open(server.serve("/wall", document_with(HttpServer::ok(endless))));
  // Bounded by the clock, unlike settle(): a decoder that worked through all the scans would make
  // the test fail instead of hang.
  for (const auto end = Clock::now() + std::chrono::seconds(2);
       net->busy() && Clock::now() < end;) {
    SDL_Delay(4);
    net->poll();
    frames(1);
  }
  EXPECT_THAT(world.take_log(), Contains(HasSubstr("more than 100 scans")));

  // The most scans allowed are decoded, which takes a while, and closing the game in the middle
  // does not wait for it.
  while (pictures_being_decoded() > 0) SDL_Delay(4);
  // Held in an optional so that it can be destroyed at a chosen moment while the test goes on.
  std::optional<CurlNetwork> network(std::in_place);
  const auto fetch_longest = [&] {
    return network->fetch(
        {.address = server.serve("/longest", HttpServer::ok(repeating_jpeg(1024, 100))),
         .max_bytes = 2u << 20,
         .max_seconds = 15,
         .max_picture_side = 1024});
  };
  // Run to the end first, which shows that a file with 100 scans is accepted and decodes to its
  // full width.
  const auto whole = fetch_longest();
  for (const auto end = Clock::now() + std::chrono::seconds(5);
       !whole->finished && Clock::now() < end;)
    network->poll();
  EXPECT_EQ(whole->error, "");
  EXPECT_EQ(whole->picture.width, 1024);

  const auto in_flight = fetch_longest();
  // Polls just until the decoder has taken up the picture, so that the network is destroyed during
  // the decode and not before it.
  for (const auto end = Clock::now() + std::chrono::seconds(5);
       pictures_being_decoded() == 0 && Clock::now() < end;)
    network->poll();
  ASSERT_EQ(pictures_being_decoded(), 1);
  const auto closed = Clock::now();
  network.reset();
  EXPECT_LT(Clock::now() - closed, std::chrono::milliseconds(50));
  // Still decoding after the network is gone, which shows that the destructor did not wait. The
  // loop at the end lets the work run out before the next test counts decodes.
  EXPECT_EQ(pictures_being_decoded(), 1);
  EXPECT_FALSE(in_flight->finished);
  while (pictures_being_decoded() > 0) SDL_Delay(4);
}

TEST_F(Wall, FramesGoOnWhileASlowServerIsWaitedForAndGivenUp) {
  // Cuts the time limit to a twentieth, so that giving up on the stalled server does not hold up
  // the test.
  net->patience = 0.05f;
  open(server.serve("/wall", {kOpenEnded, Then::Stall}));
  const int first_frame = frame_count();
  settle();
  // Frames were run while the answer was outstanding, so the wait did not block the game.
  EXPECT_GT(frame_count() - first_frame, 3);
  EXPECT_THAT(world.take_log(), Contains(HasSubstr("Timeout")));
}

TEST_F(Wall, ClosingThePanelOrLeavingDuringADownloadIsHarmless) {
  open(server.serve("/wall", document_with(HttpServer::ok(picture_file(8, 8, 0)))));
  // Sent while the document is still on its way, so the answer arrives for a panel that has been
  // closed.
  wall.send("CrossBtnn");
  settle();
  EXPECT_FALSE(panel);

  open(server.serve("/wall", {kOpenEnded, Then::Stall}));
  net->poll();
  load_scene("Other");
  frames(2);
  // Leaving the scene drops the last hold on the stalled download, without waiting for its time
  // limit. The poll that follows runs with nobody left to receive an answer.
  EXPECT_FALSE(net->busy());
  net->poll();
}

}  // namespace
}  // namespace gloop
