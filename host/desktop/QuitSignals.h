#pragma once

// SIGINT and SIGTERM ask the game to quit the ordinary way (writing what is pending) instead
// of ending the process where it stands.
void catchQuitSignals();
bool quitSignalled();
