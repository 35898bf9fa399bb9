/*
 * Compiles and links shader pairs into GL programs, remembers their uniform locations, and holds
 * the GLSL sources of meshes, quads and sky. Build compiles both stages before it creates the
 * program, and each failure path releases what was made so far and answers the GL log under the
 * program's name. Use and Uniform work on the program of the last successful Build. A current GL
 * context is needed throughout.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include <GLES3/gl3.h>

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zero byte is kept, so an empty log still ends properly when it is read as a C
    // string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// On success the caller owns the shader and must delete it; on failure it is deleted here, after
// its log has been read.
Result<GLuint> Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        return Failure(log);
    }
    return shader;
}

} // namespace

Status GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource)
{
    // Whatever was built before goes first, so a failed Build leaves no program rather than the
    // old one.
    Free();
    auto vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) {
        return Failure(std::string(name) + " vertex shader: " + vertex.Error());
    }
    auto fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(vertex.Value());
        return Failure(std::string(name) + " fragment shader: " + fragment.Error());
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vertex.Value());
    glAttachShader(m_id, fragment.Value());
    glLinkProgram(m_id);
    // GL only marks an attached shader for deletion and keeps it until the program goes, so the
    // program's id is all there is to own from here.
    glDeleteShader(vertex.Value());
    glDeleteShader(fragment.Value());
    GLint ok = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(m_id, true);
        Free();
        return Failure(std::string(name) + " shader program: " + log);
    }
    return {};
}

void GlProgram::Free()
{
    if (m_id != 0) {
        glDeleteProgram(m_id);
    }
    m_id = 0;
    // Locations belong to one linked program; kept over a rebuild, they could point at other
    // uniforms.
    m_uniforms.clear();
}

void GlProgram::Use() const
{
    glUseProgram(m_id);
}

int GlProgram::Uniform(const char* name)
{
    auto found = m_uniforms.find(name);
    if (found == m_uniforms.end()) {
        // A missing name is stored as -1 too, so GL is asked once per name. GL ignores values set
        // at location -1.
        found = m_uniforms.emplace(name, glGetUniformLocation(m_id, name)).first;
    }
    return found->second;
}

namespace shaders {

// The attribute locations must match MeshLayout in GpuCache.cpp, and the size of uBones must match
// kMaxBones. A skinned mesh ignores uModel, so its bone matrices must already lead to the world.
// The weights are used as given: 0.75 and 0.25 blend two bones three to one, and a sum other than
// 1 would distort the mesh.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform bool uSkinned;
uniform mat4 uBones[48];
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 placement = uModel;
    if (uSkinned) {
        placement = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y
                  + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    }
    vNormal = mat3(placement) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * placement * vec4(aPosition, 1.0);
}
)";

// uToLight must have unit length and lie in the same space as vNormal, which is normalised again
// because interpolation shortens it. With ambient 0.3, light 1 and facing 0.5 the colour is scaled
// by 0.8. Emission comes after the light and pulls towards white, so 0.2 at emission 0.5 becomes
// 0.6; alpha stays untouched.
const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uEmission;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * uColor * vColor;
    if (uLit) {
        float facing = max(dot(normalize(vNormal), uToLight), 0.0);
        color.rgb *= uAmbient + uLightColor * facing;
    }
    color.rgb = mix(color.rgb, vec3(1.0), clamp(uEmission, 0.0, 1.0));
    fragColor = color;
}
)";

// vLocal carries the position from before the transform, so the fragment stage can clip in the
// batch's own plane however the batch is turned or placed.
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aPosition.xy;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Points right on the clip edge are kept. The coordinates are highp because mediump may be too
// coarse for positions counted in pixels. A discarded fragment writes neither colour nor depth.
const char* const kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in highp vec2 vLocal;
uniform sampler2D uTexture;
uniform bool uClip;
uniform highp vec4 uClipRect;
out vec4 fragColor;
void main() {
    if (uClip && (vLocal.x < uClipRect.x || vLocal.y < uClipRect.y || vLocal.x > uClipRect.z
                  || vLocal.y > uClipRect.w)) {
        discard;
    }
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3).
// Depth comes out as 1, the far plane.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The view direction comes from unprojecting the pixel on the near and far planes, and its y alone
// picks the colour. Upwards, the power 0.6 hurries the blend to the top colour: height 0.5 is
// already about 0.66 of the way. Downwards, the horizon colour darkens to 55 percent, reached at
// height -1/3.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uHorizon;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float height = direction.y;
    vec4 color = height >= 0.0 ? mix(uHorizon, uTop, pow(height, 0.6))
                               : mix(uHorizon, uHorizon * 0.55, min(-height * 3.0, 1.0));
    fragColor = vec4(color.rgb, 1.0);
}
)";

} // namespace shaders

} // namespace engine
