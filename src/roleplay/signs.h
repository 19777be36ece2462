#pragma once

// How the role-play scenes prompt the child and answer.

#include "engine/engine.h"
#include "kit/watchers.h"

namespace gloop {

inline constexpr Folder kSigns{"roleplay/signs"};

// An object that waits for a tap swells to `size` over and over; the tap leaves it at a fixed size.
void start_pulse(const Object& object, float size);
void stop_pulse(const Object& object, float size = 1);

void switch_button(const Object& button, bool on);
// Whether the button is switched on. A press that began while it was on still ends with its click
// after it has been switched off (and several fingers can have presses under way at once), so a
// click that must count once asks this first.
bool button_is_on(const Object& button);
// Plays one of the common sounds.
void chime(std::string_view sound);

// The pictures of a right and of a wrong answer, in that order.
std::vector<Sprite> tick_and_cross();
// Shows and sounds one of them on `mark`.
void show_verdict(const Object& mark, const std::vector<Sprite>& pictures, bool right);

// A face on a screen, for as long as the screen has nothing else to show.
void add_idle_face(Vec2 at, std::function<bool()> idle);
// A hidden arrow that bobs over the point.
Prop add_arrow(std::string name, Vec2 tip, float angle = 0);
// The rosette "Indicator", inactive. It springs up in confetti when it is switched on, to `size`.
Prop add_done_sign(Vec2 at, bool with_praise = true, float size = 1);
// The next button, inactive in its place in the view.
Prop add_waiting_next(Vec2 at, const Object& target, std::string message, int number = 0);
// A key of a calculator, which takes quick presses.
Prop add_key(const Prop& key, Sprite cap, std::string legend, const Object& target,
             std::string message, int number = 0);

// A strip of paper with no height yet, which is at its full length at the y scale `printed`.
Prop add_paper(const Prop& prop, Sprite picture, int order, float printed);

}  // namespace gloop
