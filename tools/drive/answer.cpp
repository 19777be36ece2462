/*
 * Turns one command into one JSON object. The queries `scenes` and `state` are answered here from
 * the world, and other commands go to Playthrough::perform(). An exception becomes the entry
 * `error`, so a bad command does not end the session, and the scene, frame and failures are added
 * in either case.
 */
#include "drive/answer.h"

#include <nlohmann/json.hpp>

#include "drive/survey.h"
#include "engine/engine.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

using Json = nlohmann::json;

Json to_list(Rect rect) { return {rect.left, rect.bottom, rect.right, rect.top}; }

Json describe(const Object& object) {
  const Vec3 position = object.position();
  Json entry = {{"name", object.name()},
                {"tag", object.tag()},
                {"position", {position.x, position.y, position.z}},
                {"components", Json::array()}};
  for (const Component* component : object.components()) {
    if (!component->running()) continue;
    entry["components"].push_back(component->class_name());
    if (const auto* source = dynamic_cast<const AudioSource*>(component)) {
      // An object can have several sources: one that plays makes the entry true, and a silent one
      // after it leaves it so. Without a running source there is no entry.
      entry["playing"] = source->playing() || entry.value("playing", false);
    }
  }
  if (const auto area = drawn_area(object)) entry["drawn"] = to_list(*area);
  if (const auto area = press_area(object)) entry["touch"] = to_list(*area);
  if (const Label* label = object.try_get<Label>()) entry["text"] = label->text;
  return entry;
}

void add_state(World& world, Json& reply) {
  for (const GameField& field : game_fields()) {
    // The fields differ in type, so the visitor is generic and lets the JSON value take the type
    // of the member.
    std::visit([&](auto member) { reply["game"][field.name] = game().*member; }, field.member);
  }
  reply["prefs"] = preferences().values();
  reply["log"] = world.take_log();
  Json& objects = reply["objects"] = Json::array();
  for (const Object& object : active_objects()) objects.push_back(describe(object));
}

std::string_view trimmed(std::string_view text) {
  // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty string.
  return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

}  // namespace

std::string answer(Playthrough& playthrough, std::string_view command) {
  Json reply;
  try {
    if (trimmed(command) == "scenes") {
      for (const SceneEntry& scene : playthrough.world().scenes())
        reply["scenes"].push_back(scene.name);
    } else if (trimmed(command) == "state") {
      add_state(playthrough.world(), reply);
    } else {
      playthrough.perform(command);
    }
  } catch (const std::exception& error) {
    reply["error"] = error.what();
  }
  // Read after the command, so that after `seed` they tell of the new world.
  reply["scene"] = scene_name();
  reply["frame"] = frame_count();
  reply["failures"] = playthrough.world().take_failures();
  // An indent of -1 keeps the reply on one line. Bytes that are not UTF-8, such as those of a bad
  // command quoted in the error, are replaced, as dump() would otherwise throw outside the try
  // block.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gloop
