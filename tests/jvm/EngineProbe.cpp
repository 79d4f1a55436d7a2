// Test-only natives of hosttest.EngineProbe, exported by name: they run the
// engine inside the JVM test and report what reached it, so that the Java side
// can check events, payloads, log lines and the engine-clock delay.
#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "host/HostEvents.h"
#include "monetization/CorvaCore.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

#include <jni.h>

#include <cstdio>
#include <string>

namespace {

namespace events = corva::host_events;

// Both strings grow until the Java side takes them, which empties them.
std::string recordedEvents;   // ";"-separated
std::string recordedLog;      // "\n"-separated

// The separator goes before every entry but the first, so "a" then "b" reads "a;b" with none at
// the end.
void record(const std::string& entry) {
    if (!recordedEvents.empty()) recordedEvents += ';';
    recordedEvents += entry;
}

// The Java string is made before the text is cleared, so each call hands over only what came since
// the last one.
jstring take(JNIEnv* env, std::string& text) {
    jstring result = env->NewStringUTF(text.c_str());
    text.clear();
    return result;
}

// GetStringUTFChars returns null when it fails; that gives an empty string, and there is then
// nothing to release.
std::string toString(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return result;
}

// The listener keeps the `name` pointer, not a copy, so the text must outlive it. With a null
// `payload` the entry is the bare name; otherwise it is the name, "=" and the value, such as "=5"
// for an int of 5.
void listen(const char* name, std::function<std::string(void*)> payload) {
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        name, [name, payload](engine::EventCustom* event) {
            record(std::string(name) + (payload ? "=" + payload(event->getUserData()) : ""));
        });
}

// The cast is unchecked: this fits only events whose user data points to an int, as boolValue fits
// only those pointing to a bool.
std::string intValue(void* data) { return std::to_string(*static_cast<int*>(data)); }
std::string boolValue(void* data) { return *static_cast<bool*>(data) ? "true" : "false"; }

}  // namespace

extern "C" {

// The log sink comes first so that lines logged by the later steps are recorded too. The listeners
// come last, so events sent while the movie part initialises are not. Nothing guards against a
// second call, which would add the listeners again; call it once per process.
JNIEXPORT void JNICALL Java_hosttest_EngineProbe_start(JNIEnv* env, jclass, jstring writableDir) {
    engine::setLogSink([](engine::LogLevel, const std::string& line) {
        // Each line ends with a newline, the last one included, unlike the event list.
        recordedLog += line + "\n";
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    engine::FileUtils::getInstance()->setWritablePath(toString(env, writableDir));
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    corva::CorvaCore::getInstance()->initMovie();
    for (const char* name : {events::MOVIE_START, events::MOVIE_END, events::MOVIE_CLOSE, events::HOUSE_HIDE,
                             corva::CorvaCore::RELEASE_RESOURCE_EVENT})
        listen(name, nullptr);
    listen(events::MOVIE_REWARD, intValue);
    listen(events::REVIEW_FEEDBACK, intValue);
    listen(events::SNS_SCREENSHOT, boolValue);
}

// The probe runs frames only here, so a delay on the engine clock moves on by the `dt` the Java
// side passes.
JNIEXPORT void JNICALL Java_hosttest_EngineProbe_advance(JNIEnv*, jclass, jfloat dt) {
    engine::Director::getInstance()->mainLoop(dt);
}

JNIEXPORT jstring JNICALL Java_hosttest_EngineProbe_takeEvents(JNIEnv* env, jclass) {
    return take(env, recordedEvents);
}

JNIEXPORT jstring JNICALL Java_hosttest_EngineProbe_takeLog(JNIEnv* env, jclass) {
    return take(env, recordedLog);
}

// The command is converted once, then sent `times` times in a row with no frame between; zero or
// less sends nothing.
JNIEXPORT void JNICALL Java_hosttest_EngineProbe_callHost(JNIEnv* env, jclass, jstring command, jint times) {
    const std::string text = toString(env, command);
    for (jint i = 0; i < times; ++i) corva::HostBridge::ZelCallJava(text);
}

// Codes join the same list as the events, so their order relative to events is kept; code 3 reads
// "code=3".
JNIEXPORT void JNICALL Java_hosttest_EngineProbe_registerCodeReceiver(JNIEnv*, jclass) {
    corva::initZelmanager([](int code) { record("code=" + std::to_string(code)); });
}

JNIEXPORT jstring JNICALL Java_hosttest_EngineProbe_settingsFile(JNIEnv* env, jclass) {
    // A local copy, because take() clears the string it is given.
    std::string path = engine::Settings::getInstance()->getFilePath();
    return take(env, path);
}

}  // extern "C"
