// A recorder shared by the Projects tests and their test plug-in: one instance per process,
// because both link this one shared library.
#pragma once

#include <string>
#include <vector>

/** Appends an event ("StartupModule", ...). */
void HeTestProbeRecord(const std::string& Event);

/** Returns the events recorded so far and forgets them. */
std::vector<std::string> HeTestProbeTake();

/** The file the test plug-in's library was loaded from (set by the plug-in when it loads). */
void HeTestProbeSetLibraryPath(const std::string& Path);
std::string HeTestProbeLibraryPath();
