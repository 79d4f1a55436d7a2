// What the Application needs from the platform it runs on: the display, its
// events and frames (AppPlatform), the render and font devices of its window,
// the file and sound devices, the native message box and the per-user
// directory. engine/backend/sdl/ holds the one implementation, which the
// one-argument Application constructor uses.
#pragma once

#include "engine/AppLoop.h"
#include "engine/MessageBox.h"

#include <memory>
#include <string>

namespace engine {

class AppLifecycle;
class AudioDevice;
class FileSystemDevice;
class FontDevice;
class RenderDevice;
struct ApplicationConfig;

class AppBackend : public AppPlatform {
public:
    /// Opens the display and a window showing the design size letterboxed, with its render and
    /// font devices, and tells the director the frame size; false (logged) when one cannot be had.
    /// Input then goes to the director, trips to the background to `lifecycle` (it must outlive
    /// the backend).
    virtual bool open(const ApplicationConfig& config, AppLifecycle& lifecycle) = 0;
    /// Closes what open() made, once nothing uses its devices; harmless when nothing is open.
    virtual void close() = 0;
    /// The window's devices (owned by the backend), valid from a successful open() to close().
    virtual RenderDevice& renderDevice() = 0;
    virtual FontDevice& fontDevice() = 0;
    /// A new file device for FileUtils.
    virtual std::unique_ptr<FileSystemDevice> makeFileSystem() = 0;
    /// The sound device, opened; null (logged) when there is none.
    virtual std::unique_ptr<AudioDevice> openAudio() = 0;
    /// The native message box, for setMessageBoxPresenter (it may outlive the backend).
    virtual MessageBoxPresenter messageBox() = 0;
    /// The per-user writable directory of `application`, created, ending in a separator; "" (logged)
    /// when there is none.
    virtual std::string preferencePath(const std::string& application) = 0;
};

}  // namespace engine
