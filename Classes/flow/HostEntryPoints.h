#pragma once

#include <span>
#include <string>
#include <string_view>

// What the host application calls in the game. Named host messages arrive separately, through
// the engine's message center.

// The banner's height as a percentage of the screen: a whole number from 1 to 100.
void ScaleMyView(const std::string& percent);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

// One entry point as a host names it: the text is what the host passes, read only by one that
// takes a text.
struct EntryPoint {
    const char* name;
    void (*call)(const std::string& text);
    bool takesText = false;
};

// Every entry point, ScaleMyView first: the one table each host calls through.
std::span<const EntryPoint> entryPoints();
// The entry point of that name; null when there is none.
const EntryPoint* findEntryPoint(std::string_view name);
// Calls the entry point of that name; a name there is none of is logged and ignored (false).
bool callEntryPoint(std::string_view name, const std::string& text);
