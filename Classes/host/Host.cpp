/*
 * Holds one global pointer to the host, without owning it.
 */
#include "host/Host.h"

namespace {
Host* installedHost = nullptr;
}

void Host::install(Host* host) { installedHost = host; }

Host* Host::current() { return installedHost; }
