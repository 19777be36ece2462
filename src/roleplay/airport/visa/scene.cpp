// The visa desk: the screen on the left, the passenger in the middle, the passport on the right.

#include "engine/widgets/button.h"
#include "kit/kit.h"
#include "roleplay/airport/visa/visa_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

// The screen and the separate Fields object both stand here, so that a field and its mark, both
// placed by row_y(), share a row.
constexpr Vec2 kScreen{-1.75f, 1.68f};
// Also the point that the passengers' arms are aimed at, so moving it turns and stretches them as
// well.
constexpr Vec2 kScanner{-0.4f, -0.55f};
constexpr Vec2 kLectern{3.3f, -0.15f};
// The base of a stack: the passport lies at 14, the visa at 15 and the approving tick at 16.
constexpr int kLecternOrder = 13;

// The y of a question's row on the screen.
float row_y(int row) { return 0.27f - 0.6f * static_cast<float>(row); }

// The arm on the scanner takes the place of the one that holds things.
class Reach : public Component {
 public:
  void on_start() override { object().parent().child(1).deactivate(); }
};

// VisaManager activates the arm as child 2 of the passenger, so nothing may be spawned on a figure
// ahead of it.
void add_passengers(VisaManager& desk) {
  desk.Charcters = add_figures(spawn("Passengers"), {1.3f, 0.05f}, 0.27f);
  for (int character = 0; character < std::ssize(kPassengers); ++character) {
    constexpr Vec2 kShoulder{-0.32f, 0.66f};
    // From the scanner to the shoulder of a passenger standing at the desk; its angle and length
    // shape the arm. For anyone but kAda it is (1.04, 0.69), a turn of about 34 degrees and a
    // length of about 1.25.
    const Vec2 way = VisaManager::spot_of(character) + kShoulder - kScanner;
    Prop(desk.Charcters[character])
        .spawn("reach")
        .at(kShoulder / kLifeSize)
        .turned(degrees(std::atan2(way.y, way.x)))
        .scaled(way.length() / kLifeSize, 1 / kLifeSize)
        .picture(kPeople("reach", kPassengers[character]), 10)
        .with<Reach>()
        .inactive();
  }
}

void add_screen(VisaManager& desk) {
  const Prop screen =
      spawn("Screen").at(kScreen).picture(kAirport("screen", "purple"), order::kTable);
  const Prop line = screen.spawn("scan line").picture(kAirport("scan_line"), kScreenOrder - 1);
  // The clip stands still until show_scanning() enables it.
  line.clip(Clip(1).looping().swing(Channel::PoseY, 0.62f, -0.62f)).off<ClipPlayer>();
  const Prop palm = screen.spawn("palm").picture(kAirport("palm_print"), kScreenOrder - 2);
  // Tied to the palm, so the manager only has to activate the palm for both to appear.
  line.with<ShownWith>(palm.inactive());

  // Empty and hidden until CharacterDetected() puts in the passenger's picture and switches the
  // button on.
  const Prop photo = screen.spawn("Photo").picture({}, kScreenOrder - 3).box({1.6f, 1.9f}).hidden();
  make_button(photo, desk.object(), "FaceClick").off<TouchButton>();
  guide(photo, Gesture::tap(), [&desk] { return !desk.PassportDummy.active(); });
  screen.spawn("form").picture(kAirport("form"), kScreenOrder).inactive();
  screen.spawn("face frame")
      .picture(kAirport("face_frame"), kScreenOrder - 1)
      .clip(pulse())
      .inactive();
  for (int row = 0; row < 3; ++row) {
    screen.spawn("Mark")
        .at({1.48f, row_y(row)})
        .scaled(0.62f)
        .picture({}, kScreenOrder + 5)
        .hidden();
  }
  // The idle face fills the screen only while neither the palm nor the photo is on it.
  add_idle_face(kScreen, [photo, palm] { return !palm.active() && !photo.sprite().enabled(); });
  desk.LCDItems = screen;
  desk.CahrsSps = kPeople.variants("photo", kPassengers);
  desk.TickCrossShow = tick_and_cross();
}

