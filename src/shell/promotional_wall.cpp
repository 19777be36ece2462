#include "shell/promotional_wall.h"

#include <nlohmann/json.hpp>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/services/links.h"
#include "engine/services/network.h"

namespace gloop {
namespace {

// The document and its picture come from outside, so each has its limits.
constexpr std::size_t kLargestDocument = 64 << 10;
constexpr std::size_t kLargestPicture = 2 << 20;
constexpr float kLongestWait = 15;          // seconds
constexpr int kLongestSide = 1024;          // pixels
constexpr std::size_t kLongestTitle = 120;  // bytes

// The member's text; nothing if it is missing or of another kind.
const std::string* text_member(const nlohmann::json& document, const char* name) {
  const auto member = document.find(name);
  return member == document.end() ? nullptr : member->get_ptr<const std::string*>();
}

// One line that a label can hold, cut between characters.
std::string as_title(std::string text) {
  std::size_t end = std::min(text.size(), kLongestTitle);
  while (end > 0 && (text[end] & 0xc0) == 0x80) --end;
  text.resize(end);
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, ' ');
  return text;
}

Sequence until_finished(std::shared_ptr<const Download> download) {
  while (!download->finished) co_await next_frame();
}

}  // namespace

PromotionalWall::PromotionalWall() {
  handle("OpenAppUrl", &PromotionalWall::OpenAppUrl);
  handle("CrossBtnn", &PromotionalWall::CrossBtnn);
}

void PromotionalWall::OpenAppUrl() { open_link(appurl); }

void PromotionalWall::CrossBtnn() { find("RawImage").destroy(); }

// The flag is cleared after the first look, so a device that is online from the start fetches the
// document a second time, one period later.
void PromotionalWall::on_start() {
  run(_loadWall());
  LoadedImage = false;
}

Sequence PromotionalWall::_loadWall() {
  do {
    if (network().reachable() && !LoadedImage) {
      if (linkJson.empty()) {
        log_info("Please include the link/address");
      } else {
        run(readJson());
        LoadedImage = true;
      }
    }
    co_await real_seconds(static_cast<float>(refreshRate));
  } while (!LoadedImage);
}

Sequence PromotionalWall::readJson() {
  const auto download = network().fetch({linkJson, kLargestDocument, kLongestWait});
  co_await until_finished(download);
  if (!download->error.empty()) {
    log_error("The promotion document was not fetched: " + download->error);
    co_return;
  }

  const auto document = nlohmann::json::parse(download->body, nullptr, false);
  const std::string* picture = text_member(document, "appimg1");
  const std::string* link = text_member(document, "appurl1");
  const std::string* title = text_member(document, "appname1");
  if (picture != nullptr)
    log("Print List Item: " + (is_web_address(*picture) ? *picture : as_title(*picture)));
  if (picture == nullptr || link == nullptr || title == nullptr) {
    log_error("The promotion document is malformed");
    co_return;
  }
  appurl = *link;
  Img1Url = *picture;
  if (!App1Text || !img) co_return;  // the child has closed the panel
  App1Text.label().text = as_title(*title);
  run(load_picture());
}

Sequence PromotionalWall::load_picture() {
  const auto download = network().fetch({Img1Url, kLargestPicture, kLongestWait, kLongestSide});
  co_await until_finished(download);
  if (!download->error.empty()) {
    log_error("The promotion picture was not fetched: " + download->error);
    co_return;
  }
  if (!img) co_return;

  const Vec2 pixels{static_cast<float>(download->picture.width),
                    static_cast<float>(download->picture.height)};
  const Vec2 size = pixels * std::min(picture_size.x / pixels.x, picture_size.y / pixels.y);
  img.sprite().set(catalog::define_picture("promotion", download->picture, Rect::around({}, size)));
}

}  // namespace gloop
