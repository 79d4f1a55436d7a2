#include "data/SaveNews.h"

#include <mutex>

namespace {

/// The session's saves and what the player was told of them.
struct Session {
    bool failed = false;       // some save of the session failed
    bool lastWritten = true;   // the latest save was committed
    bool toldFailing = false;
    bool toldWorking = false;
};

std::mutex mutex;   // guards `session`
Session session;

}  // namespace

bool SaveNews::report(bool written) {
    std::lock_guard<std::mutex> lock(mutex);
    const bool changed = written != session.lastWritten;
    session.lastWritten = written;
    session.failed = session.failed || !written;
    return changed;
}

SaveNews::News SaveNews::take() {
    std::lock_guard<std::mutex> lock(mutex);
    if (session.failed && !session.toldFailing) {
        session.toldFailing = true;
        return News::FAILING;
    }
    if (session.toldFailing && session.lastWritten && !session.toldWorking) {
        session.toldWorking = true;
        return News::WORKING_AGAIN;
    }
    return News::NONE;
}

void SaveNews::reset() {
    std::lock_guard<std::mutex> lock(mutex);
    session = Session();
}
