/*
 * Events and log lines pass through two replaceable callbacks held in function-local statics, so
 * both are ready at first use. An error is counted, logged and then emitted as an event.
 */
#include "platform/base/trace.h"

#include <cstdio>

namespace sv::trace {
namespace {
Sink& sink() {
  static Sink s;
  return s;
}
LogSink& logSink() {
  // A string_view need not end in a null byte, hence the explicit length.
  static LogSink s = [](std::string_view text) { std::fprintf(stderr, "%.*s\n", int(text.size()), text.data()); };
  return s;
}
int errors = 0;
}  // namespace

void setSink(Sink s) { sink() = std::move(s); }
void emit(std::string_view kind, std::initializer_list<std::string> fields) {
  // Calling an empty std::function would throw, so the check is what lets a sink be absent.
  if (sink()) sink()(kind, std::vector<std::string>(fields));
}
void emit(std::string_view kind, const std::vector<std::string>& fields) {
  if (sink()) sink()(kind, fields);
}
void error(std::string text) {
  ++errors;
  // The log reads the text before the next line moves it away.
  log(text);
  emit("error", {std::move(text)});
}
int errorCount() { return errors; }
void setLogSink(LogSink s) { logSink() = std::move(s); }
void log(std::string_view text) {
  if (logSink()) logSink()(text);
}

}  // namespace sv::trace
