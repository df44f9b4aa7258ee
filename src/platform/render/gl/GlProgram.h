#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <epoxy/gl.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; logs the driver's message and returns false on failure.
    bool build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }
    // -1 when the program has no such active uniform.
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine
