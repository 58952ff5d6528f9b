// Analytics: screen names go to the log and the trace; nothing leaves the device.
#pragma once

#include <string>

namespace sv::analytics {

void start();
void setScreen(const std::string& name, const std::string& screenClass);

}  // namespace sv::analytics
