#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace gloop::gl {

// A vertex and a fragment shader in GLSL ES 3.00, linked.
class Program {
 public:
  // `defines` goes before both sources. Throws std::runtime_error with the compiler's message.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use() const { glUseProgram(name_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace gloop::gl
