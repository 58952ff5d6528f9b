package org.snorvale;

import com.sdk.blorvix.BlorvixRewardedAdmob;
import java.util.List;

/**
 * Loads the library in a real VM, runs the game on a thread of its own through the splash to the main screen,
 * sends it to the background and back, and delivers rewards from another thread. Arguments: the assets folder and
 * the store file.
 */
public final class LibraryTest {
  private static int failures = 0;
  private static volatile Boolean gameEnded = null;

  private static void check(boolean ok, String what) {
    System.out.println((ok ? "ok      " : "FAILED  ") + what);
    if (!ok) ++failures;
  }

  private static long count(List<String> calls, String call) {
    return calls.stream().filter(call::equals).count();
  }

  // True when the calls hold the wanted ones in this order, others between them allowed.
  private static boolean inOrder(List<String> calls, String... wanted) {
    int next = 0;
    for (String call : calls) {
      if (next < wanted.length && call.equals(wanted[next])) ++next;
    }
    return next == wanted.length;
  }

  public static void main(String[] args) throws Exception {
    System.loadLibrary("snorvale");
    Thread game = new Thread(() -> gameEnded = Snorvale.start(args[0], args[1], 1080, 1920), "game");
    game.start();

    check(Calls.await(c -> c.contains("isLoadinterstitialAd"), 15_000),
        "the splash polls for an interstitial (the launch went on without isOpenFromList)");

    Snorvale.onPause();
    Thread.sleep(200);
    final long polls = count(Calls.all(), "isLoadinterstitialAd");
    Thread.sleep(2_500);
    check(count(Calls.all(), "isLoadinterstitialAd") == polls, "no frames run in the background");
    Snorvale.onResume();
    check(Calls.await(c -> count(c, "isLoadinterstitialAd") > polls, 3_000), "frames run again in the foreground");

    AdBridge.loadInterstitial();
    check(Calls.await(c -> inOrder(c, "AppOpenMethod", "hideBanner", "showIconAd 0 1920 0 0"), 20_000),
        "the full bar asks for the app-open ad, which throws, and the main screen is built all the same");
    check(inOrder(Calls.all(), "AppOpenMethod", "hideBanner", "isIconLoaded", "showIconAd 0 1920 0 0"),
        "the main screen hides the banner and, with no icon ad loaded, sends the zero-size icon box");

    check(!Snorvale.rewardedVideoLoaded(), "no rewarded video has loaded before the callback");
    Thread sdk = new Thread(() -> {
      for (int i = 0; i < 200; ++i) {
        BlorvixRewardedAdmob.BlorvixOnRewardAdFailedToLoad();
        BlorvixRewardedAdmob.BlorvixOnUserEarnedReward();
      }
      BlorvixRewardedAdmob.BlorvixOnRewardADLoaded();
    }, "ad sdk");
    sdk.start();
    sdk.join();
    check(Snorvale.rewardedVideoLoaded(), "a reward loaded on the SDK's thread reaches the game");

    Snorvale.stop();
    game.join(5_000);
    check(!game.isAlive() && Boolean.FALSE.equals(gameEnded), "stop ends the game loop and start returns");

    System.out.println(failures == 0 ? "library test passed" : failures + " checks failed");
    if (failures > 0) System.out.println("calls: " + Calls.all());
    System.exit(failures == 0 ? 0 : 1);
  }
}
