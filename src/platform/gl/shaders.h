/*
 * Holds the GLSL sources that draw sprites and turn a picture's alpha into a mask. The strings
 * carry no #version line, no default float precision and none of the feature #defines, so these
 * have to be put in front when a program is built. The fragment shader's #ifdef steps run in a
 * fixed order: picture or plain white, lit, tints, fire, shine, mask. lit() returns an alpha of 1,
 * so only a tint after it can make a soft shape transparent. The mask comes last and scales all
 * four channels, which keeps the colour premultiplied and also cuts what fire and shine added.
 */
#pragma once

// All colours are premultiplied by their alpha.
namespace gloop::gl {

// Positions arrive in clip space already, so no matrix is applied, and their w still gives uv,
// tint and spot the right perspective. What spot means is up to the fragment stage: lit() reads it
// as the slope of the surface, shine() and tongues() as the place within the sprite, and
// kMaskFragmentShader takes its x as the cutoff. The vertices must therefore be filled to suit the
// features of their batch. The out names and types have to match the in variables of the fragment
// shaders, or the program does not link, and the vertex layout has to follow locations 0 to 3.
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

// Built for each combination of the features below that is used, so that a plain
// sprite pays for nothing but its picture.
inline constexpr char kSpriteFragmentShader[] = R"glsl(
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 mask_origin;  // the view's lower left corner, in pixels
uniform float outside;     // 1 to show where the mask is not
uniform float time;
uniform float gloss;
uniform vec4 batch_tint;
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

// Pointed tongues in a row, each swaying and leaping at its own pace: above 0 inside them.
float tongues(float count, float height, float speed) {
  float x = spot.x * count + 0.5 * spot.y * sin(spot.y * 9.0 - time * speed + spot.x * 5.0);
  float leap = 0.8 + 0.2 * sin(time * speed * 0.8 + floor(x) * 2.4);
  float peak = 1.0 - abs(2.0 * fract(x) - 1.0);
  return height * (0.45 + 0.55 * peak * leap) - spot.y;
}

// Red, orange and yellow flames, one before the other, through which the picture still shows.
vec4 fire(vec4 color) {
  float shade = min(0.4 * color.a + dot(color.rgb, vec3(0.33)), color.a);  // keeps its outline
  vec3 lit = mix(color.rgb, vec3(1.0, 0.3, 0.1) * shade, 0.3);
  float outer = smoothstep(0.0, 0.06, tongues(5.0, 1.05, 7.0));
  float inner = smoothstep(0.0, 0.08, tongues(7.0, 0.65, 9.0));
  lit = mix(lit, vec3(1.0, 0.5, 0.05) * shade, 0.65 * outer);
  lit = mix(lit, vec3(1.0, 0.9, 0.3) * shade, 0.55 * inner);
  return vec4(lit, color.a);
}

// A soft solid, with `spot` as the slope of its surface. Shade deepens the colour instead of
// greying it, and a wet surface mirrors a lamp at the top left and a paler one opposite.
vec4 lit(vec4 color) {
  const vec3 kLight = vec3(-0.46, 0.58, 0.67);
  float steepness = dot(spot, spot);
  vec3 normal = vec3(spot, sqrt(max(1.0 - steepness, 0.0)));
  float light = dot(normal, kLight);
  vec3 deep = color.rgb * (0.4 + 0.6 * color.rgb) * vec3(0.88, 0.7, 0.86);
  vec3 paint = mix(deep, color.rgb, smoothstep(-0.15, 0.72, light));

  // Gentle slopes count for more than they are, so that even a shallow dent catches the lamp.
  vec2 mirror = spot * (1.45 - 0.45 * steepness);
  vec2 lamp = mirror - vec2(-0.41, 0.5);
  vec2 across = vec2(dot(lamp, vec2(0.77, 0.63)), 2.0 * dot(lamp, vec2(-0.63, 0.77)));
  float glint = 1.0 - smoothstep(0.05 * gloss, 0.11 - 0.035 * gloss, dot(across, across));
  float sheen = 1.0 - smoothstep(0.0, 0.3, dot(lamp, lamp));
  float bounce = smoothstep(0.7, 0.92, dot(mirror, vec2(0.5, -0.86)));
  paint = mix(paint, vec3(1.0), gloss * (0.62 * glint + 0.22 * bounce) + 0.26 * sheen);
  return vec4(mix(paint, deep * 0.9, smoothstep(0.86, 0.99, steepness)), 1.0);
}

void main() {
#ifdef BLANK
  vec4 color = vec4(1.0);
#else
  vec4 color = texture(picture, uv);
#endif
#ifdef LIT
  color = lit(color);
#endif
#ifdef TINTED
  // The min() keeps this off Mesa's fast path, which in version 22 gets tints wrong.
  color *= min(tint, 1.0);
#endif
#ifdef BATCH_TINT
  color *= batch_tint;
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

// Gives 1 where the picture's alpha is above the cutoff, judged at four points of each pixel so
// that the edge is smooth.
inline constexpr char kMaskFragmentShader[] = R"glsl(
uniform sampler2D picture;
in vec2 uv;
in vec2 spot;  // x is the cutoff
out vec4 result;

float above(vec2 point) { return texture(picture, point).a > spot.x ? 0.25 : 0.0; }

void main() {
  vec2 a = 0.375 * dFdx(uv) + 0.125 * dFdy(uv);
  vec2 b = 0.375 * dFdy(uv) - 0.125 * dFdx(uv);
  result = vec4(above(uv + a) + above(uv - a) + above(uv + b) + above(uv - b));
}
)glsl";

}  // namespace gloop::gl
