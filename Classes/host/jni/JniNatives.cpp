// The native methods of the host's classes, registered by JNI_OnLoad so that
// the build's package settings, not symbol names, decide which classes they
// belong to. Each forwards to HostCallbacks. A host class or method that is
// missing is logged and skipped; the others are still registered.
//
// The build defines ODEN_JAVA_ROOT (the framework's package root) and
// ODEN_APP_PACKAGE (the application's package), both in JNI form ("org/oden").
#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "host/jni/JniHostBridge.h"

#include "engine/Log.h"

#include <jni.h>

#include <initializer_list>
#include <string>

#if !defined(ODEN_JAVA_ROOT) || !defined(ODEN_APP_PACKAGE)
#error "the build must define ODEN_JAVA_ROOT and ODEN_APP_PACKAGE"
#endif

namespace {

using corva::HostCallbacks;

// Static and instance natives take the same C arguments (the class or the object second).
void JNICALL movieStart(JNIEnv*, jobject) { HostCallbacks::callbackAdMovieStart(); }
void JNICALL movieEnd(JNIEnv*, jobject) { HostCallbacks::callbackAdMovieEnd(); }
void JNICALL movieClose(JNIEnv*, jobject) { HostCallbacks::callbackAdMovieClose(); }
void JNICALL movieReward(JNIEnv*, jobject, jint value) { HostCallbacks::callbackAdMovieReward(value); }
void JNICALL houseHide(JNIEnv*, jobject) { HostCallbacks::callbackAdHouseHide(); }
void JNICALL closedInterstitial(JNIEnv*, jobject, jint handle, jint result) {
    HostCallbacks::onClosedInterstitial(handle, result);
}
void JNICALL confirmClick(JNIEnv*, jobject, jint handle, jint dialogId, jint button) {
    HostCallbacks::onConfirmClickListener(handle, dialogId, button);
}
void JNICALL snsScreenshot(JNIEnv*, jobject, jboolean shared) {
    HostCallbacks::callbackSnsScreenshot(shared != JNI_FALSE);
}
void JNICALL reviewFeedback(JNIEnv*, jobject, jint value) { HostCallbacks::callbackReviewFeedback(value); }
void JNICALL zelCallC(JNIEnv*, jobject, jint code) { HostCallbacks::ZelCallC(code); }

struct Native {
    const char* name;
    const char* signature;
    void* function;
};

const std::initializer_list<Native> MOVIE_NATIVES = {
    {"callbackAdMovieStart", "()V", reinterpret_cast<void*>(movieStart)},
    {"callbackAdMovieEnd", "()V", reinterpret_cast<void*>(movieEnd)},
    {"callbackAdMovieClose", "()V", reinterpret_cast<void*>(movieClose)},
    {"callbackAdMovieReward", "(I)V", reinterpret_cast<void*>(movieReward)},
};

/// Registers the natives of `className` one by one, so that one missing method costs only itself.
void registerNatives(JNIEnv* env, const std::string& className, std::initializer_list<Native> natives) {
    jclass target = env->FindClass(className.c_str());
    if (!target) {
        env->ExceptionClear();
        engine::logWarning("JNI: host class %s not found; its native callbacks are not registered", className.c_str());
        return;
    }
    for (const Native& native : natives) {
        JNINativeMethod method;
        method.name = const_cast<char*>(native.name);
        method.signature = const_cast<char*>(native.signature);
        method.fnPtr = native.function;
        if (env->RegisterNatives(target, &method, 1) != JNI_OK) {
            env->ExceptionClear();
            engine::logWarning("JNI: %s declares no native %s%s; not registered", className.c_str(), native.name,
                               native.signature);
        }
    }
    env->DeleteLocalRef(target);
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) {
        engine::logWarning("JNI: no JNI 1.6 environment; the host bridge is not set up");
        return JNI_ERR;
    }
    const std::string framework = std::string(ODEN_JAVA_ROOT) + "/corvabase/";
    const std::string app = std::string(ODEN_APP_PACKAGE) + "/";

    registerNatives(env, framework + "adaptors/AdAdMobAdaptor", MOVIE_NATIVES);
    registerNatives(env, framework + "adaptors/AdAdMobAdaptor",
                    {{"callbackAdHouseHide", "()V", reinterpret_cast<void*>(houseHide)},
                     {"onClosedInterstitial", "(II)V", reinterpret_cast<void*>(closedInterstitial)}});
    registerNatives(env, framework + "adaptors/AdApplovinAdaptor", MOVIE_NATIVES);
    registerNatives(env, framework + "adaptors/AdUnityAdsAdaptor", MOVIE_NATIVES);
    registerNatives(env, framework + "Dialog", {{"onConfirmClickListener", "(III)V", reinterpret_cast<void*>(confirmClick)}});
    registerNatives(env, framework + "CorvaMainActivity",
                    {{"callbackSnsScreenshot", "(Z)V", reinterpret_cast<void*>(snsScreenshot)}});
    registerNatives(env, framework + "UtilImpl",
                    {{"callbackReviewFeedback", "(I)V", reinterpret_cast<void*>(reviewFeedback)}});
    registerNatives(env, app + "CorvaMainActivity", {{"ZelCallC", "(I)V", reinterpret_cast<void*>(zelCallC)}});

    // Lives as long as the process: the VM may call in until it exits.
    static corva::JniHostBridge* bridge = new corva::JniHostBridge(vm, app + "CorvaMainActivity");
    corva::HostBridge::install(bridge);
    return JNI_VERSION_1_6;
}
