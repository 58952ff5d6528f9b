// Reading the app package's files by name, from the assets folder that the host found.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sv::assets {

void setFolder(std::string folder);
const std::string& folder();
std::string pathOf(const std::string& name);
// Whether a folder holds a file of that name that can be opened, without reading it.
bool holds(const std::string& folder, const std::string& name);
// The whole file, or nothing when it cannot be read (no error is reported here).
std::optional<std::vector<std::uint8_t>> read(const std::string& name);
std::optional<std::string> readText(const std::string& name);

}  // namespace sv::assets
