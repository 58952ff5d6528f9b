/*
 * Turns each request to the host activity into one static Java call and supplies a default where
 * an answer is missing.
 */
#include "app/bridges/ri_rizozov.h"

#include "app/bridges/java_classes.h"
#include "platform/java/java.h"

namespace sv {
namespace {

void callHost(const char* method) { java::callVoid(kHostActivityClass, method, "()V"); }

}  // namespace

void RiRizozov::shareGame() { callHost("shareLink"); }
void RiRizozov::RateGame() { callHost("Review_Popup"); }
void RiRizozov::AppOpenMethod() { callHost("AppOpenMethod"); }
void RiRizozov::setFirebaseEvent(const std::string& name) {
  // JNI finds a method by name and signature together, so this text must match the Java
  // declaration exactly.
  java::callVoid(kHostActivityClass, "firebaseEvent", "(Ljava/lang/String;)V", {name});
}
void RiRizozov::showVideoSponsorAds() { callHost("showVideoSponsorAdsMethod"); }
void RiRizozov::showSponsorAds() { callHost("showSponsorAdsMethod"); }
std::string RiRizozov::Show_Level_No(int level) {
  return java::callString(kHostActivityClass, "Show_Level_call", "(I)Ljava/lang/String;", {level}).value_or("");
}
// A result of 0 can also be the host's own answer.
int RiRizozov::isOpenFromList() { return java::callInt(kHostActivityClass, "isOpenFromList", "()I").value_or(0); }

}  // namespace sv
