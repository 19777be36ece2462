// Mesa keeps the shaders that it compiles in the home folder, unless told where. The tests keep
// them in the build folder, however they are started, and so write nothing outside it.

#include <stdlib.h>

namespace gloop {
namespace {

[[maybe_unused]] const bool kShadersStayInTheBuild =
    setenv("MESA_SHADER_CACHE_DIR", GLOOP_BUILD_DIR "/mesa-shader-cache", 0) == 0;

}  // namespace
}  // namespace gloop
