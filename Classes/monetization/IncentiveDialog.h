// The reward banner: a picture with a line of text announcing what a reward
// video earned. It grows in over 0.5 s, pulses while it holds, fades out over
// 0.25 s and removes itself, 1.75 s after show. It takes no touches.
//
// The money banner sits in the top-left corner of a parent whose origin is
// the centre of the visible area; the fever banner sits at the centre.
#pragma once

#include "engine/Node.h"

#include <string>

class IncentiveDialog : public engine::Node {
public:
    /// Reward kinds of show: REWARD_MONEY, or any other value for a fever.
    enum Reward { REWARD_MONEY = 0, REWARD_FEVER = 1 };
    /// Seconds from show to the removal.
    static constexpr float LIFE_SECONDS = 1.75f;

    /// An empty banner, autoreleased; add it to its parent, then call show.
    static IncentiveDialog* create();

    /// Builds the banner for `reward` and starts its life; `amount` (money) fills the text of a
    /// money banner and is ignored otherwise. Returns at once.
    void show(int reward, int amount);

    /// The text of a money banner: the system message's one integer conversion filled with
    /// `amount`, after five spaces. A message that is not such a format is logged and its
    /// text kept as it stands (conversions other than the first integer one stay unfilled).
    static std::string MoneyText(const std::string& message, int amount);
};
