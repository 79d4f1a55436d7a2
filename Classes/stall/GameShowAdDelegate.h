// What the stall asks of the screen that hosts it about ads.
#pragma once

class GameShowAdDelegate {
public:
    virtual ~GameShowAdDelegate() = default;
    /// Shows a full-screen ad between screens.
    virtual void ShowInterstitialAd() = 0;
    /// Shows the banner ad again (after a story screen).
    virtual void ShowAd() = 0;
    /// Hides the banner ad (while a story screen rolls).
    virtual void HideAd() = 0;
};
