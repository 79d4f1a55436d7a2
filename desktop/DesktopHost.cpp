/*
 * Stands in for a phone's host by queueing the game's commands for the engine thread and playing a
 * pretend video there. A non-null overlay means a video is on screen: startVideo sets it and
 * schedules update, and closeVideo clears it and unschedules. The game hears start, reward, end
 * and close in that order, but a video whose scene goes away before it has played out reports only
 * start and close.
 */
#include "DesktopHost.h"

#include "host/HostCallbacks.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace desktop {

using namespace engine;

namespace {

constexpr const char* FONT = "fonts/SourceHanSans.ttf";
constexpr int OVERLAY_Z = 1 << 20;   // above anything a scene draws
constexpr Size SCREEN_SIZE{560, 315};   // the "video", 16:9
constexpr float PROGRESS_HEIGHT = 12;

Label* makeLabel(const std::string& text, float size, const Color3B& color, const Vec2& position) {
    Label* label = Label::createWithTTF(text, FONT, size);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setTextColor(Color4B(color.r, color.g, color.b, 255));
    label->setPosition(position);
    return label;
}

// Edges count as inside. The close button at (540, 1040), 160 x 80, takes x from 460 to 620 and y
// from 1000 to 1080.
bool contains(const Vec2& center, const Size& size, const Vec2& point) {
    return point.x >= center.x - size.width / 2 && point.x <= center.x + size.width / 2 &&
           point.y >= center.y - size.height / 2 && point.y <= center.y + size.height / 2;
}

}  // namespace

DesktopHost::~DesktopHost() {
    // A host installed later in its place stays installed.
    if (installed() == this) install(nullptr);
    // The scheduled callback holds a bare this, so it must be gone before the object is.
    if (Director* director = Director::peekInstance()) director->getScheduler()->unscheduleUpdate(this);
}

bool DesktopHost::deliver(const std::string& command) {
    if (command == "ShowVideo") {
        // The lambda keeps a bare this, so the host must live until the queue has run it.
        Scheduler::performFunctionInMainThread([this] { startVideo(); });
    } else if (command == "Quit") {
        Scheduler::performFunctionInMainThread([] { Director::getInstance()->end(); });
    } else if (command == "start" || command == "ShowSplash" || command == "TapTap") {
        log("DesktopHost: '%s' needs nothing on the desktop", command.c_str());
    } else {
        logWarning("DesktopHost: unknown command '%s' ignored", command.c_str());
    }
    return true;
}

void DesktopHost::sendCode(int code) {
    log("DesktopHost: sending code %d", code);
    corva::HostCallbacks::ZelCallC(code);
}

void DesktopHost::startVideo() {
    if (overlay) {
        logWarning("DesktopHost: a video is already on screen; ShowVideo ignored");
        return;
    }
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        logWarning("DesktopHost: no running scene to show the video on; ShowVideo ignored");
        return;
    }
    const Size design = Director::getInstance()->getVisibleSize();
    const Vec2 middle(design.width / 2, design.height / 2);
    // A plain layer holds the parts: a layer's colour would tint its children.
    overlay = Layer::create();
    overlay->addChild(LayerColor::create(Color4B(0, 0, 0, 235)));

    LayerColor* screen = LayerColor::create(Color4B(40, 44, 72, 255), SCREEN_SIZE.width, SCREEN_SIZE.height);
    // Half the size is taken off because a layer is placed by its lower left corner: in a 640 x
    // 1136 area the screen starts at (40, 410.5).
    screen->setPosition(middle.x - SCREEN_SIZE.width / 2, middle.y - SCREEN_SIZE.height / 2);
    overlay->addChild(screen);
    overlay->addChild(makeLabel("Reward video", 48, Color3B(255, 255, 255), Vec2(middle.x, middle.y + 40)));
    overlay->addChild(makeLabel("(simulated by the desktop host)", 26, Color3B(180, 180, 200),
                                Vec2(middle.x, middle.y - 30)));
    LayerColor* progress = LayerColor::create(Color4B(240, 160, 40, 255), SCREEN_SIZE.width, PROGRESS_HEIGHT);
    progress->setPosition(screen->getPosition());
    progress->setScaleX(0);
    progress->runAction(ScaleTo::create(VIDEO_SECONDS, 1, 1));
    overlay->addChild(progress);

    LayerColor* button = LayerColor::create(Color4B(230, 230, 230, 255), CLOSE_SIZE.width, CLOSE_SIZE.height);
    button->setPosition(CLOSE_CENTER.x - CLOSE_SIZE.width / 2, CLOSE_CENTER.y - CLOSE_SIZE.height / 2);
    button->addChild(makeLabel("Close", 34, Color3B(20, 20, 20), Vec2(CLOSE_SIZE.width / 2, CLOSE_SIZE.height / 2)));
    button->setVisible(false);
    overlay->addChild(button);
    closeButton = button;

    // The video takes every touch; only the close button does anything, once shown.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    // Where the finger lifts decides, not where it went down. The visibility test matters because
    // the hidden button would otherwise close a video still playing.
    touches->onTouchEnded = [this](Touch* touch, Event*) {
        if (closeButton && closeButton->isVisible() && contains(CLOSE_CENTER, CLOSE_SIZE, touch->getLocation()))
            closeVideo();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, overlay.get());
    scene->addChild(overlay.get(), OVERLAY_Z);
    playedSeconds = 0;
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });

    log("DesktopHost: simulated video started");
    corva::HostCallbacks::callbackAdMovieStart();
}

void DesktopHost::update(float dt) {
    // The RefPtr keeps the overlay alive after its scene has dropped it, so it can still be asked
    // here. Return at once, since closeVideo has cleared overlay and closeButton.
    if (!overlay->isRunning()) {
        log("DesktopHost: the video's scene went away");
        closeVideo();
        return;
    }
    // Comparing before and after the step makes the reward fire once: going from 2.9 to 3.1
    // seconds passes the test, and the next frame starts at 3.1 and does not.
    const bool wasPlaying = playedSeconds < VIDEO_SECONDS;
    playedSeconds += dt;
    if (wasPlaying && playedSeconds >= VIDEO_SECONDS) {
        log("DesktopHost: simulated video ended with a reward of %d", REWARD_VALUE);
        corva::HostCallbacks::callbackAdMovieReward(REWARD_VALUE);
        corva::HostCallbacks::callbackAdMovieEnd();
        closeButton->setVisible(true);
    }
}

void DesktopHost::closeVideo() {
    // update reads overlay without a null check, so it must stop before overlay is cleared.
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    overlay->removeFromParent();
    overlay = nullptr;
    closeButton = nullptr;
    log("DesktopHost: simulated video closed");
    // Reported last, when the host is already ready for another ShowVideo.
    corva::HostCallbacks::callbackAdMovieClose();
}

}  // namespace desktop
