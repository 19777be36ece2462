#pragma once

namespace gloop::gl {

inline constexpr int kBloomMixPass = 3;

// Covers the viewport with a strip of four vertices, and needs no buffer.
inline constexpr char kFullScreenVertexShader[] = R"glsl(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// Built once for each PASS: 0 keeps what is bright, 1 blurs on the way down, 2 blurs on the way up,
// and 3 gives the glow to lay over the picture. For the mix, the picture is copied to the target as
// it is and the glow blended over it as two projectors add up on a screen, so that what is bright
// already keeps its detail: picture + glow x (1 - picture). On software GL the copy is nearly free,
// and blending costs less than reading the picture in the shader.
inline constexpr char kBloomFragmentShader[] = R"glsl(
uniform sampler2D source;
uniform vec2 texel;             // the size of one pixel of the source
uniform float _Spread;          // how far apart the samples of a blur lie, in such pixels
uniform vec4 _ThresholdParams;  // a colour glows by x times itself plus y
uniform float _BloomIntensity;
uniform sampler2D _BloomTex;
in vec2 uv;
out vec4 result;

// The mean of four samples on a circle.
vec3 around(vec2 arm) {
  vec2 a = arm * texel * _Spread, b = vec2(-arm.y, arm.x) * texel * _Spread;
  return 0.25 * (texture(source, uv + a).rgb + texture(source, uv - a).rgb +
                 texture(source, uv + b).rgb + texture(source, uv - b).rgb);
}

void main() {
#if PASS == 0
  vec3 color = around(vec2(1.0)) * _ThresholdParams.x + _ThresholdParams.y;
#elif PASS == 1
  vec3 color = around(vec2(1.0));
#elif PASS == 2
  vec3 color = around(vec2(0.8, 0.3));
#elif defined(OFF_FAST_PATH)
  // The min() changes nothing that shows, and keeps this off Mesa's fast path, which in version 22
  // takes a mix at an intensity of up to 1 and blends it wrongly in parts of the view.
  vec3 color = min(texture(_BloomTex, uv).rgb * _BloomIntensity, 1.0);
#else
  vec3 color = texture(_BloomTex, uv).rgb * _BloomIntensity;
#endif
  result = vec4(color, 1.0);
}
)glsl";

}  // namespace gloop::gl
