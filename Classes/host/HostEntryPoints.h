#pragma once

#include <string>

// What the host application calls in the game. Named host messages arrive separately, through
// the engine's message center.

// The banner's height as a percentage of the screen: a whole number from 1 to 100.
void ScaleMyView(const std::string& percent);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
