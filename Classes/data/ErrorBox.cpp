/*
 * Queues the whole job as one closure holding its own copy of the message, so the caller's string
 * may be gone by then.
 */
#include "data/ErrorBox.h"

#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"

void ErrorBox::showOnMainThread(const std::string& message, bool endApp) {
    engine::Scheduler::performFunctionInMainThread([message, endApp] {
        engine::showMessageBox(message, "エラー");
        auto* director = engine::Director::getInstance();
        director->setExitStatus(1);
        if (endApp) director->end();
    });
}
