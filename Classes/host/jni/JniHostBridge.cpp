/*
 * Sends one text command to a static Java method and reports whether the call went through.
 * deliver screens the text, gets the calling thread's JNIEnv and opens a local frame; callActivity
 * then finds the class and the method, makes the Java string and calls, all inside that frame. A
 * JNI step that may throw is followed by clearException on its failure path, so the engine gets
 * control back with no Java exception pending.
 */
#include "host/jni/JniHostBridge.h"

#include "engine/Log.h"

#include <algorithm>

namespace corva {

namespace {

constexpr const char* METHOD = "ZelCallJava";
constexpr const char* SIGNATURE = "(Ljava/lang/String;)V";

/// Printable ASCII reads the same in UTF-8 and in JNI's modified UTF-8.
bool isPrintableAscii(const std::string& text) {
    // A tab, a newline or a byte of a multi-byte UTF-8 character fails, whether char is signed
    // (negative there) or unsigned (above 0x7e). An empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

/// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    // JNI forbids most calls while an exception is pending, so it has to go before the next one.
    env->ExceptionClear();
    return true;
}

}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string activityClass)
    : vm(vm), activityClass(std::move(activityClass)) {}

bool JniHostBridge::deliver(const std::string& command) {
    if (!isPrintableAscii(command)) {
        engine::logWarning("JniHostBridge: a command must be printable ASCII; '%s' is not sent", command.c_str());
        return false;
    }
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) {
        engine::logWarning("JniHostBridge: this thread is not attached to the Java VM");
        return false;
    }
    // The frame releases the class, the string and anything the call leaves behind.
    if (env->PushLocalFrame(4) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and opens no frame, so this path must
        // not pop one.
        clearException(env);
        engine::logWarning("JniHostBridge: no room for local references");
        return false;
    }
    // The result is kept until the frame is popped, which lets callActivity return early at any
    // step without freeing references itself.
    bool delivered = callActivity(env, command);
    env->PopLocalFrame(nullptr);
    return delivered;
}

bool JniHostBridge::callActivity(JNIEnv* env, const std::string& command) {
    jclass activity = env->FindClass(activityClass.c_str());
    if (!activity) {
        clearException(env);
        engine::logWarning("JniHostBridge: class %s not found", activityClass.c_str());
        return false;
    }
    jmethodID method = env->GetStaticMethodID(activity, METHOD, SIGNATURE);
    if (!method) {
        clearException(env);
        engine::logWarning("JniHostBridge: %s has no static %s%s", activityClass.c_str(), METHOD, SIGNATURE);
        return false;
    }
    jstring text = env->NewStringUTF(command.c_str());
    if (!text) {
        clearException(env);
        engine::logWarning("JniHostBridge: out of memory for the command text");
        return false;
    }
    env->CallStaticVoidMethod(activity, method, text);
    // A void call returns nothing to test; a throw shows only as a pending exception.
    if (clearException(env)) {
        engine::logWarning("JniHostBridge: %s.%s threw on '%s'", activityClass.c_str(), METHOD, command.c_str());
        return false;
    }
    return true;
}

}  // namespace corva
