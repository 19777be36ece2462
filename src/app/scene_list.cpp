#include "app/scene_list.h"

// Declares the function that builds a scene and gives its address, so that a scene takes one line.
#define BUILT_BY(function) \
  [] {                     \
    void function();       \
    function();            \
  }

namespace gloop {

// The game loads scenes by name, by fixed index and by "this index + 1", so this order holds.
std::vector<SceneEntry> scene_list() {
  // clang-format off
  return {
      /*  0 */ {"0.Mainmenu", BUILT_BY(build_main_menu)},
      /*  1 */ {"Playroom", BUILT_BY(build_playroom)},
      /*  2 */ {"ShoppingNew", BUILT_BY(build_shopping)},
      /*  3 */ {"6Shopping", BUILT_BY(build_supermarket)},
      /*  4 */ {"7CashRegister", BUILT_BY(build_checkout)},
      /*  5 */ {"Mixing2", BUILT_BY(build_mixing)},
      /*  6 */ {"FlavMixing", BUILT_BY(build_flavour)},
      /*  7 */ {"Dotsplaying", BUILT_BY(build_dots)},
      /*  8 */ {"SMScene10Stratch", BUILT_BY(build_stretch)},
      /*  9 */ {"ActivitySelection", BUILT_BY(build_activity_hub)},
      /* 10 */ {"HallowenSlime", BUILT_BY(build_halloween_stir)},
      /* 11 */ {"HalloweenToppings", BUILT_BY(build_halloween_toppings)},
      /* 12 */ {"GlitterBowl", BUILT_BY(build_glitter_bowl)},
      /* 13 */ {"HandPrints", BUILT_BY(build_hand_prints)},
      /* 14 */ {"1.Selection", BUILT_BY(build_selection_hub)},
      /* 15 */ {"JellyShapes", BUILT_BY(build_jelly_shapes)},
      /* 16 */ {"JellyPlay", BUILT_BY(build_jelly_play)},
      /* 17 */ {"MermaidSlime", BUILT_BY(build_mermaid_stir)},
      /* 18 */ {"MermaidToppings", BUILT_BY(build_mermaid_toppings)},
      /* 19 */ {"SlimeHandUpdate", BUILT_BY(build_hand_slime_chooser)},
      /* 20 */ {"HandActivitySelection", BUILT_BY(build_hand_activities)},
      /* 21 */ {"UnicornHorseMaking", BUILT_BY(build_unicorn_moulds)},
      /* 22 */ {"UnicornDecoration", BUILT_BY(build_unicorn_decoration)},
      /* 23 */ {"UnicornFly", BUILT_BY(build_pony_flight)},
      /* 24 */ {"PressMixing", BUILT_BY(build_press_mixing)},
      /* 25 */ {"BubbleBlowing", BUILT_BY(build_bubble)},
      /* 26 */ {"SuperSlime", BUILT_BY(build_super_slime)},
      /* 27 */ {"SquishyToy", BUILT_BY(build_squishy_toy)},
      /* 28 */ {"LoadingScene", BUILT_BY(build_loading_screen)},
      /* 29 */ {"MagnetPlay", BUILT_BY(build_magnet_play)},
      /* 30 */ {"ChoclateSline", BUILT_BY(build_chocolate_stir)},
      /* 31 */ {"CosmeticSlime", BUILT_BY(build_cosmetic_slime)},
      /* 32 */ {"0.MagnericSlime", BUILT_BY(build_magnetic_mixing)},
      /* 33 */ {"WatermelonCutting", BUILT_BY(build_watermelon_cutting)},
      /* 34 */ {"00.GummyLiquid", BUILT_BY(build_gummy_liquid)},
      /* 35 */ {"WatermelonMixing", BUILT_BY(build_watermelon_mixing)},
      /* 36 */ {"WatermelonStretch", BUILT_BY(build_watermelon_stretch)},
      /* 37 */ {"PopSlime", BUILT_BY(build_pop_colours)},
      /* 38 */ {"PopPiping", BUILT_BY(build_pop_piping)},
      /* 39 */ {"PopMould", BUILT_BY(build_pop_mould)},
      /* 40 */ {"PopPlay", BUILT_BY(build_pop_play)},
      /* 41 */ {"0.FloralSlime", BUILT_BY(build_floral)},
      /* 42 */ {"FrozenMixing", BUILT_BY(build_frozen_mixing)},
      /* 43 */ {"HatCatch", BUILT_BY(build_hat_catch)},
      /* 44 */ {"DeformLooks", BUILT_BY(build_deform_looks)},
      /* 45 */ {"DeformToy", BUILT_BY(build_deform_toy)},
      /* 46 */ {"GlitterJars", BUILT_BY(build_glitter_jars)},
      /* 47 */ {"SlimeRecipe", BUILT_BY(build_recipe_book)},
      /* 48 */ {"SuperSlimeNew", BUILT_BY(build_super_slime_chooser)},
      /* 49 */ {"MakeupSlime", BUILT_BY(build_makeup_slime)},
      /* 50 */ {"Cooking", BUILT_BY(build_cooking)},
      /* 51 */ {"0.AntiStress", BUILT_BY(build_anti_stress)},
      /* 52 */ {"GlowAndOcean", BUILT_BY(build_glow_and_ocean)},
      /* 53 */ {"ConeCutting", BUILT_BY(build_cone_cutting)},
      /* 54 */ {"ShapedSlime", BUILT_BY(build_shaped_slime)},
      /* 55 */ {"0.Football", BUILT_BY(build_football)},
      /* 56 */ {"0.CashRegistery", BUILT_BY(build_cash_register)},
      /* 57 */ {"Cleaning", BUILT_BY(build_cleaning)},
      /* 58 */ {"AirportEntrance", BUILT_BY(build_airport_entrance)},
      /* 59 */ {"TokenMachine", BUILT_BY(build_token_machine)},
      /* 60 */ {"VisaDesk", BUILT_BY(build_visa_desk)},
      /* 61 */ {"TicketDesk", BUILT_BY(build_ticket_desk)},
      /* 62 */ {"LuggagePayment", BUILT_BY(build_luggage_payment)},
      /* 63 */ {"0.EadibleCollection", BUILT_BY(build_edible_collection)},
      /* 64 */ {"MarshmallowOven", BUILT_BY(build_marshmallow_oven)},
      /* 65 */ {"4.Playing", BUILT_BY(build_oven_slime_play)},
      /* 66 */ {"HazelnutSpread", BUILT_BY(build_hazelnut_spread)},
      /* 67 */ {"0.OreaCut", BUILT_BY(build_biscuit_cutting)},
      /* 68 */ {"MarshmallowPan", BUILT_BY(build_marshmallow_pan)},
      /* 69 */ {"SugarPack", BUILT_BY(build_sugar_pack)},
      /* 70 */ {"3.Playing", BUILT_BY(build_sugar_slime_play)},
      /* 71 */ {"3.Mix", BUILT_BY(build_candy_pot)},
      /* 72 */ {"3.Bailna", BUILT_BY(build_rolling)},
      /* 73 */ {"BiscuitFitting", BUILT_BY(build_biscuit_fitting)},
      /* 74 */ {"5.OreoPlaying", BUILT_BY(build_candy_slime_play)},
      /* 75 */ {"6.Oreoeat", BUILT_BY(build_eating)},
  };
  // clang-format on
}

}  // namespace gloop
