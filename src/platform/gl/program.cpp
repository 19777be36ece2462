/*
 * Compiles both stages with the same defines and links them; a compile error is not checked on its
 * own but makes the link fail, which throws with all the logs joined.
 */
#include "platform/gl/program.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace gloop::gl {
namespace {

// Returns what the compiler has to say.
std::string attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL wants #version before anything else, so the defines come after it.
  const std::string source = fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}\n{}", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char message[512] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached and goes with the program.
  glDeleteShader(shader);
  return message;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(glCreateProgram()) {
  std::string messages = attach(name_, GL_VERTEX_SHADER, defines, vertex);
  messages += attach(name_, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;

  char message[512] = "";
  glGetProgramInfoLog(name_, sizeof message, nullptr, message);
  // A constructor that throws gets no destructor call, so the program is deleted here.
  glDeleteProgram(name_);
  throw std::runtime_error("a shader does not build: " + messages + message);
}

}  // namespace gloop::gl
