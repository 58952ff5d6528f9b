// Calls of static Java methods by class, name and signature. A method that cannot be found, or that throws,
// counts as skipped: an operation without result does nothing, a query yields nothing.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sv::java {

using Arg = std::variant<int, float, std::string>;

struct Call {
  std::string className, method, signature;
  std::vector<Arg> args;
};

// How calls reach a Java side: real JNI in the library, canned answers on the desktop and in replays.
class Bridge {
 public:
  virtual ~Bridge() = default;
  // The method's result as text ("YES", "42"), an empty string for void, or nothing when it was skipped.
  virtual std::optional<std::string> call(const Call& call) = 0;
};

void setBridge(std::unique_ptr<Bridge> bridge);

// A float in its shortest form that reads back the same (0.5, not 0.500000), as both sides of a call write it.
std::string floatText(float value);

// Each records a `java` trace line with the method and its arguments.
void callVoid(const std::string& cls, const std::string& method, const std::string& signature,
              std::initializer_list<Arg> args = {});
std::optional<std::string> callString(const std::string& cls, const std::string& method, const std::string& signature,
                                      std::initializer_list<Arg> args = {});
std::optional<int> callInt(const std::string& cls, const std::string& method, const std::string& signature,
                           std::initializer_list<Arg> args = {});

}  // namespace sv::java
