// The host activity's bridge: sharing, the rating popup, the app-open ad, an analytics event, the video sponsor
// and the launch query, each one static Java call.
#pragma once

#include <string>

namespace sv {

class RiRizozov {
 public:
  RiRizozov() = delete;

  static void shareGame();
  static void RateGame();
  static void AppOpenMethod();
  static void setFirebaseEvent(const std::string& name);
  static void showVideoSponsorAds();
  static void showSponsorAds();
  // The host's answer, empty when it has no such method.
  static std::string Show_Level_No(int level);
  // 0 when the host has no such method.
  static int isOpenFromList();
};

}  // namespace sv
