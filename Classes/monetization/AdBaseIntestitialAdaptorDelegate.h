// What a screen that shows full-screen ads hears back from them.
#pragma once

namespace corva {

class AdBaseIntestitialAdaptorDelegate {
public:
    virtual ~AdBaseIntestitialAdaptorDelegate() = default;
    /// A full-screen ad (or what stands in for one) has closed.
    virtual void adBaseIntestitialClosed() = 0;
};

}  // namespace corva
