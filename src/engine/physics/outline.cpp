/*
 * Builds closed outlines by stepping round the origin or mirroring a table, and spreads points
 * evenly along such an outline. The builders go counter-clockwise and do not repeat the first
 * point at the end. Resampling cuts the outline at its sharp corners and divides each stretch by
 * itself, which is what keeps those corners.
 */
#include "engine/physics/outline.h"

#include <algorithm>

namespace gloop {
namespace {

constexpr int kCurvePoints = 48;
// Turns of more than about 41 degrees count as sharp: a square's corner has cosine 0, a 15 degree
// step of a rounded one 0.97.
constexpr float kSharpCosine = 0.75f;  // of the turn at a corner that must be kept

float length_of(const Outline& line) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += (line[i] - line[i - 1]).length();
  return length;
}

Vec2 point_along(const Outline& line, float distance) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    const float side = (line[i] - line[i - 1]).length();
    // The strict comparison passes over sides of length 0, so nothing is divided by 0.
    if (distance < side) return blend(line[i - 1], line[i], distance / side);
    distance -= side;
  }
  return line.back();
}

}  // namespace

Outline circle_outline(float radius) {
  Outline outline;
  for (int i = 0; i < kCurvePoints; ++i) {
    outline.push_back(direction(360.0f * i / kCurvePoints) * radius);
  }
  return outline;
}

Outline rounded_box_outline(Vec2 size, float corner_radius) {
  const Vec2 inner = size / 2 - Vec2{corner_radius, corner_radius};
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 towards = direction(45.0f + 90 * corner);
    // The centre of this corner's arc: `inner` with the signs of the diagonal direction.
    const Vec2 centre{std::copysign(inner.x, towards.x), std::copysign(inner.y, towards.y)};
    for (int angle = 0; angle <= 90; angle += 15) {
      outline.push_back(centre + direction(90.0f * corner + angle) * corner_radius);
    }
  }
  return outline;
}

Outline star_outline(float tip_radius, float notch_radius, int tips) {
  Outline outline;
  for (int i = 0; i < 2 * tips; ++i) {
    // Tips and notches alternate, starting with a tip at 90 degrees. With 5 tips that makes 10
    // points, 36 degrees apart.
    outline.push_back(direction(90 + 180.0f * i / tips) * (i % 2 == 0 ? tip_radius : notch_radius));
  }
  return outline;
}

Outline heart_outline(Vec2 size) {
  // The right half of a heart of size 1, from its tip to its notch.
  constexpr Vec2 kHalf[] = {{0, -0.5f},    {0.2f, -0.35f}, {0.36f, -0.18f}, {0.46f, -0.01f},
                            {0.5f, 0.17f}, {0.48f, 0.3f},  {0.43f, 0.41f},  {0.35f, 0.48f},
                            {0.25f, 0.5f}, {0.15f, 0.48f}, {0.07f, 0.42f},  {0, 0.33f}};
  Outline outline;
  for (const Vec2 point : kHalf) outline.push_back({point.x * size.x, point.y * size.y});
  // Mirrors the right half from top to bottom, without its first and last points: they lie on the
  // axis and would appear twice. 12 points become 22.
  for (std::size_t i = outline.size() - 2; i > 0; --i) {
    outline.push_back({-outline[i].x, outline[i].y});
  }
  return outline;
}

Outline resample(Outline outline, int count) {
  // A side of length 0 has no direction, which is_sharp() needs. The outline must not be empty, as
  // at() divides by the number of corners.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  const std::size_t corners = outline.size();
  const auto at = [&](std::size_t i) { return outline[i % corners]; };
  const auto is_sharp = [&](std::size_t i) {
    return (at(i) - at(i + corners - 1)).normalized().dot((at(i + 1) - at(i)).normalized()) <
           kSharpCosine;
  };

  float perimeter = 0, area = 0;
  for (std::size_t i = 0; i < corners; ++i) {
    perimeter += (at(i + 1) - at(i)).length();
    area += at(i).x * at(i + 1).y - at(i).y * at(i + 1).x;
  }
  // `area` is twice the signed area, negative for a clockwise outline. The reversal has to come
  // before the search for `start`, since it moves the indices.
  if (area < 0) std::ranges::reverse(outline);

  // If no corner is sharp, this ends at `corners`, which at() wraps to the first point, and the
  // whole outline becomes one stretch.
  std::size_t start = 0;
  while (start < corners && !is_sharp(start)) ++start;
  Outline points, stretch{at(start)};  // a stretch runs from one sharp corner to the next
  for (std::size_t i = start + 1; i <= start + corners; ++i) {
    stretch.push_back(at(i));
    if (!is_sharp(i) && i < start + corners) continue;
    const float length = length_of(stretch);
    // Rounded for each stretch, hence only about `count` in all: a square with a count of 10 gets
    // 2.5, so 3, on each side and 12 together.
    const int pieces = std::max(1, static_cast<int>(std::lround(length / perimeter * count)));
    // The end of the stretch is left out, because the next one begins with it.
    for (int k = 0; k < pieces; ++k) points.push_back(point_along(stretch, length * k / pieces));
    stretch = {at(i)};
  }
  return points;
}

}  // namespace gloop
