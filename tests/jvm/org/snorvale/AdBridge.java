package org.snorvale;

/**
 * Stands in for the ad SDK's bridge class. Interstitials load only when the test says so; no icon ad ever loads
 * and no banner shows.
 */
public final class AdBridge {
  private static volatile boolean interstitialLoaded = false;
  private static volatile boolean lookAtView = false;
  private static volatile Picture seen = null;

  private AdBridge() {}

  static void loadInterstitial() {
    interstitialLoaded = true;
  }

  /**
   * The next icon-ad call, which comes on the game thread, first reads the view's picture: the frame drawn last
   * before it.
   */
  static void lookAtViewOnNextIconAd() {
    seen = null;
    lookAtView = true;
  }

  static Picture seen() {
    return seen;
  }

  public static String isIconLoaded() {
    Calls.record("isIconLoaded");
    return "NO";
  }

  public static String isLoadinterstitialAd() {
    Calls.record("isLoadinterstitialAd");
    return interstitialLoaded ? "YES" : "NO";
  }

  public static String isAlertLoaded() {
    Calls.record("isAlertLoaded");
    return "NO";
  }

  public static void ShowAlertAD() {
    Calls.record("ShowAlertAD");
  }

  public static void moreApps() {
    Calls.record("moreApps");
  }

  public static void RewardVideoAD() {
    Calls.record("RewardVideoAD");
  }

  public static void AppOpenAD() {
    Calls.record("AppOpenAD");
  }

  public static void bannerAdTop() {
    Calls.record("bannerAdTop");
  }

  public static String bannerHeight() {
    Calls.record("bannerHeight");
    return "0";
  }

  public static void bannerAdBottom() {
    Calls.record("bannerAdBottom");
  }

  public static void hideBanner() {
    Calls.record("hideBanner");
  }

  public static void interstitialAd() {
    Calls.record("interstitialAd");
  }

  public static void showRectangleBanner(int position) {
    Calls.record("showRectangleBanner", position);
  }

  public static void rectangleBannerHide() {
    Calls.record("rectangleBannerHide");
  }

  public static void showIconAd(int left, int top, int width, int height) {
    if (lookAtView) {
      lookAtView = false;
      seen = ViewProbe.picture();
    }
    Calls.record("showIconAd", left, top, width, height);
  }
}
