// The renderer's shaders in GLSL ES 3.00, which both OpenGL ES 3.0 and WebGL2 compile.
//
// Colours arrive in display (sRGB-like) values and are lit in linear light, squared in and
// square-rooted out: cheap, and close enough to the display curve for a look made of flat colours.
#pragma once

namespace engine::gles_shaders {

// The scene's pieces and board. SHADOWS is defined for the variant that reads the shadow map.
// Each drawn mesh is an instance: its transform, colour and material come as attributes, so one
// call draws every copy of a mesh (the board's nodes, its links).
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTintGlow;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iMaterial;  // emission, unlit, grid spacing, additive
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vGlow;
out vec4 vShadowCoord;
out vec2 vUv;
flat out vec4 vMaterial;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // A draw's picture covers the mesh's own x-z square from -0.5 to 0.5, its top row at +z.
  vUv = vec2(aPosition.x + 0.5, 0.5 - aPosition.z);
  vWorld = world.xyz;
  vNormal = normalize(iNormalMatrix * aNormal);
#ifdef FLAT
  vColor = vec4(iColor.rgb, 1.0);
#else
  vColor = vec4(mix(aColor.rgb, iColor.rgb, aTintGlow.x), iColor.a);
#endif
  vGlow = aTintGlow.y;
  vMaterial = iMaterial;
  // Looking the shadow up a little off the surface keeps lit faces from shadowing themselves.
  vShadowCoord = uLightViewProjection * vec4(world.xyz + vNormal * 0.03, 1.0);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kSceneFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vGlow;
in vec4 vShadowCoord;
in vec2 vUv;
flat in vec4 vMaterial;
uniform sampler2D uTexture;  // the draw's picture; white for a draw without one
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
uniform vec3 uEye;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float ShadowAt() {
#ifdef SHADOWS
  vec3 p = vShadowCoord.xyz / vShadowCoord.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
  // A 4 x 4 grid of filtered taps: each tap already blends 2 x 2 texels, so the edge is soft.
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      vec2 offset = (vec2(float(x), float(y)) - 1.5) * texel * 1.25;
      lit += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0015));
    }
  }
  return lit / 16.0;
#else
  return 1.0;
#endif
}

// Faint lines halfway between the rows of nodes, like a plan's grid.
float GridLine() {
  float spacing = vMaterial.z;
  if (spacing <= 0.0) return 0.0;
  vec2 distance = abs(fract(vWorld.xz / spacing) - 0.5) * spacing;
  vec2 width = fwidth(vWorld.xz) + 0.012;
  vec2 line = 1.0 - smoothstep(width * 0.5, width * 1.5, distance);
  return max(line.x, line.y);
}

void main() {
#ifdef FLAT
  fragColor = vColor;
  return;
#endif
  vec3 albedo = vColor.rgb * texture(uTexture, vUv).rgb;
  albedo *= albedo;
  albedo *= 1.0 + GridLine() * 0.9;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 color = albedo;
  if (vMaterial.y < 0.5) {
    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uEye - vWorld);
    float diffuse = max(dot(n, toLight), 0.0);
    float shadow = ShadowAt();
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(toLight + toEye)), 0.0), 40.0) * 0.18 : 0.0;
    // The rim lights the sides of pieces only, so the board stays even as it recedes.
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * (1.0 - abs(n.y));
    color = albedo * (ambient + uLightColor * diffuse * shadow) + uLightColor * specular * shadow + uRimColor * rim;
  }
  float glow = clamp(vGlow + vMaterial.x, 0.0, 1.0);
  color = mix(color, albedo * 1.5 + vec3(0.01), glow);
  if (uFog.z > 0.5) {
    float amount = clamp((distance(uEye, vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    amount *= amount;
    color = vMaterial.w > 0.5 ? color * (1.0 - amount) : mix(color, uFogColor, amount);
  }
  fragColor = vec4(sqrt(max(color, vec3(0.0))), vColor.a);
}
)";

// Depth only, from the key light.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kShadowFragment = R"(
precision mediump float;
void main() {}
)";

// The scene's picture scaled to the drawable area, with a faint darkening towards the corners.
// With VIGNETTE_ONLY it draws the darkening alone, to multiply a picture already in the window;
// with NO_VIGNETTE the picture alone, for a flat frame.
constexpr const char* kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPresentFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
#ifdef VIGNETTE_ONLY
  vec3 color = vec3(1.0);
#else
  vec3 color = texture(uScene, vUv).rgb;
#endif
#ifndef NO_VIGNETTE
  vec2 fromCentre = vUv - 0.5;
  color *= 1.0 - 0.22 * smoothstep(0.3, 0.75, length(fromCentre));
#endif
  fragColor = vec4(color, 1.0);
}
)";

// Interface quads and distance-field text in screen pixels.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSdf;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out float vSdf;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSdf = aSdf;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vSdf;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (vSdf > 0.0) {
    float coverage = clamp((texel.r - 128.0 / 255.0) * vSdf + 0.5, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
  } else {
    fragColor = vColor * texel;
  }
}
)";

}  // namespace engine::gles_shaders
