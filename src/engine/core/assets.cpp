/*
 * Keeps one catalogue for the whole process and turns asset names into the small ids that Sprite
 * and Sound carry. Names, bounds and lengths are read back through the id, so a handle sees facts
 * that were replaced after it was made. Each look-up by name also marks the asset as wanted, and
 * the take_named functions hand over the marked ones and clear the marks. A baked asset can be
 * named only after catalog::open() has read its line.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/failure.h"
#include "engine/core/pixels.h"

namespace gloop {
namespace {

// The assets of one kind, with what is known of each.
template <class Handle, class Facts>
class Shelf {
 public:
  struct Entry {
    std::string name;
    Facts facts;
    bool named = false;
  };

  explicit Shelf(std::string kind) : kind_(std::move(kind)) {}

  // A known name keeps its id and gets new facts, so handles already given out stay good. With
  // three entries on the shelf a new name gets id 3, and putting it again leaves it at 3.
  void put(const std::string& name, Facts facts) {
    const auto [place, is_new] = ids_.try_emplace(name, static_cast<int>(entries_.size()));
    if (is_new) entries_.push_back({name, facts});
    entries_[place->second].facts = facts;
  }

  int look_up(std::string_view name) {
    const auto found = ids_.find(name);
    if (found == ids_.end()) throw StepFailure("no " + kind_ + " \"" + std::string(name) + '"');
    entries_[found->second].named = true;
    return found->second;
  }

  const Entry& at(int id) const {
    // A negative id belongs to a handle made without a name. Other ids come from look_up(), and
    // stay in range because entries are not erased.
    if (id < 0) throw StepFailure("no " + kind_ + " is set");
    return entries_[id];
  }

  std::vector<Handle> take_named() {
    std::vector<Handle> handles;
    for (Entry& entry : entries_) {
      if (entry.named) handles.emplace_back(entry.name);
      // Must come after the handle is made: its constructor goes through look_up(), which sets the
      // mark again.
      entry.named = false;
    }
    return handles;
  }

 private:
  std::string kind_;
  std::vector<Entry> entries_;
  // The transparent comparison lets look_up() search with a string_view without building a string.
  std::map<std::string, int, std::less<>> ids_;
};

struct Catalog {
  std::string folder;
  Shelf<Sprite, Rect> pictures{"picture"};
  Shelf<Sound, float> sounds{"sound"};
  std::unordered_map<char32_t, Glyph> glyphs;
  std::map<int, std::shared_ptr<const Pixels>> defined;  // by the picture's id
};

Catalog& the_catalog() {
  static Catalog catalog;
  return catalog;
}

std::istream& operator>>(std::istream& in, Rect& rect) {
  return in >> rect.left >> rect.bottom >> rect.right >> rect.top;
}

// Reads one line: the kind, then for a picture or sound a name that runs to the next tab and so
// may hold spaces, then the numbers. "sound", "pop" and 0.4 store a length of 0.4. An unknown kind
// or a number that cannot be read gives false.
bool read_entry(const std::string& line, Catalog& into) {
  std::istringstream fields(line);
  // Keeps the point as the decimal sign, whatever the global locale is.
  fields.imbue(std::locale::classic());
  std::string kind;
  std::string name;
  std::getline(fields, kind, '\t');
  if (kind == "glyph") {
    unsigned character = 0;
    Glyph glyph;
    fields >> character >> glyph.advance >> glyph.bounds;
    // The cell comes as left, top, right, bottom, unlike the bounds, so the operator for Rect
    // cannot read it.
    fields >> glyph.cell.left >> glyph.cell.top >> glyph.cell.right >> glyph.cell.bottom;
    into.glyphs[character] = glyph;
  } else if (Rect bounds; kind == "picture") {
    std::getline(fields, name, '\t') >> bounds;
    into.pictures.put(name, bounds);
  } else if (float length = 0; kind == "sound") {
    std::getline(fields, name, '\t') >> length;
    into.sounds.put(name, length);
  } else {
    return false;
  }
  return !fields.fail();
}

std::string joined(std::string_view a, char separator, std::string_view b) {
  return std::string(a).append(1, separator).append(b);
}

}  // namespace

Sprite::Sprite(std::string_view name) : id_(the_catalog().pictures.look_up(name)) {}
const std::string& Sprite::name() const { return the_catalog().pictures.at(id_).name; }
Rect Sprite::bounds() const { return the_catalog().pictures.at(id_).facts; }

std::shared_ptr<const Pixels> Sprite::pixels() const {
  const auto found = the_catalog().defined.find(id_);
  return found == the_catalog().defined.end() ? nullptr : found->second;
}

Sound::Sound(std::string_view name) : id_(the_catalog().sounds.look_up(name)) {}
const std::string& Sound::name() const { return the_catalog().sounds.at(id_).name; }
float Sound::length() const { return the_catalog().sounds.at(id_).facts; }

Sound sfx(std::string_view name) { return Folder{"sounds"}.sound(name); }

Sprite Folder::operator()(std::string_view name) const { return Sprite(joined(path, '/', name)); }

// In the folder edible/pan, "candy" with "pink" names edible/pan/candy.pink.
Sprite Folder::operator()(std::string_view name, std::string_view variant) const {
  return (*this)(joined(name, '.', variant));
}

Sound Folder::sound(std::string_view name) const { return Sound(joined(path, '/', name)); }

namespace catalog {

void open(const std::string& folder) {
  if (the_catalog().folder == folder) return;
  const std::string path = folder + "/catalog.tsv";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  for (std::string line; std::getline(file, line);) {
    if (!read_entry(line, the_catalog())) throw std::runtime_error(path + ": bad line: " + line);
  }
  // Set only when every line has been read, so an attempt that threw is not taken for an open
  // catalogue by the check at the top.
  the_catalog().folder = folder;
}

const std::string& folder() { return the_catalog().folder; }

const Glyph& glyph(char32_t character) {
  auto& glyphs = the_catalog().glyphs;
  const auto found = glyphs.find(character);
  return found != glyphs.end() ? found->second : glyphs[U'\uFFFD'];
}

// The name has to be on the shelf before the Sprite can be made from it. Since a repeated name
// keeps its id, the new pixels take the place of the old ones for every handle.
Sprite define_picture(const std::string& name, Pixels pixels, Rect bounds) {
  the_catalog().pictures.put(name, bounds);
  const Sprite picture(name);
  the_catalog().defined[picture.id()] = std::make_shared<Pixels>(std::move(pixels));
  return picture;
}

std::vector<Sprite> take_named_sprites() { return the_catalog().pictures.take_named(); }
std::vector<Sound> take_named_sounds() { return the_catalog().sounds.take_named(); }

}  // namespace catalog

}  // namespace gloop
