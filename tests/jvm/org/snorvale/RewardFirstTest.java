package org.snorvale;

import com.sdk.blorvix.BlorvixRewardedAdmob;

/**
 * The ad SDK reports a loaded rewarded video before anything of the game is used: the callback reaches the
 * library, which answers at once that a rewarded video has loaded though no frame has ever run, and a start that
 * follows runs the game from the same library. Argument: the assets folder.
 */
public final class RewardFirstTest {
  private static int failures = 0;
  private static volatile Boolean gameRan = null;

  private static void check(boolean ok, String what) {
    System.out.println((ok ? "ok      " : "FAILED  ") + what);
    if (!ok) ++failures;
  }

  public static void main(String[] args) throws Exception {
    try {
      BlorvixRewardedAdmob.BlorvixOnRewardADLoaded();
      check(true, "the loaded callback goes through before the game is used");
    } catch (UnsatisfiedLinkError e) {
      check(false, "the loaded callback goes through before the game is used: " + e);
    }
    check(Snorvale.rewardedVideoLoaded(), "before any start, a rewarded video has loaded");

    Thread game = new Thread(() -> gameRan = Snorvale.start(args[0], "", 0, 0), "game");
    game.start();
    check(Calls.await(c -> c.contains("isLoadinterstitialAd"), 15_000), "a start then runs the game to its splash");
    Snorvale.stop();
    game.join(5_000);
    check(!game.isAlive() && Boolean.TRUE.equals(gameRan), "and stop ends it");

    System.out.println(failures == 0 ? "reward-first test passed" : failures + " checks failed");
    System.exit(failures == 0 ? 0 : 1);
  }
}
