#include "platform/gl/renderer.h"

#include "engine/core/world.h"
#include "engine/draw/camera.h"
#include "platform/gl/shaders.h"
#include "platform/gl/trim.h"

namespace gloop::gl {
namespace {

// World::scenes_loaded() at the last picture. As run state it starts over with each World.
struct ShownScene {
  int count = -1;
};

ImageEffect* running_image_effect() {
  const Camera* eye = try_camera();
  ImageEffect* effect = eye != nullptr ? eye->object().try_get<ImageEffect>() : nullptr;
  return effect != nullptr && effect->running() ? effect : nullptr;
}

// Milliseconds a frame for taking up the pictures decoded in the background.
constexpr double kBackgroundLoading = 2;

float area_of(Sprite picture) { return picture.bounds().width() * picture.bounds().height(); }

// Those of a scene's pictures that are loaded before they show: the smallest, up to a limit. What
// is left is mostly a choice of backdrops, of which one is used.
std::vector<Sprite> worth_loading_ahead(std::vector<Sprite> named) {
  constexpr float kLimit = 6 * kView.width() * kView.height();
  std::ranges::sort(named, {}, area_of);
  float total = 0;
  std::erase_if(named, [&](Sprite picture) { return (total += area_of(picture)) > kLimit; });
  return named;
}

// Takes from the front of `batches` those that are best drawn in one go. Mesa gathers the draws for
// each tile of the screen, and a single slanted triangle takes the whole tile off its fast path. So
// a long run of upright rectangles is kept apart from the rest.
std::span<const Batch> take_pass(std::span<const Batch>& batches) {
  constexpr float kLongRun = 20;  // square view units
  std::size_t end = 0;
  while (end < batches.size()) {
    std::size_t run_end = end;
    float area = 0;
    for (; run_end < batches.size() && batches[run_end].upright; ++run_end) {
      area += batches[run_end].area;
    }
    if (area >= kLongRun) {
      if (end == 0) end = run_end;
      break;
    }
    end = std::min(run_end + 1, batches.size());
  }
  return std::exchange(batches, batches.subspan(end)).first(end);
}

}  // namespace

bool Renderer::is_software() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

const DrawList& Renderer::prepare(float density) {
  list_.rebuild();
  load_pictures(density);
  trim_margins(list_, pictures_);
  return list_;
}

bool Renderer::list_tells_all() const { return running_image_effect() == nullptr; }

void Renderer::paint(const Viewport& viewport) {
  masks_.update(list_.mask_layers, viewport.width, viewport.height, pictures_);

  if (ImageEffect* effect = running_image_effect()) {
    draw_scene(darkroom_.begin(viewport));
    darkroom_.develop(*effect);
  } else {
    darkroom_.free_pictures();
    draw_scene(viewport);
  }
}

void Renderer::draw_scene(const Viewport& viewport) {
  viewport.bind();
  // Nothing under the last opaque backdrop can be seen, not even the camera's background.
  const auto backdrop = std::find_if(list_.batches.rbegin(), list_.batches.rend(),
                                     [&](const Batch& b) { return b.covers_view && opaque(b); });
  if (backdrop != list_.batches.rend()) {
    draw_batches({std::prev(backdrop.base()), list_.batches.end()}, viewport);
  } else {
    viewport.scissor(kView);
    glClearColor(list_.background.r, list_.background.g, list_.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_batches(list_.batches, viewport);
  }
  glDisable(GL_SCISSOR_TEST);
}

// A new scene gets the pictures that its builder named, so that they do not hold up a later frame.
// Those that it does not draw yet come from the background over the next frames.
void Renderer::load_pictures(float density) {
  std::vector<Pictures::Use> uses;
  for (const Batch& batch : list_.batches) {
    uses.push_back({batch.material.picture, batch.magnification * density});
  }
  for (const MaskLayer& layer : list_.mask_layers) {
    for (const MaskStamp& stamp : layer) {
      if (uses.empty() || uses.back().picture != stamp.picture) {
        uses.push_back({stamp.picture, density});
      }
    }
  }

  const std::vector<Sprite> named = catalog::take_named_sprites();
  const int scene = World::current().scenes_loaded();
  std::vector<Pictures::Use> ahead;
  if (std::exchange(run_state<ShownScene>().count, scene) != scene) {
    for (Sprite picture : worth_loading_ahead(named)) ahead.push_back({picture, density});
    std::vector<Pictures::Use> kept = uses;
    kept.insert(kept.end(), ahead.begin(), ahead.end());
    pictures_.free_all_but(kept);
    masks_.clear();
  }
  if (!asked_for_font_) {
    asked_for_font_ = true;
    for (const char* name : {"font/fill", "font/outline"}) pictures_.decode_ahead(Sprite(name));
  }
  pictures_.set_view_density(density);
  // First, so that what shows now and was named is loaded as fine as both of its uses call for.
  pictures_.load_later(ahead);
  pictures_.load(uses);
  pictures_.load_some(kBackgroundLoading);
}

bool Renderer::opaque(const Batch& batch) const {
  return !batch.translucent && pictures_.opaque(batch.material.picture);
}

void Renderer::draw_batches(std::span<const Batch> batches, const Viewport& viewport) {
  geometry_.upload(list_.vertices, list_.indices);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  while (!batches.empty()) {
    for (const Batch& batch : take_pass(batches)) draw_batch(batch, viewport);
    if (software_ && !batches.empty()) glFlush();
  }
}

void Renderer::draw_batch(const Batch& batch, const Viewport& viewport) {
  const Material& material = batch.material;
  Rect clip = material.clip;
  if (material.masking == Masking::InsideMasks) {
    clip = clip.intersect(masks_.bounds(material.mask_layer));
  }
  if (clip.empty()) return;
  clip == kView ? glDisable(GL_SCISSOR_TEST) : viewport.scissor(clip);
  opaque(batch) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  use_program(batch, viewport);
  glBindTexture(GL_TEXTURE_2D,
                pictures_.texture({material.picture, batch.magnification * viewport.density()}));
  geometry_.draw(batch.first_index, batch.index_count);
}

void Renderer::use_program(const Batch& batch, const Viewport& viewport) {
  const Material& material = batch.material;
  const bool masked = material.masking != Masking::Everywhere;
  const bool animated = material.shine || material.fire;
  const bool plain = !masked && !animated && !material.lit;
  // A tint that is the same all over a rectangle can stay on the fast path.
  const bool batch_tint = plain && batch.tinted && batch.one_color && batch.upright;
  // The rarer programs always tint, so that fewer have to be built.
  const std::pair<bool, const char*> features[] = {
      {(batch.tinted && !batch_tint) || masked || animated, "#define TINTED\n"},
      {batch_tint, "#define BATCH_TINT\n"},
      {batch_tint && !material.picture, "#define BLANK\n"},
      {masked, "#define MASKED\n"},
      {material.lit, "#define LIT\n"},
      {material.shine, "#define SHINE\n"},
      {material.fire, "#define FIRE\n"}};

  unsigned key = 0;
  for (const auto& [wanted, define] : features) key = key << 1 | wanted;
  if (!programs_.contains(key)) {
    std::string defines;
    for (const auto& [wanted, define] : features) defines += wanted ? define : "";
    programs_.try_emplace(key, kSpriteVertexShader, kSpriteFragmentShader, defines);
  }
  const Program& program = programs_.at(key);
  program.use();

  if (batch_tint) {
    const auto [red, green, blue, alpha] = list_.vertices[list_.indices[batch.first_index]].color;
    glUniform4f(program.uniform("batch_tint"), red / 255.0f, green / 255.0f, blue / 255.0f,
                alpha / 255.0f);
  }
  if (animated) glUniform1f(program.uniform("time"), list_.time);
  if (material.lit) glUniform1f(program.uniform("gloss"), material.gloss);
  if (masked) {
    glUniform1i(program.uniform("mask"), 1);
    glUniform2f(program.uniform("mask_origin"), viewport.left, viewport.bottom);
    glUniform1f(program.uniform("outside"), material.masking == Masking::OutsideMasks);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, masks_.texture(material.mask_layer));
    glActiveTexture(GL_TEXTURE0);
  }
}

}  // namespace gloop::gl
