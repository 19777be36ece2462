#pragma once

// All colours are premultiplied by their alpha.
namespace gloop::gl {

inline constexpr char kSpriteVertexShader[] = R"glsl(
layout(location = 0) in vec4 in_position;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_tint;
layout(location = 3) in vec2 in_spot;
out vec2 uv;
out vec4 tint;
out vec2 spot;

void main() {
  gl_Position = in_position;
  uv = in_uv;
  tint = in_tint;
  spot = in_spot;
}
)glsl";

// Built for each combination of TINTED, MASKED, SHINE and FIRE that is used, so that a plain
// sprite pays for nothing but its picture.
inline constexpr char kSpriteFragmentShader[] = R"glsl(
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 mask_origin;  // the view's lower left corner, in pixels
uniform float outside;     // 1 to show where the mask is not
uniform float time;
in vec2 uv;
in vec4 tint;
in vec2 spot;
out vec4 result;

// A broad and a thin slanted stripe cross in the first half of every period.
vec4 shine(vec4 color) {
  const float kPeriod = 2.0;
  float along = spot.x * 0.7 + (1.0 - spot.y) * 0.3 - (fract(time / kPeriod) * 3.2 - 0.2);
  float broad = 1.0 - smoothstep(0.04, 0.13, abs(along));
  float thin = 1.0 - smoothstep(0.01, 0.04, abs(along + 0.19));
  return mix(color, color.aaaa, 0.7 * broad + 0.5 * thin);
}

// Tongues of heat climb the picture: they glow yellow, and between them the tips burn away.
vec4 fire(vec4 color) {
  float curl = sin(spot.y * 7.0 - time * 6.0);
  float tongues = sin(spot.x * 17.0 + curl * 1.3) * sin(spot.y * 6.0 - time * 8.0 + spot.x * 5.0);
  float heat = 0.5 + 0.5 * tongues;
  vec4 glow = vec4(1.0, 0.93, 0.5, 1.0) * color.a;
  color = mix(color, glow, 0.55 * heat * heat);
  return color * (1.0 - 0.6 * smoothstep(0.55, 1.0, spot.y) * (1.0 - heat));
}

void main() {
  vec4 color = texture(picture, uv);
#ifdef TINTED
  color *= tint;
#endif
#ifdef FIRE
  color = fire(color);
#endif
#ifdef SHINE
  color = shine(color);
#endif
#ifdef MASKED
  color *= abs(outside - texelFetch(mask, ivec2(gl_FragCoord.xy - mask_origin), 0).r);
#endif
  result = color;
}
)glsl";

// Gives 1 where the picture's alpha is above the cutoff, with an edge one pixel soft.
inline constexpr char kMaskFragmentShader[] = R"glsl(
uniform sampler2D picture;
in vec2 uv;
in vec2 spot;  // x is the cutoff
out vec4 result;

void main() {
  float alpha = texture(picture, uv).a;
  float edge = max(min(fwidth(alpha), 1.0 - spot.x), 0.002);
  result = vec4(clamp((alpha - spot.x) / edge, 0.0, 1.0));
}
)glsl";

}  // namespace gloop::gl
