// Names of the custom events the host's native callbacks raise. The host
// speaks these names, so they never change.
#pragma once

namespace corva {
namespace host_events {

/// A reward video started, ended or was closed (no payload).
constexpr const char* MOVIE_START = "callbackAdMovieStart";
constexpr const char* MOVIE_END = "callbackAdMovieEnd";
constexpr const char* MOVIE_CLOSE = "callbackAdMovieClose";
/// The video earned a reward; user data points at an int (the host's value).
constexpr const char* MOVIE_REWARD = "callbackAdMovieReward";
/// The house ad was hidden (no payload).
constexpr const char* HOUSE_HIDE = "callbackAdHouseHide";
/// A screenshot was shared; user data points at a bool.
constexpr const char* SNS_SCREENSHOT = "callbackSnsScreenshot";
/// The store-review dialog answered; user data points at an int.
constexpr const char* REVIEW_FEEDBACK = "callbackReviewFeedback";

}  // namespace host_events
}  // namespace corva
