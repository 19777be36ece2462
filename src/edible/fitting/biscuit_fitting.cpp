/*
 * Lays out the biscuit bottoms, brings in a tray of creams and then one of tops, and fits each
 * piece to the biscuit that the table of fits pairs it with. The bottoms handle their own
 * collisions but share one count on the controller, so the third fit from a tray, on whichever
 * bottom it falls, ends that tray's round.
 */
#include "edible/fitting/biscuit_fitting.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

Tween bring_in_tray(std::string_view name) { return slide_in(name, 1.7f, Ease::OutBack); }
void send_out_tray(std::string_view name) { send_out(find(name), 10, 1, Ease::InBack); }

}  // namespace

const Fit* fit_of(const Object& piece) {
  const Fit* fit = std::ranges::find(kFits, piece.tag(), &Fit::tag);
  return fit != std::end(kFits) ? fit : nullptr;
}

void BiscutFitting::on_start() {
  const Sprite look = InsideCream.at(game().Eadblecolor);
  for (const Object& cream : find("tray").children()) cream.sprite().set(look);
  for (const Object& cream : InsideBiscuit) cream.sprite().set(look);
  run(lay_out());
}

Sequence BiscutFitting::lay_out() {
  for (std::size_t i = 0; i < Oreo.size(); ++i) {
    Oreo[i].move_to(Pst.at(i), 1).ease(Ease::OutBack);
    co_await seconds(0.5f);
  }
  bring_in_tray("tray");
  co_await seconds(0.5f);
  find("hand").show();
}

void OreoBisCol::on_trigger_enter(Object piece) {
  const Fit* fit = fit_of(piece);
  // A piece tagged "Bis1" is taken only on the bottom named "Oreo2"; on another one it is left as
  // it is, free for another try.
  if (fit == nullptr || fit->biscuit != object().name()) return;
  zembra::hit(object());
  find("click-3").audio().play();
  object().clips().enable();
  object().child(fit->layer).show();
  object().punch_scale({0.1f, 0.1f}, 0.5f, 1, 0.5f).ease(Ease::Linear);

  int& fitted = find_component<BiscutFitting>().A;
  if (++fitted == BiscutFitting::kBiscuits) {
    // Back to zero before the next tray comes, so that the tops count up to three just as the
    // creams did.
    fitted = 0;
    finish(fit->layer);
  }
  piece.destroy();
}

void OreoBisCol::finish(Fit::Layer layer) {
  find("hand").hide();
  if (layer == Fit::kCream) {
    bring_in_tray("tray1").delay(1).on_complete(this, &OreoBisCol::OnDoneHand);
    send_out_tray("tray");
    zembra::amazing_u();
    zembra::particles_1();
  } else {
    send_out_tray("tray1");
    zembra::splendid();
    zembra::particles_2();
    bring_in_next();
  }
}

}  // namespace gloop
