/*
 * Builds a GL program from two sources and owns it until destruction. Each stage is compiled and
 * attached without a check of its own, because linking fails when a stage has not compiled; the
 * one link status then decides between returning and throwing with the collected logs.
 */
#include "engine/render/Shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace engine {

namespace {

// GLSL ES wants the version on the very first line, so this goes ahead of sources that may open
// with a line break.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(Preamble).append(source);
    const char* lines = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // The program keeps it for as long as it needs it.
}

std::string Complaints(GLuint program) {
    std::array<char, 1024> text{};
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string complaints = text.data();
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        complaints += text.data();
    }
    return complaints;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, vertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;

    // Read before the program is deleted: the shaders are already marked for deletion and live
    // only while attached to it.
    const std::string complaints = Complaints(_program);
    glDeleteProgram(_program);
    throw std::runtime_error("a shader does not build: " + complaints);
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

}  // namespace engine
