#pragma once
// Which build is running, as a replay names the build that recorded it: the version, a fingerprint
// of the executable's own bytes (so any rebuild that changed the code reads as another build) and
// one of every file in the content folder, by path and bytes (so changed data does too).
#include <filesystem>
#include <string>

// "fleetline 0.1.0, program 0123456789abcdef, content fedcba9876543210"; a part that cannot be
// read is named "unreadable", which no working build matches.
std::string BuildIdentity(const std::filesystem::path& contentFolder);
