package org.snorvale;

/**
 * Stands in for the host activity. It lacks the launch query isOpenFromList, as an older host would, and its
 * app-open ad throws.
 */
public final class HostActivity {
  private HostActivity() {}

  public static void shareLink() {
    Calls.record("shareLink");
  }

  public static void Review_Popup() {
    Calls.record("Review_Popup");
  }

  public static void AppOpenMethod() {
    Calls.record("AppOpenMethod");
    throw new IllegalStateException("no app-open ad in this build");
  }

  public static void firebaseEvent(String name) {
    Calls.record("firebaseEvent", name);
  }

  public static void showVideoSponsorAdsMethod() {
    Calls.record("showVideoSponsorAdsMethod");
  }

  public static void showSponsorAdsMethod() {
    Calls.record("showSponsorAdsMethod");
  }

  public static String Show_Level_call(int level) {
    Calls.record("Show_Level_call", level);
    return "";
  }
}
