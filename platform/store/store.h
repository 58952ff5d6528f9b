// The persistent key-value store, one JSON object in a file. Every write is atomic and durable; a file that is not
// a JSON object is set aside, and keys that the game does not know are written back as they stand.
#pragma once

#include <string>

namespace sv::store {

// Keeps the values in memory only (no file).
void openInMemory();
// Loads the file, or starts from the defaults when it is missing or damaged (a damaged one is renamed aside). A
// link is followed, and the file it leads to is the store. Where the path holds something other than a regular
// file (a folder, a pipe), or has no folder to be written in, nothing is touched: that is reported once and the
// values are kept in memory.
void open(const std::string& path);

// A value that is absent, or not of the kind asked for (a count written as 2.5 or "7"), reads as the fallback.

int getInt(const std::string& key, int fallback = 0);
bool getBool(const std::string& key, bool fallback = false);
void setInt(const std::string& key, int value);
// Adds one to a count and stores it; a count that a damaged or doctored file left at the largest int stays there.
int increment(const std::string& key);
void setBool(const std::string& key, bool value);

}  // namespace sv::store
