/*
 * Draws text as quads cut from a glyph atlas, one for each character that is not a space. Drawing
 * and measuring both build a fresh Layout, which decodes the UTF-8 into lines, measures them in
 * ems and settles the final em size, so a changed text or style needs no further call. The whole
 * outline is painted before the fill, so that no letter's outline covers its neighbour.
 */
#include "engine/draw/label.h"

#include <vector>

namespace gloop {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;

constexpr char32_t kReplacement = 0xFFFD;

// Takes one character off the front of `text`. Bytes that are not UTF-8 give kReplacement.
char32_t take_character(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (first < 0x80) return first;
  // Bytes from 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 would start overlong forms,
  // and those above 0xF4 lead beyond Unicode.
  if (first < 0xC2 || first > 0xF4) return kReplacement;

  int following = first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
  // Keeps the first byte's share of the bits: E2 82 AC starts as 2, becomes 0x82 and ends as
  // 0x20AC.
  char32_t character = first & (0x3F >> following);
  for (; following > 0; --following) {
    // The byte that does not fit stays in `text`, so a character cut short does not swallow the
    // one after it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

struct Line {
  std::u32string characters;
  float width = 0;  // ems
};

std::vector<Line> split_lines(std::string_view text) {
  // There is a line even for empty text, because widest() dereferences the largest element.
  std::vector<Line> lines(1);
  while (!text.empty()) {
    char32_t character = take_character(text);
    if (character == '\t') character = ' ';
    if (character == '\n') lines.emplace_back();
    if (character < ' ') continue;
    lines.back().characters += character;
    lines.back().width += catalog::glyph(character).advance;
  }
  return lines;
}

float widest(const std::vector<Line>& lines) {
  return std::ranges::max_element(lines, {}, &Line::width)->width;
}

// A label's lines, placed around its pivot.
struct Layout {
  Layout(std::string_view text, const TextStyle& style)
      : lines(split_lines(text)), em(style.size), align(style.align) {
    const float width = widest(lines) * em;
    // Widths grow in step with em, so one scaling is enough: 6 units of text under a limit of 4
    // turn an em of 0.4 into about 0.27.
    if (style.max_width > 0 && width > style.max_width) em *= style.max_width / width;
  }

  // Where a line of `width` ems begins.
  float start(float width) const {
    return align == Align::Left ? 0 : -width * em / (align == Align::Centre ? 2 : 1);
  }

  Rect area() const {
    const float width = widest(lines);
    const float half_height = lines.size() * kLineHeight * em / 2;
    return {start(width), -half_height, start(width) + width * em, half_height};
  }

  void paint(Painter& painter, Sprite atlas, const Placement& placement, Color color) const {
    // The first baseline, with capitals centred in their line: for an em of 1 it lies 0.95 below
    // the top, which leaves 0.25 above the capitals and 0.25 under them.
    float y = area().top - (kLineHeight + kCapitalHeight) / 2 * em;
    for (const Line& line : lines) {
      float x = start(line.width);
      for (char32_t character : line.characters) {
        const Glyph& glyph = catalog::glyph(character);
        const Rect& box = glyph.bounds;
        if (character != ' ') {
          painter.quad(
              atlas, placement,
              {x + box.left * em, y + box.bottom * em, x + box.right * em, y + box.top * em}, color,
              glyph.cell);
        }
        x += glyph.advance * em;
      }
      y -= kLineHeight * em;
    }
  }

  std::vector<Line> lines;
  float em;  // world units
  Align align;
};

}  // namespace

void Label::draw(Painter& painter) const {
  if (text.empty() || color.a <= 0) return;
  const Layout layout(text, style);
  const Placement placement = object().placement();
  if (style.outline.a > 0) {
    // Neighbouring outlines overlap, and would outlast the letters if they faded at the same pace.
    const Color outline = style.outline.with_alpha(style.outline.a * color.a * color.a);
    layout.paint(painter, Sprite("font/outline"), placement, outline);
  }
  layout.paint(painter, Sprite("font/fill"), placement, color);
}

std::optional<Rect> Label::visible_area() const {
  if (color.a <= 0) return std::nullopt;
  const Rect area = Layout(text, style).area();
  return area.empty() ? std::nullopt : std::optional(area);
}

}  // namespace gloop
