#pragma once

#include <cstdint>

namespace engine {

/// Compiles and links a GL program from vertex and fragment sources; a failing step is logged
/// with the driver's message. Needs a current GL context.
uint32_t LinkGlProgram(const char* vertexSource, const char* fragmentSource);
/// The location of a uniform in a program (-1 when the program has none of that name).
int GlUniform(uint32_t program, const char* name);

}  // namespace engine
