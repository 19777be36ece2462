#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace gloop::gl {

// Owns one GL object, which is made and deleted by a pair of functions such as glGenBuffers and
// glDeleteBuffers.
template <auto kGenerate, auto kDelete>
class Handle {
 public:
  Handle() { kGenerate(1, &name_); }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { kDelete(1, &name_); }

  GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace gloop::gl
