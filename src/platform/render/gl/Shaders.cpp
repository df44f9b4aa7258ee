/*
 * Puts together the GLSL text of the mesh, sprite, sky and UI programs from a version line,
 * optional defines, shared bend and fog functions and a body. The two stages of a program are
 * built apart and must agree on the names and types they pass on. Uniforms are found by name from
 * the C++ side, where a renamed one yields location -1 and its values are silently ignored.
 */
#include "platform/render/gl/Shaders.h"

namespace engine::shaders {
namespace {
// GLSL wants the version before anything but comments and blanks, so both with functions start
// from this line.
constexpr const char* kHeader = "#version 330 core\n";

// Must match CurvedWorld::bend.
constexpr const char* kBend = R"(
uniform vec4 uCurve;   // bendX, bendY, biasX, biasY
uniform int uCurved;
vec3 bendView(vec3 p) {
    if (uCurved == 0) return p;
    float dx = max(p.z - uCurve.z, 0.0), dy = max(p.z - uCurve.w, 0.0);
    return vec3(p.x + uCurve.x * 0.001 * dx * dx, p.y + uCurve.y * 0.001 * dy * dy, p.z);
}
)";

// Visibility falls linearly with depth; the line comes from the fog settings
// (see ViewUniforms::apply), so fragments run no branch for it.
constexpr const char* kFog = R"(
uniform vec3 uFogColor;
uniform vec2 uFogLine;  // visibility = depth * x + y, clamped to 0..1
float fogVisibility(float depth) { return clamp(depth * uFogLine.x + uFogLine.y, 0.0, 1.0); }
)";

// Parts are joined in the order given; a shared function has to come before the body that calls
// it.
std::string with(std::initializer_list<const char*> parts) {
    std::string s = kHeader;
    for (const char* p : parts) s += p;
    return s;
}

std::string with(MeshShader kind, std::initializer_list<const char*> parts) {
    std::string s = kHeader;
    // The defines must stand ahead of the parts, whose #ifdef lines read them. SHADOW outranks the
    // others, since the bodies look at TEXTURED and CUTOUT only where it is absent.
    if (kind.shadow) s += "#define SHADOW\n";
    if (kind.textured) s += "#define TEXTURED\n";
    if (kind.cutout) s += "#define CUTOUT\n";
    for (const char* p : parts) s += p;
    return s;
}
}  // namespace

// Points go from model to world, are flattened there for shadows, then bent in view space. With
// bendY -2 and biasY 10, a point at depth 60 drops by 2 * 0.001 * 50 * 50 = 5 units; its depth
// stays, so fog is unaffected. Normals are divided by the squared scale and multiplied by the
// scale once: an axis stretched by 2 gives 1/4 * 2 = 1/2. Instance inputs start at location 3, as
// in GpuCache::kInstanceAttribute.
std::string meshVertex(MeshShader kind) {
    return with(kind, {kBend, kFog, R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// The model matrix's top three rows: three fetches a vertex instead of four.
layout(location = 3) in vec4 aModelRow0;
layout(location = 4) in vec4 aModelRow1;
layout(location = 5) in vec4 aModelRow2;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aEmission;  // 0..1: how much of the colour ignores the light
uniform mat4 uView;
uniform mat4 uProjection;
#ifdef SHADOW
uniform mat4 uFlatten;  // projects world points onto the shadow plane
out float vDepth;
#else
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
// Fogged per vertex: visibility is linear in view depth, which the rasterizer
// interpolates exactly, so the fragments are spared a varying and the mix.
out vec3 vShade;  // the colour as lit and fogged (textured: as lit, times the visibility)
flat out float vAlpha;
#ifdef TEXTURED
out vec3 vFog;  // the fog's share of the colour
out vec2 vUv;
#endif
#endif
void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aModelRow0, local), dot(aModelRow1, local), dot(aModelRow2, local), 1.0);
#ifdef SHADOW
    world = uFlatten * world;
#endif
    vec3 view = bendView((uView * world).xyz);
    gl_Position = uProjection * vec4(view, 1.0);
#ifdef SHADOW
    vDepth = view.z;
#else
    // Normals take the inverse of the scale: stretching a ramp flattens its slope's normal.
    mat3 m = transpose(mat3(aModelRow0.xyz, aModelRow1.xyz, aModelRow2.xyz));
    vec3 inverseScale2 = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
    vec3 normal = normalize(m * (aNormal * inverseScale2));
    // Lit per vertex: the meshes are faceted, so each face's vertices agree and
    // the fragments are spared the lighting.
    vec3 light = uAmbient + uLightColor * max(dot(normal, uLightDirection), 0.0);
    vec3 shade = aColor.rgb * mix(light, vec3(1.0), clamp(aEmission, 0.0, 1.0));
    float visibility = fogVisibility(view.z);
#ifdef TEXTURED
    vShade = shade * visibility;
    vFog = uFogColor * (1.0 - visibility);
    vUv = aUv;
#else
    vShade = mix(uFogColor, shade, visibility);
#endif
    vAlpha = aColor.a;
#endif
}
)"});
}

