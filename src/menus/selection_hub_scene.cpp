/*
 * Builds the hub from which activities are chosen: a scrolling shelf, a page with two treasures
 * that cost coins, and a wheel of prizes. Shelf cards, treasures and prizes all send "btnSelect"
 * with an activity's number to the object with selectionscript. The builders also fill that
 * component's fields, and some read what earlier ones left there, so build_selection_hub() has to
 * keep its order: the list of coin displays and the coin popup come before the treasures. Pages
 * are separate objects that start inactive, apart from the first.
 */
#include <array>

#include "kit/list_cues.h"
#include "kit/watchers.h"
#include "menus/menu_parts.h"
#include "shell/navigation.h"
#include "shell/selection_script.h"

namespace gloop {
namespace {

constexpr Folder art = kMenuArt;

// Each page is drawn over the ones before it. The top buttons lie above the second page but below
// the wheel page, which covers them; the purse uses kOverWheel and so shows on the wheel page too.
enum Order {
  kTiles = 1,
  kSecondPage = 10,
  kTopButtons = 20,
  kWheelPage = 30,
  kPrizes = 40,  // all in one mask layer: the prizes' windows never overlap
  kOverWheel = 60,
  kPopup = 70,
};

// `activity` is what a tap sends to the hub, and it also makes the name of the tile's object. It
// is not the tile's place on the shelves.
struct Tile {
  int activity;
  const char* picture;
  const char* caption;
};

// The shop window, column by column.
constexpr std::array<Tile, 22> kShelves{{
    {1, "glitter", "Glitter"},          {7, "mermaid", "Mermaid"},
    {5, "unicorn", "Unicorn"},          {8, "chocolate", "Chocolate"},
    {19, "watermelon", "Watermelon"},   {20, "pop_it", "Pop-it"},
    {22, "frozen", "Frozen"},           {2, "halloween", "Halloween"},
    {16, "floral", "Flowers"},          {4, "jelly", "Jelly shapes"},
    {12, "cosmetic", "Lipstick"},       {18, "magnetic", "Magnetic"},
    {9, "super_slime", "Super slime"},  {23, "edible", "Yummy slime"},
    {24, "biscuit", "Biscuits"},        {6, "hand_slime", "Hand slime"},
    {13, "toilet", "Toilet slime"},     {17, "recipe_book", "Recipe book"},
    {21, "anti_stress", "Calm toys"},   {14, "football", "Football"},
    {15, "cash_register", "Shop till"}, {3, "cleaning", "Cleaning"},
}};

// The two that cost coins are on the second page.
constexpr Tile kSquishyToy{10, "squishy", "Squishy toy"};
constexpr Tile kSlimeMixer{11, "swirl_mixer", "Slime mixer"};

// The numbers here are places in kShelves, not activities: kShelves[12] is Super slime, which is
// activity 9. Moving a tile on the shelves can therefore change the prizes. The order here is also
// the order around the wheel and in the hub's AllObjects.
constexpr std::array<Tile, 13> kWheelPrizes{
    kSlimeMixer, kShelves[0], kShelves[1], kShelves[2], kShelves[3],  kShelves[4], kShelves[5],
    kShelves[6], kShelves[7], kShelves[8], kShelves[9], kShelves[12], kShelves[13]};

Sprite picture_of(const Tile& tile) { return Folder{"shell/tiles"}(tile.picture); }
// build_treasures() finds the parts of a price tag by this name, as in "Activity10/Coin", so the
// two have to change together.
std::string name_of(const Tile& tile) { return "Activity" + std::to_string(tile.activity); }

// Stays upright on the turning wheel, and stays wrapped until it can be taken.
class WheelPrize : public Component {
 public:
  // The collider doubles as the state of the prize: while it is off the gift shows, and once it is
  // switched on the picture takes the gift's place. Nothing else needs to be told, but the
  // children "Gift" and "Picture" have to exist.
  void on_frame() override {
    object().set_angle(0);
    const bool open = object().collider().enabled();
    object().child("Gift").set_active(!open);
    object().child("Picture").set_active(open);
  }
};

Prop top_button(Prop button, std::string_view picture, float x) {
  return button.picture(art(picture), kTopButtons).at({x, kTopRow}).scaled(kTopButtonScale);
}

// The hub starts over on its first page.
void add_way_back(Prop page, int order) {
  page.spawn("Back").picture(Sprite("kit/home"), order).at({-4.2f, kTopRow}).with<Button>(go_home);
}

Prop build_first_page(Object hub) {
  Prop page = spawn("MainSelection");
  // The corner holds no button, so that a second tap on a home button does nothing.
  page.spawn("Logo").picture(art("menu/logo"), kTiles).at({-3.62f, 2.68f}).scaled(0.36f);
  top_button(page.spawn("PlayroomDoor"), "buttons/playroom", -1.6f).with<Button>([] {
    load_scene("Playroom");
  });
  // This constant of selectionscript tells the hub which page to show; the kSecondPage in Order
  // above is a sorting order.
  top_button(page.spawn("Treasures"), "buttons/treasure", -0.35f)
      .with<Button>(hub, "MainSelection", selectionscript::kSecondPage);

  // The lower shelf keeps its cards clear of the strip along the bottom edge where a wrist rests.
  // Four whole columns fill the width, with room at the ends for the arrows.
  constexpr Vec2 kCell{2.3f, 2.3f};
  constexpr float kTileScale = 0.9f;
  // The view is 9.6 wide, so four columns of 2.3 take 9.2 and leave 0.2 at either end. Its height
  // of 4.6 holds exactly two rows.
  ScrollView& list = add_scroll_view(page.spawn("NewSelection").at({0, -0.43f}),
                                     {-4.8f, -kCell.y, 4.8f, kCell.y}, Scrolls::Horizontally);
  for (const Tile& tile : kShelves) {
    const Prop card = list.content().spawn(name_of(tile)).scaled(kTileScale);
    dress_tile(card, picture_of(tile), tile.caption, kTiles)
        .with<Button>(hub, "btnSelect", tile.activity);
  }
  // The 22 cards fill eleven columns of two.
  list.lay_out_row(kCell, 2);
  list.set_position({1, 0});  // where the opening sweep begins
  add_more_cues(Prop(page.child("NewSelection")), -0.22f, kTopButtons);
  return page;
}

// Gives the treasure's button, and adds the coin and the number of its price tag to `CoinsText`.
Prop add_treasure(Prop page, selectionscript& hub, const Tile& tile, float x, std::string button) {
  // The tag hangs on the treasure, while the button is a child of it. The caller gets the button,
  // so it has to look up the tag by the treasure's name.
  Prop treasure = page.spawn(name_of(tile)).at({x, 0.2f}).scaled(1.4f);
  const Vec2 tag{-0.3f, -1.42f};
  hub.CoinsText.push_back(
      treasure.spawn("Coin").picture(art("hub/coin"), kSecondPage + 1).at(tag).scaled(0.75f));
  hub.CoinsText.push_back(treasure.spawn("Price")
                              .at(tag + Vec2{0.56f, 0})
                              .text(std::to_string(hub.kPrice), headline(0.46f), kSecondPage + 1));
  return dress_tile(treasure.spawn(std::move(button)), picture_of(tile), tile.caption,
                    kSecondPage + 1)
      .with<Button>(hub.object(), "btnSelect", tile.activity);
}

Prop build_treasures(selectionscript& hub) {
  Prop page = spawn("TreasureItems").inactive();
  add_treasure(page, hub, kSquishyToy, -1.9f, "Button (10)");
  // A toy that is already unlocked loses its price tag. Both parts stay in CoinsText, so code that
  // activates everything in that list would bring them back.
  if (preferences().get("Unlock") == 1) {
    page.child("Activity10/Coin").deactivate();
    page.child("Activity10/Price").deactivate();
  }
  // The mixer's own button starts switched off. Until something enables it, the padlock on top
  // takes the tap and opens the coin popup; in the first frame that finds it enabled, the padlock
  // removes itself.
  const Prop mixer = add_treasure(page, hub, kSlimeMixer, 1.9f, "Button (11)").off<Button>();
  const Prop padlock = mixer.spawn("Padlock").picture(art("hub/lock"), kSecondPage + 4);
  padlock.add<Once>([mixer] { return mixer.get<Button>().enabled(); },
                    [padlock] { padlock.deactivate(); });
  // The popup is copied into the action here, so hub.PopUp has to be set before this page is
  // built.
  padlock.add<Button>([popup = hub.PopUp] { popup.activate(); });
  return page;
}

Prop build_vault() {
  Prop page = spawn("TreasurePage").inactive().picture(art("hub/vault"), kSecondPage);
  page.spawn("Title").at({-1.7f, kTopRow}).text("Treasures", headline(0.55f), kSecondPage + 1);
  add_way_back(page, kSecondPage + 1);
  return page;
}

Prop build_coin_popup(Object hub) {
  Prop popup = dress_popup(spawn("PopUp").inactive(), art("popups/panel"), kPopup);
  popup.spawn("Earn").picture(art("popups/earn"), kPopup + 2).at({0, 0.45f});
  popup.spawn("Words")
      .at({0, -1.05f})
      .text("Play to collect 10 coins!", {.max_width = 4.4f}, kPopup + 2);
  add_close_button(popup, "ClosePopUp", kPopup + 2).with<Button>(hub, "Crosss");
  return popup;
}

Prop add_prize(Prop wheel, Object hub, int place) {
  constexpr float kRadius = 2.14f;
  const Tile& tile = kWheelPrizes.at(place);
  const int order = kPrizes;
  Prop prize = wheel.spawn("Prize" + std::to_string(tile.activity))
                   .picture(art("hub/medal"), kWheelPage + 2)
                   .at(direction(90 - 360.0f * place / kWheelPrizes.size()) * kRadius)
                   .with<WheelPrize>();
  prize.spawn("Gift").picture(art("hub/gift"), order).scaled(0.7f);
  Prop picture = prize.spawn("Picture").inactive();
  // The window has the shape of the medal and clips the square tile to it. Its range is the single
  // order that the tiles use, so the coin, which is drawn at kOverWheel, is not cut.
  picture.spawn("Window").scaled(0.9f).with<SpriteMask>(art("hub/medal"), order, order);
  picture.spawn("Tile").picture(picture_of(tile), order).scaled(0.51f).masked(Masking::InsideMasks);
  if (tile.activity == kSlimeMixer.activity && preferences().get("Unlock2") == 0) {
    picture.spawn("Coin").picture(art("hub/coin"), kOverWheel).at({0.32f, -0.32f}).scaled(0.5f);
  }
  // With the collider off the prize cannot be tapped, and WheelPrize keeps it wrapped.
  return make_button(prize, hub, "btnSelect", tile.activity).off<BoxCollider>();
}

Prop build_wheel_page(selectionscript& hub) {
  Prop page = spawn("WheelPage").inactive().picture(art("hub/fair"), kWheelPage).with<Blocker>();
  // High enough that a prize which stops at the bottom stays clear of a resting wrist.
  Prop wheel = page.spawn("Wheel").picture(art("hub/wheel"), kWheelPage + 1).at({0, 0.1f});
  hub.Wheel = wheel.sound(sfx("wheel_spin"));
  for (int place = 0; place < std::ssize(kWheelPrizes); ++place) {
    // A prize's index in AllObjects is its place on the wheel, counted from the top.
    hub.AllObjects.push_back(add_prize(wheel, hub.object(), place));
  }
  // The button is a child of the page rather than of the wheel, so it stays upright at the centre
  // while the wheel turns. The sound is a second action on the same tap, beside the event to the
  // hub.
  page.spawn("Spin")
      .picture(art("hub/spin"), kOverWheel)
      .at(wheel.local_position())
      .with<Idle>(Idle::Breathe)
      .add<Button>(hub.object(), "SpinBtn")
      .clicked.add([wheel] { wheel.audio().play(); });
  add_way_back(page, kOverWheel);
  hub.b_bg = page.spawn("Overlay").picture(art("hub/luck"), kPopup).hidden();
  hub.Luck = page.spawn("Luck").at({0, -0.4f}).text("Good luck!", headline(1), kPopup + 1).hidden();
  return page;
}

}  // namespace

void build_selection_hub() {
  Prop owner = spawn("SelectionHub").picture(art("hub/backdrop"));
  selectionscript& hub = owner.add<selectionscript>();

  Prop purse =
      spawn("Purse").picture(art("hub/purse"), kOverWheel).at({3.8f, kTopRow}).scaled(0.88f);
  hub.CText =
      purse.spawn("CText").at({0.33f, 0}).text("", {.size = 0.42f, .max_width = 1}, kOverWheel + 1);
  // This assignment replaces the whole list, so it has to come before add_treasure() appends to
  // it. In the end the list holds the purse and its number, then the coin and price of the squishy
  // toy, then those of the mixer.
  hub.CoinsText = {purse, hub.CText};
  spawn_music_toggle({2.15f, kTopRow}, kTopButtons);
  make_button(top_button(spawn("Tyar"), "buttons/wheel", 0.9f), owner, "MainSelection",
              selectionscript::kWheelPage);

  hub.PopUp = build_coin_popup(owner);
  hub.MainSelectionObj = build_first_page(owner);
  // A braced list is evaluated from left to right, so the pages are built in this order, which is
  // also their order in SelectionItems. The vault and the treasures are separate objects: the
  // vault brings the backdrop, title and way back, and the treasures only the goods.
  hub.SelectionItems = {build_wheel_page(hub), build_vault(), build_treasures(hub)};
}

}  // namespace gloop
