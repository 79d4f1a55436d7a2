#include "AlsaErrors.h"

#include <dlfcn.h>

namespace engine {

namespace {

// libasound's error handler and its setter (alsa/error.h), declared here so
// that no ALSA header is needed.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsaErrors() {
    // Kept loaded for the life of the process: SDL loads the same library later, and the
    // handler is that library's state.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(dropAlsaError);
}

}  // namespace engine
