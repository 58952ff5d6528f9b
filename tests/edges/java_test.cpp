/*
 * Checks the calls from the game to Java through whichever bridge is installed: the desktop's
 * fixed answers, or a scripted bridge whose answers a test changes. A call is traced whether or
 * not it is answered, and a missing method or bridge yields no value instead of an error. The last
 * test covers the analytics screen name, which makes no Java call.
 */
#include "platform/java/java.h"

#include <gtest/gtest.h>

#include "platform/analytics/analytics.h"
#include "platform/java/bridges.h"
#include "support.h"

namespace sv {
namespace {

// Class names and signatures are in JNI form: slashes between packages, and here no arguments and
// a String returned.
constexpr const char* kAds = "com/sdk/blorvix/Blorvix";
constexpr const char* kQuery = "()Ljava/lang/String;";

class Java : public ::testing::Test {
 protected:
  // The bridge is shared by the whole process, so a fresh desktop one replaces whatever a test
  // installed.
  void TearDown() override { java::setBridge(std::make_unique<java::DesktopBridge>()); }

  // Installs a scripted bridge and keeps a hold on it to change its answers.
  java::ScriptedBridge& script() {
    auto bridge = std::make_unique<java::ScriptedBridge>();
    // Taken before the move, since the pointer is empty afterwards. The reference is good only
    // while this bridge stays installed.
    java::ScriptedBridge& held = *bridge;
    java::setBridge(std::move(bridge));
    return held;
  }

  testing::Recorder record;
};

TEST_F(Java, EveryCallIsTracedWithItsArgumentsAnsweredOrNot) {
  java::callVoid(kAds, "showIconAd", "(IIII)V", {0, -4, 512, 96});
  // Floats are traced in their short form: 1.0f as 1, and 0.1f as 0.1 without the digits of its
  // rounding error.
  java::callVoid(kAds, "scale", "(FFF)V", {0.5f, 1.0f, 0.1f});
  java::callVoid("com/snorvale/Host", "setFirebaseEvent", "(Ljava/lang/String;)V", {std::string("Whatsapp Click")});
  script().setMissing("moreApps");
  java::callVoid(kAds, "moreApps", "()V");
  java::callString(kAds, "isIconLoaded", kQuery);
  EXPECT_EQ(record.lines, (std::vector<std::string>{
                              "java\tshowIconAd\t0\t-4\t512\t96",
                              "java\tscale\t0.5\t1\t0.1",
                              "java\tsetFirebaseEvent\tWhatsapp Click",
                              "java\tmoreApps",
                              "java\tisIconLoaded",
                          }));
}

TEST_F(Java, TheDesktopShowsNoAdsButSaysAnInterstitialIsLoaded) {
  EXPECT_EQ(java::callString(kAds, "isLoadinterstitialAd", kQuery), "YES");
  EXPECT_EQ(java::callString(kAds, "isIconLoaded", kQuery), "NO");
  EXPECT_EQ(java::callString(kAds, "isAlertLoaded", kQuery), "NO");
  EXPECT_EQ(java::callString("com/snorvale/Host", "isOpenFromList", "()I"), "0");
  EXPECT_EQ(java::callInt("com/snorvale/Host", "isOpenFromList", "()I"), 0);
  // A void method that exists answers with an empty string, unlike a missing one, which gives
  // nullopt.
  EXPECT_EQ(java::callString(kAds, "RewardVideoAD", "()V"), "");
}

TEST_F(Java, AScriptChangesAnswersAndMakesMethodsMissing) {
  java::ScriptedBridge& bridge = script();
  EXPECT_EQ(java::callString(kAds, "isLoadinterstitialAd", kQuery), "YES") << "it starts from the desktop's answers";
  bridge.setAnswer("isIconLoaded", "YES");
  bridge.setMissing("isLoadinterstitialAd");
  EXPECT_EQ(java::callString(kAds, "isIconLoaded", kQuery), "YES");
  EXPECT_EQ(java::callString(kAds, "isLoadinterstitialAd", kQuery), std::nullopt);
  // Giving an answer also makes a missing method present again.
  bridge.setAnswer("isLoadinterstitialAd", "NO");
  EXPECT_EQ(java::callString(kAds, "isLoadinterstitialAd", kQuery), "NO");

  // From here on the reference above must not be used.
  java::setBridge(nullptr);
  EXPECT_EQ(java::callString(kAds, "isIconLoaded", kQuery), std::nullopt) << "without a bridge every call is skipped";
}

TEST_F(Java, AnIntAnswerIsReadAsANumberOrYieldsNothing) {
  java::ScriptedBridge& bridge = script();
  // The whole text has to be a number that fits an int: trailing letters, a leading space, or
  // 99999999999, which is beyond 2147483647, yield nothing rather than a partial value.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"42", 42},
      {"-3", -3},
      {"0", 0},
      {"", std::nullopt},
      {"NO", std::nullopt},
      {"12px", std::nullopt},
      {" 7", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& [answer, expected] : cases) {
    bridge.setAnswer("bannerHeight", answer);
    EXPECT_EQ(java::callInt(kAds, "bannerHeight", kQuery), expected) << '"' << answer << '"';
  }
  bridge.setMissing("bannerHeight");
  EXPECT_EQ(java::callInt(kAds, "bannerHeight", kQuery), std::nullopt);
}

TEST(Analytics, AScreenNameIsTracedAndLoggedOnly) {
  testing::Recorder record;
  analytics::start();
  analytics::setScreen("Bath Screen", "bath_view");
  // Comparing the complete lists shows that start() leaves no line and that the second argument,
  // "bath_view", turns up in neither.
  EXPECT_EQ(record.lines, std::vector<std::string>{"screen\tBath Screen"});
  EXPECT_EQ(record.logged, std::vector<std::string>{"screen Bath Screen"});
}

}  // namespace
}  // namespace sv
