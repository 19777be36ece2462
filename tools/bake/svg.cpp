/*
 * Expands an SVG's includes, makes one picture job for it or one for each palette that its root
 * tag lists, and draws each with librsvg. Until the drawing, the SVG is plain text searched for
 * tags, not a parsed tree, which is why comments are removed first. Shared parts and colours are
 * already in the text when a job is made, so its key changes with them.
 */
#include "svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "canvas.h"

namespace gloop::bake {
namespace {

constexpr char kMethod[] = "svg 1";
constexpr double kSvgPerUnit = 100;
constexpr int kDeepestInclude = 8;
constexpr size_t kNowhere = std::string::npos;

// Plain text, not a format string: in `{light}}` the first closing brace ends the placeholder and
// the second ends the CSS rule.
constexpr char kPaletteClasses[] =
    "<style>"
    ".light{stop-color:{light}}.base{stop-color:{base}}.dark{stop-color:{dark}}"
    ".light-fill{fill:{light}}.base-fill{fill:{base}}.dark-fill{fill:{dark}}"
    ".light-line{stroke:{light}}.base-line{stroke:{base}}.dark-line{stroke:{dark}}"
    "</style>";

// From the first `opening` (such as "<svg") to its '>'; empty when there is none.
std::string_view find_tag(std::string_view text, std::string_view opening) {
  // The first '>' ends the tag, so attribute values before it must not hold one. The result points
  // into `text` and is valid until that changes.
  const size_t start = text.find(opening);
  if (start == kNowhere) return {};
  const size_t end = text.find('>', start);
  if (end == kNowhere) fail("{} is never closed", opening);
  return text.substr(start, end + 1 - start);
}

std::string_view root_tag(std::string_view svg) {
  const std::string_view tag = find_tag(svg, "<svg");
  if (tag.empty()) fail("has no <svg> element");
  return tag;
}

size_t content_start(std::string_view svg) { return root_tag(svg).end() - svg.begin(); }

std::string_view attribute(std::string_view tag, std::string_view name) {
  // In `<include href="a.svg"/>` the name is at 9 and the quote at 14; the next quote of the same
  // kind is at 20, which leaves 20 - 14 - 1 = 5 characters. Single quotes work too.
  const size_t at = tag.find(std::string(name) + '=');
  if (at == kNowhere) return {};
  const size_t quote = at + name.size() + 1;
  return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
}

// Their line breaks stay, so that the parser's line numbers still fit the file.
void remove_comments(std::string& svg) {
  // Otherwise an `<include` or `<svg` inside a comment would be taken for a real tag.
  for (size_t at = svg.find("<!--"); at != kNowhere; at = svg.find("<!--", at)) {
    const size_t end = svg.find("-->", at);
    if (end == kNowhere) fail("a comment is never closed");
    svg.replace(at, end + 3 - at, std::count(&svg[at], &svg[end], '\n'), '\n');
  }
}

std::string read_with_includes(const fs::path& root, const fs::path& file, int depth = 0) {
  // A cycle is not tracked but noticed by its depth: the file itself is at 0, and includes may
  // nest down to 8.
  if (depth > kDeepestInclude) fail("{} includes itself", file.string());
  // Paths count from `root`, not from the folder of the including file.
  if (!fs::is_regular_file(root / file)) fail("the included '{}' is missing", file.string());
  std::string svg = read_file(root / file);
  remove_comments(svg);
  // Searches afresh each time, because the replacement moves the text that `tag` points into. The
  // part put in has had its own includes expanded.
  for (std::string_view tag; !(tag = find_tag(svg, "<include")).empty();) {
    const std::string part = read_with_includes(root, attribute(tag, "href"), depth + 1);
    const size_t start = content_start(part);
    // Takes what lies between the part's root tag and its last `</svg`, so the part's own viewBox
    // has no effect.
    svg.replace(tag.data() - svg.data(), tag.size(), part, start, part.rfind("</svg") - start);
  }
  return svg;
}

std::string coloured(std::string svg, const Palette& palette) {
  // Must come before the replacements, which also fill in the placeholders of these classes.
  svg.insert(content_start(svg), kPaletteClasses);
  replace_all(svg, "{light}", palette.light);
  replace_all(svg, "{base}", palette.base);
  replace_all(svg, "{dark}", palette.dark);
  replace_all(svg, "{variant}", palette.name);
  return svg;
}

Bounds bounds_of(const std::string& svg) {
  const Words box = split(attribute(root_tag(svg), "viewBox"), " ,\t\r\n");
  if (box.size() != 4) fail("needs a viewBox of four numbers");
  const double x = to_number(box[0]), y = to_number(box[1]);
  const double width = to_number(box[2]), height = to_number(box[3]);
  if (width <= 0 || height <= 0) fail("has an empty viewBox");
  // SVG's y runs down and that of the bounds runs up. A viewBox of `-50 -100 100 200` gives left
  // -0.5, bottom -1, right 0.5 and top 1. Writing `0 - y` avoids the negative zero that `-y` gives
  // for 0.
  return {x / kSvgPerUnit, (0 - y - height) / kSvgPerUnit, (x + width) / kSvgPerUnit,
          (0 - y) / kSvgPerUnit};
}

Canvas render(const std::string& svg, const Bounds& bounds) {
  const double width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
  Canvas canvas(pixels_for(width), pixels_for(height));
  const RsvgRectangle viewport{0, 0, width * kSvgPerUnit, height * kSvgPerUnit};
  // Scales each axis by the canvas's own pixel count, so the drawing fills the canvas even when
  // that count was rounded.
  cairo_scale(canvas.pen(), pixels_for(width) / viewport.width,
              pixels_for(height) / viewport.height);

  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                     svg.size(), &error)) {
    rsvg_handle_render_document(handle, canvas.pen(), &viewport, &error);
    g_object_unref(handle);
  }
  // Covers both a failed parse and a failed drawing. The message is copied before its error is
  // freed, and `fail` throws only after both are released.
  if (error) {
    const std::string message = g_strchomp(error->message);
    g_error_free(error);
    fail("{}", message);
  }
  return canvas;
}

Job picture_job(const std::string& name, const std::string& svg) {
  return {name, job_key(kMethod, name, svg), picture_files(name), [=](const fs::path& folder) {
            // Read when the job runs, so a bad viewBox fails that job and not the listing of jobs.
            const Bounds bounds = bounds_of(svg);
            return write_picture(render(svg, bounds), bounds, name, folder);
          }};
}

}  // namespace

std::vector<Job> svg_jobs(const Source& source, Palettes& palettes) {
  const std::string svg = read_with_includes(source.root, source.relative);
  const Words variants = split(attribute(root_tag(svg), "data-palettes"));
  if (variants.empty()) return {picture_job(source.name(), svg)};

  std::vector<Job> jobs;
  for (const Palette& palette : palettes.resolve(variants, source.relative.parent_path())) {
    // A source named `jar` with a palette `mint` becomes `jar.mint`.
    jobs.push_back(picture_job(source.name() + '.' + palette.name, coloured(svg, palette)));
  }
  return jobs;
}

}  // namespace gloop::bake
