package org.snorvale;

import com.sdk.blorvix.BlorvixRewardedAdmob;
import java.util.List;

/**
 * Loads the library in a real VM, runs the game on a thread of its own in its view through the splash to the main
 * screen, sends it to the background and back (by the life cycle and by minimising its window), looks at the view
 * and clicks Play in it, delivers rewards from another thread, starts it again on other threads and closes its
 * window. Arguments: the assets folder, the store file, and the replay host's pictures of the splash, the
 * main screen and level selection.
 */
public final class LibraryTest {
  private static int failures = 0;
  private static volatile Boolean gameEnded = null;
  // Levels of 255: the main screen's title turns and its cub waves, so a frame is never quite the replay's.
  private static final double SCREEN_WITHIN = 6;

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
    // As a phone's host does, from a class of the same loader; the class's own loading then finds it loaded.
    System.loadLibrary("snorvale");
    check(ViewProbe.size() == null, "there is no view before the game starts");
    Thread game = new Thread(() -> gameEnded = Snorvale.start(args[0], args[1], 1080, 1920), "game");
    game.start();

    check(Calls.await(c -> c.contains("isLoadinterstitialAd"), 15_000),
        "the splash polls for an interstitial (the launch went on without isOpenFromList)");
    final int[] view = ViewProbe.size();
    check(view != null && Math.abs(view[0] * 4 - view[1] * 3) <= 4,
        "start made the game's view, named snorvale, of the 3:4 shape");
    final int viewHeight = view == null ? 0 : view[1];

    Snorvale.onPause();
    Thread.sleep(200);
    final long polls = count(Calls.all(), "isLoadinterstitialAd");
    Thread.sleep(2_500);
    check(count(Calls.all(), "isLoadinterstitialAd") == polls, "no frames run in the background");
    Snorvale.onResume();
    check(Calls.await(c -> count(c, "isLoadinterstitialAd") > polls, 3_000), "frames run again in the foreground");

    check(ViewProbe.minimise(true), "the window is minimised");
    Thread.sleep(200);
    final long pollsWhenMinimised = count(Calls.all(), "isLoadinterstitialAd");
    Thread.sleep(2_500);
    check(count(Calls.all(), "isLoadinterstitialAd") == pollsWhenMinimised, "no frames run while it is minimised");
    check(ViewProbe.minimise(false), "the window is brought back");
    check(Calls.await(c -> count(c, "isLoadinterstitialAd") > pollsWhenMinimised, 3_000),
        "frames run again when it is back");

    // A bar that knew of an interstitial would be full five seconds after the first poll.
    check(Calls.await(c -> count(c, "isLoadinterstitialAd") >= 10, 15_000) && !Calls.all().contains("AppOpenMethod"),
        "while the bridge answers that no interstitial is ready, the bar fills slowly: ten polls and still the splash");
    AdBridge.loadInterstitial();
    final String noIconBox = "showIconAd 0 " + viewHeight + " 0 0";
    check(Calls.await(c -> inOrder(c, "AppOpenMethod", "hideBanner", noIconBox), 20_000),
        "the full bar asks for the app-open ad, which throws, and the main screen is built all the same");
    check(inOrder(Calls.all(), "AppOpenMethod", "hideBanner", "isIconLoaded", noIconBox),
        "the main screen hides the banner and, with no icon ad loaded, sends the zero-size icon box of the view");

    // Play hides the icon ad at once, and the frame drawn last before that is the main screen.
    Thread.sleep(2_000);
    AdBridge.lookAtViewOnNextIconAd();
    check(ViewProbe.click(198 / 768f, 1 - 422 / 1024f), "a click reaches the view at Play");
    check(Calls.await(c -> c.contains("showRectangleBanner 1"), 10_000), "the click on Play leads to level selection");
    final Picture seen = AdBridge.seen();
    final Picture splash = Picture.read(args[2]), main = Picture.read(args[3]), selection = Picture.read(args[4]);
    if (seen == null) {
      check(false, "the view's picture was read");
    } else {
      final double off = seen.distance(main);
      System.out.printf("        the view's %dx%d frame is %.1f from the main screen, %.1f from the splash and %.1f"
              + " from level selection%n", seen.width, seen.height, off, seen.distance(splash),
          seen.distance(selection));
      check(off <= SCREEN_WITHIN && off < seen.distance(splash) && off < seen.distance(selection),
          "the view shows the main screen as the replay host draws it");
    }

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
    check(Snorvale.rewardedVideoLoaded(), "a reward loaded on the SDK's thread is known");
    Snorvale.onPause();
    check(Snorvale.rewardedVideoLoaded(), "and is known while no frames run in the background");
    Snorvale.onResume();

    Snorvale.stop();
    game.join(5_000);
    check(!game.isAlive() && Boolean.TRUE.equals(gameEnded),
        "stop ends the game loop, and start answers true: the game ran");
    check(Snorvale.rewardedVideoLoaded(), "the loaded reward is known after start returned");

    // A later start, on another thread, takes the view over where the game left off: level selection, at the top
    // of its list, where a click on level 1's tile starts the level.
    final int startedCalls = Calls.all().size();
    Thread again = new Thread(() -> gameEnded = Snorvale.start(args[0], args[1], 0, 0), "game again");
    again.start();
    check(ViewProbe.frameRuns(5_000), "frames run again in a later start");
    // The list scrolls itself to its top in its first second and a half, and stands still from then on.
    Thread.sleep(2_500);
    AdBridge.lookAtViewOnNextIconAd();
    check(ViewProbe.click(223 / 768f, 1 - 338.5f / 1024f), "a click reaches the view at level 1's tile");
    check(Calls.await(c -> c.subList(startedCalls, c.size()).contains("interstitialAd"), 10_000),
        "the click on level 1's tile starts the level");
    final Picture later = AdBridge.seen();
    if (later == null) {
      check(false, "the view's picture was read on the later start");
    } else {
      final double off = later.distance(selection);
      System.out.printf("        the view's frame is %.1f from level selection, %.1f from the main screen%n", off,
          later.distance(main));
      check(off <= SCREEN_WITHIN && off < later.distance(main),
          "the view, drawn on the later start's thread, shows level selection");
    }
    Snorvale.stop();
    again.join(5_000);
    check(!again.isAlive() && Boolean.TRUE.equals(gameEnded), "stop ends the later start too, which answers true");

    Thread last = new Thread(() -> gameEnded = Snorvale.start(args[0], args[1], 0, 0), "game at last");
    last.start();
    check(ViewProbe.frameRuns(5_000) && ViewProbe.close(), "the window is closed while the game runs");
    last.join(5_000);
    check(!last.isAlive() && Boolean.TRUE.equals(gameEnded),
        "closing the window ends the game as the player leaving does: start answers true");

    System.out.println(failures == 0 ? "library test passed" : failures + " checks failed");
    if (failures > 0) System.out.println("calls: " + Calls.all());
    System.exit(failures == 0 ? 0 : 1);
  }
}
