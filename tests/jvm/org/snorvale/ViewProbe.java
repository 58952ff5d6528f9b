package org.snorvale;

/** The test's own native methods (tests/jvm/view_probe.cpp): the game's view, seen and touched from the test. */
public final class ViewProbe {
  static {
    System.loadLibrary("snorvale_view_probe");
  }

  private ViewProbe() {}

  /** The view's width and height in window points; null while there is none. */
  public static native int[] size();

  /** Clicks the view at fractions of its width and height from its top left; false while there is no view. */
  public static native boolean click(float across, float down);

  /** Minimises the view, or brings it back, as its window system does; false while there is no view. */
  public static native boolean minimise(boolean minimised);

  /** Closes the view as the player does who closes its window; false while there is no view. */
  public static native boolean close();

  /** Waits at most the given milliseconds of real time for the game to run a frame; true once it has. */
  public static native boolean frameRuns(long millis);

  /** On the game thread only: the last frame drawn, as a picture; null elsewhere. */
  static Picture picture() {
    final int[] read = pixels();
    return read == null ? null : new Picture(read[0], read[1], java.util.Arrays.copyOfRange(read, 2, read.length));
  }

  private static native int[] pixels();
}
