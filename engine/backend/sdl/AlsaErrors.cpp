#include "AlsaErrors.h"

#include "engine/Log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

// libasound's error handler and its setter (alsa/error.h), declared here so
// that no ALSA header is needed.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

__attribute__((format(printf, 5, 6))) void logAlsaError(const char* file, int line, const char* function, int,
                                                         const char* fmt, ...) {
    char message[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt, args);
    va_end(args);
    log("ALSA: %s (%s:%d, %s)", message, file, line, function);
}

}  // namespace

void routeAlsaErrorsToLog() {
    // Kept loaded for the life of the process: SDL loads the same library later, and the
    // handler is that library's state.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(logAlsaError);
}

}  // namespace engine
