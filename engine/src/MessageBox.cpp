/*
 * Passes a message to the installed presenter, or logs it as an error when there is none, so that
 * the text is not lost.
 */
#include "engine/MessageBox.h"

#include "engine/Log.h"

namespace engine {

namespace {

MessageBoxPresenter& presenter() {
    static MessageBoxPresenter p;
    return p;
}

}  // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    if (presenter()) {
        presenter()(message, title);
    } else {
        logError("Message box '%s': %s", title.c_str(), message.c_str());
    }
}

void setMessageBoxPresenter(MessageBoxPresenter p) {
    presenter() = std::move(p);
}

}  // namespace engine
