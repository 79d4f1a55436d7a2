// The video-ad offer: a modal layer over the game scene that dims it, takes
// every touch and offers two choices. "Show" asks the host to play the video;
// either choice restarts the cooldown and closes the offer. The back key
// answers "no" and goes no further.
//
// The node's origin is the scene's bottom-left corner (see
// Zelmanager::CreatADVideoLayer).
#pragma once

#include "engine/Scene.h"

class ZelADVideoLayer : public engine::Layer {
public:
    static constexpr const char* BACKGROUND = "Zelres/ZelADLayerBG.png";
    static constexpr const char* SHOW_OFF = "Zelres/ZelShowADOff.png";
    static constexpr const char* SHOW_ON = "Zelres/ZelShowADOn.png";
    static constexpr const char* NO_OFF = "Zelres/ZelNoShowADOff.png";
    static constexpr const char* NO_ON = "Zelres/ZelNoShowADOn.png";
    static constexpr uint8_t DIM_OPACITY = 80;   // of 255

    /// The offer, autoreleased; add it over the game scene.
    static ZelADVideoLayer* create();
    bool init() override { return initZelADVideoLayer(); }
    /// The dimming layer, its touch guard, the back key, the background and the two choices.
    bool initZelADVideoLayer();

    engine::LayerColor* dimLayer = nullptr;   // child; holds everything else

private:
    void initLayer();
    void initTouch();
    void initBackKey();
    /// The background picture, scaled to the screen's width.
    void initBack();
    void initbtn();
    void onShow();
    void onNoShow();
};
