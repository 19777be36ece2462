#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/services/settings.h"

namespace gloop {

// Fills a promotion panel with the title, picture and store link that a small JSON document on the
// network names. Handlers: "OpenAppUrl", "CrossBtnn".
class PromotionalWall : public Component {
 public:
  PromotionalWall();

  int refreshRate = 60;  // seconds of real time between looks for a connection
  std::string linkJson = settings().promotion_document;
  Object img;                     // "RawImage": its SpriteRenderer gets the picture
  Object App1Text;                // its Label gets the title
  Vec2 picture_size{1.6f, 1.6f};  // the picture is fitted into this, in the units of `img`

  void OpenAppUrl();
  void CrossBtnn();

  void on_start() override;

 private:
  Sequence _loadWall();
  Sequence readJson();
  Sequence load_picture();

  bool LoadedImage = false;  // a download has been started
  std::string appurl;        // the store link
  std::string Img1Url;       // the picture's address
};

}  // namespace gloop
