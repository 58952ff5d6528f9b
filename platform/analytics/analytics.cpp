#include "platform/analytics/analytics.h"

#include "platform/base/trace.h"

namespace sv::analytics {

// There is no service to connect to: screen names stay on the device.
void start() {}

void setScreen(const std::string& name, const std::string& /*screenClass*/) {
  trace::emit("screen", {name});
  trace::log("screen " + name);
}

}  // namespace sv::analytics
