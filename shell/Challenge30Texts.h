#pragma once
// Texts the challenge screens share: the countdown, the duration in hours and the level that
// their level buttons start.
#include <string>

#include "shell/Challenge30Controller.h"

namespace Challenge30Texts {

// "hh:mm:ss" of the hours part of the day, minutes and seconds; days are not shown and a
// negative span shows 00:00:00.
std::string FormatTimer(Challenge30Controller::TimeSpan remaining);
// The challenge's duration in total hours, in the current culture's number form (3 min: 0.05).
std::string DurationHours();
// The position a level button starts: the reached one, at most the level count.
int LevelButtonNo();

}  // namespace Challenge30Texts
