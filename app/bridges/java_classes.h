// The Java classes whose static methods the game calls: the host activity and the ad SDK's bridge class.
#pragma once

namespace sv {

inline constexpr const char* kHostActivityClass = "org/snorvale/HostActivity";
inline constexpr const char* kAdBridgeClass = "org/snorvale/AdBridge";

}  // namespace sv
