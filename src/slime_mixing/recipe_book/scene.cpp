// The recipe book: each page shows a slime on the left, and its three steps on the right.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "slime_mixing/recipe_book/recipes.h"
#include "slime_mixing/recipe_book/slime_recipie.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/recipe_book"};
constexpr Folder kTiles{"shell/tiles"};
constexpr float kLeftPage = -2.05f;
constexpr float kRightPage = 2.12f;

// The pictures come last because the layers of an ingredient count upwards from kPicture.
enum Order { kPaper, kStrip, kPicture };

// Drawn to fill a cell of the strip, all of which answers to a touch.
void add_ingredient(const Prop& strip, const Ingredient& thing, Rect cell) {
  // The bounds of all layers together, so that one scale and one shift keep the layers in place on
  // each other. There must be at least one layer, since front() needs it.
  Rect bounds = thing.layers.front().bounds();
  for (const Sprite& layer : thing.layers) {
    const Rect more = layer.bounds();
    bounds = {std::min(bounds.left, more.left), std::min(bounds.bottom, more.bottom),
              std::max(bounds.right, more.right), std::max(bounds.top, more.top)};
  }
  const Vec2 size{cell.width(), cell.height()};
  // One scale for both directions keeps the shape. In a cell of 0.91 by 1.1, a drawing 2 wide and
  // 1 high gets min(0.87 / 2, 1.1) = 0.435; the 0.04 keeps neighbours apart.
  const float fit = std::min((size.x - 0.04f) / bounds.width(), size.y / bounds.height());
  // A drawing need not be centred on its origin, so its scaled centre is taken off to bring its
  // middle to the middle of the cell.
  const Prop prop = strip.spawn("Ingredient").at(cell.centre() - bounds.centre() * fit).scaled(fit);
  int order = kPicture;
  for (const Sprite& layer : thing.layers) prop.add<SpriteRenderer>(layer, order++);
  // The box is scaled along with the prop, so dividing by fit makes it the whole cell again.
  prop.box(size / fit, bounds.centre()).with<Jiggle>(std::vector{sfx(thing.sound)});
}

void add_step(const Prop& page, int step, const std::vector<Ingredient>& things) {
  constexpr float kRoom = 3.64f;
  const Prop strip =
      page.spawn("Step").at({kRightPage, 1.36f - 1.53f * step}).picture(art("step"), kStrip);
  strip.spawn("Number")
      .at({-1.76f, 0.62f})
      .text(std::to_string(step + 1), {.size = 0.3f, .color = kWhite}, kPicture);

  // Up to three things get cells 1.15 wide, and four share the room at 0.91 each. The row is
  // centred: three start at x = -1.15, four at -1.365.
  const Vec2 cell{std::min(1.15f, kRoom / static_cast<float>(things.size())), 1.1f};
  float x = -cell.x * static_cast<float>(things.size() - 1) / 2;
  for (const Ingredient& thing : things) {
    add_ingredient(strip, thing, Rect::around({x, 0}, cell));
    x += cell.x;
  }
}

Prop add_page(int number, const Recipe& recipe) {
  const Prop page = spawn("Page" + std::to_string(number));
  page.spawn("Title").at({kLeftPage, 1.95f}).text(recipe.title, headline(0.56f), kPicture);
  page.spawn("Tile")
      .at({kLeftPage, 0.4f})
      .scaled(1.12f)
      .picture(kTiles(recipe.tile), kPicture)
      .touch_box()
      .with<Jiggle>(std::vector{sfx("boing")});
  const Prop slime = page.spawn("Slime").at({kLeftPage, -1.68f}).scaled(0.8f);
  slime.picture(kKit("slime", recipe.look), kPicture)
      .touch_box()
      .with<Jiggle>(squishes())
      .with<Shine>();
  for (int step = 0; step < std::ssize(recipe.steps); ++step)
    add_step(page, step, recipe.steps[step]);
  // Every page is built with the scene and waits switched off until AllBtns activates it.
  return page.inactive();
}

}  // namespace

void build_recipe_book() {
  set_scenery(art("desk"));
  SlimeRecipie& book = add_controller<SlimeRecipie>();
  const Prop paper = spawn("Paper").at({0, -0.1f}).picture(art("pages"), kPaper).sound(sfx("page"));
  // All pages share this one sheet, which a tile tints; backbtn restores it from the first entries
  // of the two lists below.
  book.HerarichyImage = paper;
  book.Clrs = {kWhite};
  book.AllImages = {art("pages")};

  book.Homee = home_button(book.object(), "HOMEEE");
  // Not in the home button's place, where a double tap would close the book too.
  book.Back = picture_button(spawn("Back"), {4.15f, 2.6f}, Sprite("shell/buttons/close"),
                             book.object(), "backbtn")
                  .scaled(0.88f)
                  .inactive();

  book.MainSelection = spawn("MainSelection").at({0, -0.1f});
  ScrollView& list =
      add_scroll_view(book.MainSelection, Rect::around({}, {8.2f, 4.5f}), Scrolls::Vertically);
  list.order = kStrip;
  int number = 0;
  for (const Recipe& recipe : recipes()) {
    book.AllItems.push_back(add_page(number, recipe));
    const Prop tile = list.content().spawn("Recipe" + std::to_string(number)).scaled(0.85f);
    // The number sent to AllBtns must be the page's place in AllItems, so it goes up only here,
    // after both are made. The colour is copied into the callback because the table that recipe
    // refers to is gone once the loop ends.
    dress_tile(tile, kTiles(recipe.tile), recipe.title, kPicture)
        .add<Button>(book.object(), "AllBtns", number++)
        .clicked.add([paper, colour = recipe.paper] { paper.tinted(colour).audio().play(); });
  }
  // Two whole rows fill the window, with room at the ends for the arrows.
  list.lay_out_column({2, 2.2f}, 4);
  add_more_cues(book.MainSelection, 0.2f, kStrip + 1);
  // The second tile, since the numbers start from 0; it can be found only after the loop has made
  // it.
  guide(find("Recipe1"), Gesture::tap());
}

}  // namespace gloop
