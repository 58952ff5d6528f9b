// The persistent key-value store. Every write is atomic and durable; a damaged file is set aside.
#pragma once

#include <string>

namespace sv::store {

// Keeps the values in memory only (no file).
void openInMemory();
// Loads the file, or starts from the defaults when it is missing or damaged (a damaged one is renamed aside).
void open(const std::string& path);

int getInt(const std::string& key, int fallback = 0);
bool getBool(const std::string& key, bool fallback = false);
void setInt(const std::string& key, int value);
// Adds one to a count and stores it; a count that a damaged or doctored file left at the largest int stays there.
int increment(const std::string& key);
void setBool(const std::string& key, bool value);

}  // namespace sv::store
