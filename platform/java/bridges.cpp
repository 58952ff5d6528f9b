/*
 * Canned answers stand in for Java methods. The desktop bridge picks an answer from the
 * signature's return type; the scripted one looks up the method name first and falls back to the
 * desktop bridge.
 */
#include "platform/java/bridges.h"

namespace sv::java {
namespace {

enum class Returns { kVoid, kString, kInt, kOther };

// The return type is whatever follows the closing parenthesis of a JNI signature.
Returns returnsOf(const std::string& signature) {
  // For "(I)V" the type is "V". A signature without a parenthesis gives an empty type, which
  // counts as kOther and is answered with an empty string.
  const auto close = signature.rfind(')');
  const std::string type = close == std::string::npos ? std::string() : signature.substr(close + 1);
  if (type == "V") return Returns::kVoid;
  if (type == "Ljava/lang/String;") return Returns::kString;
  if (type == "I") return Returns::kInt;
  return Returns::kOther;
}

}  // namespace

std::optional<std::string> DesktopBridge::call(const Call& call) {
  switch (returnsOf(call.signature)) {
    case Returns::kVoid:
      return std::string();
    case Returns::kString:
      return call.method == "isLoadinterstitialAd" ? "YES" : "NO";
    case Returns::kInt:
      return "0";
    case Returns::kOther:
      break;
  }
  return std::string();
}

std::optional<std::string> ScriptedBridge::call(const Call& call) {
  // An entry that holds nothing is returned as it is, so a method set missing does not fall
  // through to the desktop's answer.
  if (const auto found = answers_.find(call.method); found != answers_.end()) return found->second;
  return desktop_.call(call);
}

void ScriptedBridge::setAnswer(const std::string& method, std::string text) { answers_[method] = std::move(text); }
// The entry must exist and be empty; erasing it would bring the desktop's answer back.
void ScriptedBridge::setMissing(const std::string& method) { answers_[method] = std::nullopt; }

}  // namespace sv::java
