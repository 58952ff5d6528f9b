// The bridges for hosts without a Java side: the desktop's, which shows no ads and loads no videos, and a
// scripted one whose answers a replay sets method by method.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/java/java.h"

namespace sv::java {

// Every method is found and does nothing. Only the interstitial query says "YES"; any other string query
// answers "NO" and an int query 0.
class DesktopBridge : public Bridge {
 public:
  std::optional<std::string> call(const Call& call) override;
};

// Starts from the desktop's answers; a method can be given another answer or made missing.
class ScriptedBridge : public Bridge {
 public:
  std::optional<std::string> call(const Call& call) override;
  void setAnswer(const std::string& method, std::string text);
  void setMissing(const std::string& method);

 private:
  DesktopBridge desktop_;
  std::map<std::string, std::optional<std::string>> answers_;  // nothing: the method is missing
};

}  // namespace sv::java
