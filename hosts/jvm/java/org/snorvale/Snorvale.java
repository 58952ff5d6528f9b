package org.snorvale;

/**
 * The game in the native library "snorvale", which this class loads from {@code java.library.path} when it is
 * first used. Run {@link #start} on a thread of its own, and report the activity's pause and resume.
 */
public final class Snorvale {
  private Snorvale() {}

  // At the VM's exit the game is ended while all of the library is still there: its thread runs no more frames,
  // and its scenes go before its sound does. The library is loaded here, by this class's own loader, so that its
  // methods are found whoever uses the class first.
  static {
    Runtime.getRuntime().addShutdownHook(new Thread(Snorvale::endAtExit, "snorvale-exit"));
    System.loadLibrary("snorvale");
  }

  private static void endAtExit() {
    try {
      endForExit();
    } catch (UnsatisfiedLinkError notLoaded) {
      // The library never loaded: there is no game to end.
    }
  }

  private static native void endForExit();

  /**
   * Runs the game on the calling thread, in its window "snorvale", until {@link #stop} or until the player leaves
   * from the main screen or closes the window. The first start makes the window, and a start hides it as it
   * returns. The window's picture, the 3:4 box in its middle, is the game's screen, whose pixels place the icon ad
   * and fit the top banner: the two sizes are no longer read. An empty store file keeps progress in memory only.
   *
   * @return true when the game ran, however it ended (by {@link #stop}, by the player leaving or by the window
   *     closing); false when it could not start, as where there is no display
   */
  public static native boolean start(String assetsFolder, String storeFile, int widthPixels, int heightPixels);

  /** Ends the game loop that runs, or the next one to start; callable from any thread. */
  public static native void stop();

  /** The app goes to the background: no frames run until {@link #onResume}. */
  public static native void onPause();

  public static native void onResume();

  /**
   * Whether a rewarded video has loaded in this run: whether the ad SDK has reported one. It answers at once, on
   * any thread, whether frames run or not.
   */
  public static native boolean rewardedVideoLoaded();
}