// Needs the same kind as its vertex stage. Shadows fade by alpha instead of turning fog-coloured,
// so the fogged ground shows through. Textured fog arrives in two parts because the texel may tint
// only the mesh's share, not the fog's. The cut-out tests the product of both alphas: 0.8 * 0.5 =
// 0.4 is discarded at a cutoff of 0.5. Without a texture alpha is the same across an instance,
// which is then kept or dropped whole.
std::string meshFragment(MeshShader kind) {
    return with(kind, {kFog, R"(
out vec4 fragColor;
#ifdef SHADOW
in float vDepth;
uniform vec4 uColor;
void main() { fragColor = vec4(uColor.rgb, uColor.a * fogVisibility(vDepth)); }
#else
in vec3 vShade;
flat in float vAlpha;
#ifdef TEXTURED
in vec3 vFog;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uTextureScale;
#endif
#ifdef CUTOUT
uniform float uCutoff;
#endif
void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv * uTextureScale);
#ifdef CUTOUT
    if (vAlpha * texel.a < uCutoff) discard;
#endif
    fragColor = vec4(vFog + vShade * texel.rgb, vAlpha * texel.a);
#else
#ifdef CUTOUT
    if (vAlpha < uCutoff) discard;
#endif
    fragColor = vec4(vShade, vAlpha);
#endif
}
#endif
)"});
}

std::string spriteVertex() {
    return with({kBend, R"(
layout(location = 0) in vec2 aCorner;  // -1..1
layout(location = 1) in vec4 aCentreSize;  // world centre, half size
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uAxisU;
uniform vec3 uAxisV;
out vec2 vCorner;
out vec4 vColor;
out float vDepth;
void main() {
    vec3 world = aCentreSize.xyz + (uAxisU * aCorner.x + uAxisV * aCorner.y) * aCentreSize.w;
    vec3 view = bendView((uView * vec4(world, 1.0)).xyz);
    vDepth = view.z;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uProjection * vec4(view, 1.0);
}
)"});
}

// Makes a round, soft-edged dot: full strength up to 0.4 of the radius, half at 0.7 and nothing
// from 1 on, so the quad's corners are discarded. Fog changes the colour and leaves alpha alone.
std::string spriteFragment() {
    return with({kFog, R"(
in vec2 vCorner;
in vec4 vColor;
in float vDepth;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float soft = 1.0 - smoothstep(0.4, 1.0, r);
    if (soft <= 0.0) discard;
    fragColor = vec4(mix(uFogColor, vColor.rgb, fogVisibility(vDepth)), vColor.a * soft);
}
)"});
}

// One oversized triangle covers the screen, its corners picked by gl_VertexID, so a draw of three
// vertices needs no vertex buffer. The view ray runs from the unprojected near point to the far
// one. A depth just under 1 passes a less-than test against a buffer cleared to 1 and loses to
// nearer geometry.
std::string skyVertex() {
    return with({R"(
const vec2 kCorners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 c = kCorners[gl_VertexID];
    vec4 far = uInverseViewProjection * vec4(c, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(c, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(c, 0.999999, 1.0);
}
)"});
}

// The interpolated ray is not of unit length, hence the normalize. The power makes the colour
// leave the horizon quickly: at a height of 0.1 it is already about 0.25 of the way. abs is needed
// because pow is undefined for a negative base.
std::string skyFragment() {
    return with({R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float y = normalize(vDirection).y;
    // One power for both halves: a select of two would pay for both in every pixel.
    vec3 c = mix(uHorizon, y >= 0.0 ? uTop : uBottom, pow(abs(y), 0.6));
    fragColor = vec4(c, 1.0);
}
)"});
}

// Maps pixels to clip space: x = 480 on a screen 1920 wide gives 0.25 * 2 - 1 = -0.5. Both origins
// lie at the bottom left, so nothing is flipped.
std::string uiVertex() {
    return with({R"(
layout(location = 0) in vec2 aPosition;  // pixels, origin bottom left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)"});
}

// The texture is always sampled; a white one leaves the plain vertex colour.
std::string uiFragment() {
    return with({R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)"});
}

}  // namespace engine::shaders
