// What a loop of `x += step` leaves after many turns, without running it: the
// stall's catch-up takes hours of identical ten-second slices in one go and
// must leave every clock exactly where the slices would have.
#pragma once

/// `start` with `step` added `count` times, each sum rounded to double as a loop would round it;
/// for a positive step, a few operations per power of two crossed, not `count` of them.
double AddRepeatedly(double start, double step, long long count);
