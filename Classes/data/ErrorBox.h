// The error box of a launch that cannot go on as it should (no save can be
// made, the content cannot be read): shown on the main thread, whichever
// thread found the fault, and the run is marked as failed.
#pragma once

#include <string>

namespace ErrorBox {

/// Shows `message` under the title "エラー" at the main thread's next frame and sets the exit
/// status to 1; `endApp`: the app then ends.
void showOnMainThread(const std::string& message, bool endApp);

}  // namespace ErrorBox