// Each field is built with its own enter button, which sends the message that checks that row.
void add_questions(VisaManager& desk) {
  desk.HintText = add_hint(kScreen + Vec2{-0.1f, 0.92f});
  const Prop fields = spawn("Fields").at(kScreen);
  const auto field = [&](const char* name, int row, const char* message) {
    const Prop prop = fields.spawn(name).at({-0.28f, row_y(row)});
    // VisaManager::check() looks this button up by the name "Check" to take it away after a right
    // answer.
    const Prop button = prop.spawn("Check").at({1.2f, 0});
    button.picture(kSigns("enter"), kScreenOrder + 4).with<Button>(desk.object(), message);
    button.sprite().pose.scale = {0.85f, 0.85f};
    // Only the first row starts active. A right answer opens the next child of Fields, so the rows
    // have to be created in the order of the questions.
    add_field(prop, 1.5f, desk.HintText, button).set_active(row == 0);
    return prop;
  };
  desk.PNumber = field("Number", 0, "PassNumberCheck");
  desk.ChName = field("Name", 1, "PassNameCheck");
  desk.Date = field("Date", 2, "PassDateCheck");
  desk.InputFieldParent = fields.inactive();

  // The three lists run in parallel by character index: the passenger at index 2 has number 357
  // and date "may 3". A new passenger needs an entry in each.
  desk.Pnumbers = {"123", "246", "357", "408", "519", "672"};
  desk.ChNames.assign(kPassengers.begin(), kPassengers.end());
  desk.Dates = {"may 1", "jan 2", "may 3", "oct 4", "dec 5", "feb 6"};
}

void add_machines(VisaManager& desk) {
  const Prop scanner = spawn("HandScanner").at(kScanner).scaled(0.9f);
  scanner.picture(kAirport("hand_scanner"), order::kTable + 1);
  // Off until the passenger has arrived at the desk.
  desk.Machine = make_button(scanner, desk.object(), "HandMachineClick").off<TouchButton>();
  guide(scanner, Gesture::tap(), [] { return !find("reach"); });

  // 4.37 is the height at which the camera is parked. PassportRecognized() sends it back to the
  // same value, so change both together.
  const Prop camera = spawn("FaceCamera").at({1.08f, 4.37f}).picture(kAirport("face_camera"), 12);
  const Prop flash = camera.spawn("flash").at({0, -0.3f}).picture(kAirport("flash"), 11).faded(0);
  flash.sprite().pose.scale.y = 1.4f;
  // The clip is the camera's but fades the flash; it is enabled once the camera has come down.
  camera.clip(Clip(3.4f).on(flash).swing(Channel::Alpha, 0, 1, 3));
  desk.FaceMachine = camera.off<ClipPlayer>();
}

void add_passport(VisaManager& desk) {
  spawn("Lectern").at(kLectern).picture(kAirport("lectern"), kLecternOrder);
  const Prop passport = spawn("Passport").at(kLectern).picture({}, kLecternOrder + 1);
  // The visa has to be child 0 of the passport and the tick child 1, as VisaManager reaches them
  // by number. The visa's picture is set at stamping, when the destination is looked up.
  const Prop visa = passport.spawn("Visa").at({0.66f, 0}).picture({}, kLecternOrder + 2).hidden();
  passport.spawn("approved")
      .at({1.15f, 0.8f})
      .picture(kSigns("tick"), kLecternOrder + 3)
      .inactive();
  desk.PassportDummy =
      passport.trigger({2.6f, 1.4f}, {0, 0.2f}).with<VisaStampDetection>().inactive();
  desk.Passports = kAirport.variants("passport", kPassengers);
  desk.StampsSps = kAirport.variants("visa", kCountries);

  // The stamp waits on its ink pad in view, and slides from there to the foot of the lectern.
  constexpr Vec2 kInkPad{4.08f, -2.05f};
  spawn("Ink pad").at(kInkPad + Vec2{0, -0.56f}).picture(kAirport("ink_pad"), kLecternOrder + 1);
  // The trigger on the passport accepts an object by this name alone.
  const Prop stamp = spawn("stamp").at(kInkPad).picture(kAirport("stamp"), order::kItem);
  stamp.touch_box().with<Cue>([] { chime("stamp"); });
  // Two strokes: the stamp is down at 0.85 and 1.65 seconds, and each sound starts 0.05 seconds
  // ahead of that.
  stamp.clip(Clip(2)
                 .track(Channel::PoseY,
                        {{0, 0}, {0.7f, 0.7f}, {0.85f, 0}, {1.5f, 0.7f}, {1.65f, 0}}, Ease::InQuad)
                 .event(0.8f, "Go")
                 .event(1.6f, "Go"));
  desk.Stamp = guide_to(stamp, visa).off<BoxCollider, ClipPlayer>();
  add_arrow("Stampindicator", kLectern + Vec2{0.66f, 0.5f});
}

}  // namespace

// The helpers fill in the desk's objects and lists, leaving the later stages hidden, inactive or
// switched off for VisaManager to bring in one by one.
void build_visa_desk() {
  set_stage(kAirport("hall", "teal"));
  add_counter({-2.1f, -1.3f}, "purple", "kim");
  auto& desk = add_controller<VisaManager>();
  add_passengers(desk);
  add_screen(desk);
  add_questions(desk);
  add_machines(desk);
  add_passport(desk);
  // Over the window: the rosette above the lectern, and the next button above the passenger, where
  // the face camera came down.
  desk.add_end_signs({3.5f, 2.35f}, scene_index() + 1, {1.0f, 2.48f}, 0.75f);
}

}  // namespace gloop
