/*
 * Every typed call goes through one helper, which writes the trace line and then asks the current
 * bridge. The bridge answers in text, so the integer variant parses that text, while the void one
 * ignores it.
 */
#include "platform/java/java.h"

#include <charconv>
#include <system_error>

#include "platform/base/trace.h"
#include "platform/java/bridges.h"

namespace sv::java {
namespace {

std::unique_ptr<Bridge>& current() {
  // The desktop bridge serves until setBridge replaces it.
  static std::unique_ptr<Bridge> bridge = std::make_unique<DesktopBridge>();
  return bridge;
}

std::string text(const Arg& arg) {
  if (const auto* s = std::get_if<std::string>(&arg)) return *s;
  if (const auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  return floatText(std::get<float>(arg));
}

std::optional<std::string> call(const std::string& cls, const std::string& method, const std::string& signature,
                                std::initializer_list<Arg> args) {
  Call c{cls, method, signature, std::vector<Arg>(args)};
  std::vector<std::string> fields{method};
  for (const Arg& arg : c.args) fields.push_back(text(arg));
  // The trace comes before the bridge is asked, so a call that ends up skipped is recorded too.
  trace::emit("java", fields);
  // After setBridge with a null pointer every call counts as skipped.
  return current() ? current()->call(c) : std::nullopt;
}

}  // namespace

std::string floatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the string is built from the end pointer it returns.
  return {buffer, result.ptr};
}

void setBridge(std::unique_ptr<Bridge> bridge) { current() = std::move(bridge); }

void callVoid(const std::string& cls, const std::string& method, const std::string& signature,
              std::initializer_list<Arg> args) {
  call(cls, method, signature, args);
}

std::optional<std::string> callString(const std::string& cls, const std::string& method, const std::string& signature,
                                      std::initializer_list<Arg> args) {
  return call(cls, method, signature, args);
}

std::optional<int> callInt(const std::string& cls, const std::string& method, const std::string& signature,
                           std::initializer_list<Arg> args) {
  const auto answer = call(cls, method, signature, args);
  if (!answer) return std::nullopt;
  int value = 0;
  const char* end = answer->data() + answer->size();
  const auto [ptr, ec] = std::from_chars(answer->data(), end, value);
  // The whole answer must be a number: "42" gives 42, while "42x", "YES", an empty text or a value
  // too large for int gives nothing.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace sv::java
