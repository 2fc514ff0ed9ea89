/*
 * Builds the GL program for quads from one pair of sources, with the texture and greyscale steps
 * switched on or off by defines placed before them. The vertex stage scales and shifts positions
 * into clip space, and the fragment stage tints, samples and greys as the variant asks. use
 * selects the program and sets its transform, so it comes before drawing.
 */
#include "desktop/gl/Shader.h"

#include <GLES3/gl3.h>
#include <array>
#include <fmt/core.h>
#include <stdexcept>

namespace desktop {

namespace {

constexpr const char* vertexSource = R"(
uniform vec4 toClip;
in vec2 position;
in vec2 uv;
in vec4 color;
out vec2 at;
out vec4 tint;

void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    at = uv;
    tint = color;
})";

// The bias picks the smallest mipmap that is still no smaller than the picture on the screen, which is as sharp as
// blending two levels for half the work.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D image;
in vec2 at;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = tint;
#if TEXTURED
    pixel *= texture(image, at, -0.5);
#endif
#if GREYSCALE
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
})";

void attach(GLuint program, GLenum stage, const std::string& preamble, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the two strings. The preamble goes first because the version directive must precede
    // everything else.
    const std::array parts{preamble.c_str(), source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion and lives on while attached to the program.
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(bool textured, bool greyscale) : program_(glCreateProgram()) {
    const std::string preamble =
        fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define GREYSCALE {:d}\n", textured, greyscale);
    attach(program_, GL_VERTEX_SHADER, preamble, vertexSource);
    attach(program_, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    // Locations take effect at linking, so they are bound before it. Fixed numbers let all
    // variants share the vertex layout that QuadBuffer sets up once.
    glBindAttribLocation(program_, position, "position");
    glBindAttribLocation(program_, uv, "uv");
    glBindAttribLocation(program_, color, "color");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program_, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("OpenGL refused a shader: {}", reason.data()));
    }
    toClip_ = glGetUniformLocation(program_, "toClip");
}

void Shader::use(const engine::Transform& toClip) const {
    // The uniform is written to the program in use, so selecting it comes first.
    glUseProgram(program_);
    glUniform4f(toClip_, toClip.a, toClip.d, toClip.tx, toClip.ty);
}

} // namespace desktop
