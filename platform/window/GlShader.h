#pragma once
#include <string>

namespace bl {

// A linked OpenGL program of one vertex and one fragment shader. Throws std::runtime_error with the
// driver's log when either does not compile or the program does not link.
class GlShader {
public:
    GlShader(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void use() const;
    int uniform(const char* name) const; // -1 when the program has no such active uniform
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

} // namespace bl
