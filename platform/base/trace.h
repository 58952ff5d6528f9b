// The game's record of what it does: sounds started, animations, Java calls, screen names, store writes and
// errors. The replay host prints it; the desktop host logs only the errors.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sv::trace {

using Sink = std::function<void(std::string_view kind, const std::vector<std::string>& fields)>;

// Replaces the sink; an empty one drops events (errors still reach the log).
void setSink(Sink sink);
void emit(std::string_view kind, std::initializer_list<std::string> fields);
void emit(std::string_view kind, const std::vector<std::string>& fields);

// One error line: a missing or damaged asset, an unknown animation or slot, a failed write.
void error(std::string text);
int errorCount();

// The log that errors go to as well; the desktop host sends it through its platform's logger.
using LogSink = std::function<void(std::string_view text)>;
void setLogSink(LogSink sink);
void log(std::string_view text);

}  // namespace sv::trace
