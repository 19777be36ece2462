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

// A sprite program's features, as bits of its key.
enum Feature : unsigned {
  kFire = 1,
  kShine = 2,
  kLit = 4,
  kMasked = 8,
  kBlank = 16,
  kBatchTint = 32,
  kTinted = 64,
};
constexpr std::pair<Feature, const char*> kDefines[] = {
    {kTinted, "#define TINTED\n"}, {kBatchTint, "#define BATCH_TINT\n"},
    {kBlank, "#define BLANK\n"},   {kMasked, "#define MASKED\n"},
    {kLit, "#define LIT\n"},       {kShine, "#define SHINE\n"},
    {kFire, "#define FIRE\n"}};

// Every key that use_program() can come to, the commonest first.
std::vector<unsigned> every_program_key() {
  std::vector<unsigned> keys = {0, kTinted, kBatchTint, kBatchTint | kBlank, kTinted | kLit, kLit};
  for (unsigned masked : {0u, +kMasked}) {
    for (unsigned lit : {0u, +kLit}) {
      for (unsigned animated : {0u, +kShine, +kFire, kShine | kFire}) {
        if (masked | animated) keys.push_back(kTinted | masked | lit | animated);
      }
    }
  }
  return keys;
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

Renderer::Effect Renderer::running_effect() {
  const ImageEffect* effect = running_image_effect();
  if (effect == nullptr) return {};
  return {effect, effect->settings(), World::current().scenes_loaded()};
}

bool Renderer::list_tells_all() const { return running_effect() == painted_effect_; }

void Renderer::paint(const Viewport& viewport) {
  masks_.update(list_.mask_layers, viewport.width, viewport.height, pictures_);
  painted_effect_ = running_effect();

  if (ImageEffect* effect = running_image_effect()) {
    draw_scene(darkroom_.begin(viewport));
    darkroom_.develop(*effect);
  } else {
    darkroom_.free_pictures();
    draw_scene(viewport);
  }
  // Not in the first frames of a scene, which also take up its pictures: so neither the game's
  // first picture nor a scene change waits for it.
  constexpr int kSettling = 3;
  if (++paints_in_scene_ > kSettling) warm_up(viewport);
}

// What a warm-up draw reads and changes of the GL state.
class SavedState {
 public:
  SavedState() {
    for (auto& [name, value] : numbers_) glGetIntegerv(name, &value);
    glGetIntegerv(GL_SCISSOR_BOX, scissor_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &mask_texture_);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
  }
  ~SavedState() {
    const auto number = [&](GLenum name) {
      return static_cast<GLuint>(std::ranges::find(numbers_, name, &Number::first)->second);
    };
    number(GL_BLEND) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    number(GL_SCISSOR_TEST) ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glBlendFuncSeparate(number(GL_BLEND_SRC_RGB), number(GL_BLEND_DST_RGB),
                        number(GL_BLEND_SRC_ALPHA), number(GL_BLEND_DST_ALPHA));
    glBindFramebuffer(GL_FRAMEBUFFER, number(GL_FRAMEBUFFER_BINDING));
    glUseProgram(number(GL_CURRENT_PROGRAM));
    glBindVertexArray(number(GL_VERTEX_ARRAY_BINDING));
    glBindBuffer(GL_ARRAY_BUFFER, number(GL_ARRAY_BUFFER_BINDING));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask_texture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(number(GL_ACTIVE_TEXTURE));
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  using Number = std::pair<GLenum, GLint>;
  Number numbers_[11] = {{GL_BLEND, 0},
                         {GL_SCISSOR_TEST, 0},
                         {GL_BLEND_SRC_RGB, 0},
                         {GL_BLEND_DST_RGB, 0},
                         {GL_BLEND_SRC_ALPHA, 0},
                         {GL_BLEND_DST_ALPHA, 0},
                         {GL_FRAMEBUFFER_BINDING, 0},
                         {GL_CURRENT_PROGRAM, 0},
                         {GL_VERTEX_ARRAY_BINDING, 0},
                         {GL_ARRAY_BUFFER_BINDING, 0},
                         {GL_ACTIVE_TEXTURE, 0}};
  GLint scissor_[4] = {}, viewport_[4] = {};
  GLint texture_ = 0, mask_texture_ = 0;
};

// Small stand-ins of the kinds of picture that sprites show and masks are kept in, and a
// triangle of no area.
struct Renderer::WarmUpPictures {
  static constexpr int kSide = 3;  // not a power of two, as most pictures are not
  static constexpr std::uint8_t kPixels[kSide * kSide * 4] = {};
  Texture color = make_color_texture(kSide, kSide, kPixels);
  Texture white = make_white_texture(kSide, kSide, kPixels);
  Texture mask = make_grey_texture(kSide, kSide);
  GeometryBuffer point;

  WarmUpPictures() {
    const DrawVertex corners[3] = {};
    const std::uint32_t indices[3] = {0, 1, 2};
    point.upload(corners, indices);
  }
};

bool Renderer::warm_up(const Viewport& viewport) {
  static const std::vector<unsigned> keys = every_program_key();
  constexpr std::size_t kStates = 4;  // blending or not, over a colour or a white picture
  if (warmed_ == keys.size() * kStates) return false;
  const SavedState saved;
  if (!warm_up_pictures_) warm_up_pictures_ = std::make_shared<const WarmUpPictures>();
  const WarmUpPictures& pictures = *warm_up_pictures_;
  const unsigned key = keys[warmed_ / kStates];
  const bool blending = warmed_ % 2 == 1, white = warmed_ / 2 % 2 == 1;
  ++warmed_;

  viewport.bind();
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.left, viewport.bottom, 0, 0);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  const Program& program = program_for(key);
  program.use();
  if (key & kMasked) {
    glUniform1i(program.uniform("mask"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, pictures.mask.name());
    glActiveTexture(GL_TEXTURE0);
  }
  glBindTexture(GL_TEXTURE_2D, white ? pictures.white.name() : pictures.color.name());
  pictures.point.bind();
  pictures.point.draw(0, 3);
  return warmed_ < keys.size() * kStates;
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
    paints_in_scene_ = 0;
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
  still_shapes_.begin_frame();
  while (!batches.empty()) {
    for (const Batch& batch : take_pass(batches)) draw_batch(batch, viewport);
    if (software_ && !batches.empty()) glFlush();
  }
  still_shapes_.end_frame();
}

void Renderer::draw_batch(const Batch& batch, const Viewport& viewport) {
  const Material& material = batch.material;
  Rect clip = material.clip;
  if (material.masking == Masking::InsideMasks) {
    clip = clip.intersect(masks_.bounds(material.mask_layer));
  }
  if (clip.empty()) return;
  clip == kView ? glDisable(GL_SCISSOR_TEST) : viewport.scissor(clip);
  const GLuint texture =
      pictures_.texture({material.picture, batch.magnification * viewport.density()});
  if (const bool blended = !opaque(batch); StillShapes::keeps(batch, blended, viewport)) {
    still_shapes_.draw(list_, batch, texture, blended, viewport,
                       [&](const Viewport& into) { draw_triangles(batch, into, texture); });
  } else {
    draw_triangles(batch, viewport, texture);
  }
}

void Renderer::draw_triangles(const Batch& batch, const Viewport& viewport, GLuint texture) {
  opaque(batch) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  use_program(batch, viewport);
  glBindTexture(GL_TEXTURE_2D, texture);
  geometry_.draw(batch.first_index, batch.index_count);
}

const Program& Renderer::program_for(unsigned key) {
  if (auto found = programs_.find(key); found != programs_.end()) return found->second;
  std::string defines;
  for (const auto& [feature, define] : kDefines) defines += key & feature ? define : "";
  return programs_.try_emplace(key, kSpriteVertexShader, kSpriteFragmentShader, defines)
      .first->second;
}

void Renderer::use_program(const Batch& batch, const Viewport& viewport) {
  const Material& material = batch.material;
  const bool masked = material.masking != Masking::Everywhere;
  const bool animated = material.shine || material.fire;
  const bool plain = !masked && !animated && !material.lit;
  // A tint that is the same all over a rectangle can stay on the fast path.
  const bool batch_tint = plain && batch.tinted && batch.one_color && batch.upright;
  // The rarer programs always tint, so that fewer have to be built.
  unsigned key = 0;
  if ((batch.tinted && !batch_tint) || masked || animated) key |= kTinted;
  if (batch_tint) key |= kBatchTint;
  if (batch_tint && !material.picture) key |= kBlank;
  if (masked) key |= kMasked;
  if (material.lit) key |= kLit;
  if (material.shine) key |= kShine;
  if (material.fire) key |= kFire;
  const Program& program = program_for(key);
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
