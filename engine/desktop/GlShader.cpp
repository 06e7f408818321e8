/*
 * Builds GL programs from source text: each stage is compiled, both are linked, and one reporter
 * checks either kind of step through the getter functions it is handed. A failure is only logged,
 * and the caller still receives the program's name.
 */
#include "engine/desktop/GlShader.h"

#include "engine/core/Log.h"

#include <GL/glew.h>

namespace engine {
namespace {

// Logs the info log of a shader or program whose build step failed.
void ReportFailure(GLuint object, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
                   void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* what) {
    GLint ok = 0;
    // ok starts at 0, so a query that leaves it unwritten counts as a failure.
    getStatus(object, status, &ok);
    if (ok) return;
    char log[1024] = {};
    // The size passed limits the message to 1023 characters plus its terminator.
    getLog(object, sizeof log, nullptr, log);
    Log::Errorf("{}: {}", what, log);
}

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    ReportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                  "A shader did not compile");
    return shader;
}

}  // namespace

uint32_t LinkGlProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only flagged here; GL frees it once the program lets go of it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    ReportFailure(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
                  "A shader program did not link");
    return program;
}

int GlUniform(uint32_t program, const char* name) {
    return glGetUniformLocation(program, name);
}

}  // namespace engine
