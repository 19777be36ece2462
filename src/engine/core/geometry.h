#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gloop {

inline constexpr float kPi = 3.14159265358979f;
constexpr float radians(float degrees) { return degrees * (kPi / 180); }
constexpr float degrees(float radians) { return radians * (180 / kPi); }

struct Vec2;

// A point, a scale or three angles. Written as {x, y}, its z is 0.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec2 xy() const;
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
  constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
  constexpr float dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 cross(Vec3 v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  float length() const { return std::sqrt(dot(*this)); }
  Vec3 normalized() const { return length() > 0 ? *this / length() : Vec3{}; }
};

struct Vec2 {
  float x = 0, y = 0;

  constexpr operator Vec3() const { return {x, y, 0}; }  // NOLINT(google-explicit-constructor)
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
  float length() const { return std::sqrt(dot(*this)); }
  Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

constexpr Vec2 Vec3::xy() const { return {x, y}; }

// The unit vector that points `angle` degrees counter-clockwise from the x axis.
inline Vec2 direction(float angle) { return {std::cos(radians(angle)), std::sin(radians(angle))}; }

// The value that lies the fraction `t` of the way from `a` to `b`.
template <class T>
constexpr T blend(T a, T b, float t) {
  return a + (b - a) * t;
}

struct Rect {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
            centre.y + size.y / 2};
  }
  constexpr bool operator==(const Rect&) const = default;
  constexpr float width() const { return right - left; }
  constexpr float height() const { return top - bottom; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr bool empty() const { return !(left < right && bottom < top); }
  // Strictly inside: a point on the edge is outside.
  constexpr bool contains(Vec3 p) const {
    return left < p.x && p.x < right && bottom < p.y && p.y < top;
  }
  // The nearest point of the rectangle, at the same depth.
  constexpr Vec3 clamp(Vec3 p) const {
    return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top), p.z};
  }
  constexpr Rect intersect(Rect r) const {
    return {std::max(left, r.left), std::max(bottom, r.bottom), std::min(right, r.right),
            std::min(top, r.top)};
  }
  constexpr Rect including(Vec3 p) const {
    return {std::min(left, p.x), std::min(bottom, p.y), std::max(right, p.x), std::max(top, p.y)};
  }
};

// What the window shows, in view units; a default camera shows the same rectangle of the world.
inline constexpr Rect kView{-4.8f, -3.2f, 4.8f, 3.2f};

// Code that counts in pixels sees a screen of this size, whatever the window's.
inline constexpr Vec2 kScreenPixels{960, 640};
constexpr Vec2 to_pixels(Vec2 view) { return view * 100 + kScreenPixels / 2; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color rgb(std::uint32_t hex) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 255) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

inline constexpr Color kWhite{};

// An affine map: the images of the three axes and of the origin.
struct Placement {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{};

  // Scales, then turns about z, x and y (degrees), then moves. A z scale of 0 counts as 1, so that
  // flat things keep the depth of their children and colliders.
  static Placement of(Vec3 position, Vec3 angles, Vec3 scale = {1, 1, 1});

  constexpr Vec3 vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 point(Vec3 p) const { return vector(p) + origin; }
  constexpr Placement operator*(const Placement& inner) const {
    return {vector(inner.x), vector(inner.y), vector(inner.z), point(inner.origin)};
  }
  // The inverse of point(). Along a collapsed axis nothing can be told, and `fallback` serves.
  Vec3 local_point(Vec3 p, Vec3 fallback = {}) const;
  // The smallest rectangle that holds the image of `local`.
  Rect bounds(Rect local) const;
  // The angles of a placement that only turns.
  Vec3 angles() const;
};

}  // namespace gloop
