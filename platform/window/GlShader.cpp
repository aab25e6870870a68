/*
 * Builds an OpenGL program from two source strings and owns it until destruction. The constructor
 * compiles both stages through one helper and links them; a failed step throws, so a finished
 * object always holds a linked program. Construction, use, lookup and destruction need the same
 * current GL context.
 */
#include "platform/window/GlShader.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <stdexcept>

namespace bl {
namespace {

GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GlShader::GlShader(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the vertex shader must be
        // released here.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader marked for deletion stays alive while attached, so the program keeps both and frees
    // them when it is deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        program_ = 0;
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

// The program stays current for later draws until another one is bound.
void GlShader::use() const { glUseProgram(program_); }

int GlShader::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

} // namespace bl
