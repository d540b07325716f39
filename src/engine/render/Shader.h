#pragma once

#include <string_view>

namespace engine {

/// A linked GL ES 3 program. It must not outlive the GL context it was made in.
class Shader {
public:
    /// The sources carry no version or precision line. Throws with the compiler's message when they do not build.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;

    /// The location of a uniform; -1, which GL ignores, when the program has none of that name.
    int Uniform(const char* name) const;

private:
    unsigned _program;
};

}  // namespace engine
