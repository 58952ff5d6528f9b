package org.snorvale;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * The game where the Java side has no ad bridge class, as in a VM that holds only the game's jar: with no bridge
 * to ask, the library answers as the desktop program does, whose splash need not wait for an interstitial, so the
 * main screen comes after its few seconds, not after the minute of a bar that waits for one. The test's classes
 * are loaded again by a loader that finds all of them but the ad bridge. Argument: the assets folder.
 */
public final class NoAdBridgeTest {
  // The desktop's splash takes about 9 s; one that waits in vain for an interstitial takes over a minute.
  private static final long MAIN_SCREEN_WITHIN = 30_000;

  /** The class path's classes, but for the ad bridge. */
  private static final class WithoutAdBridge extends URLClassLoader {
    WithoutAdBridge(URL[] path) {
      super(path, ClassLoader.getPlatformClassLoader());
    }

    @Override
    protected Class<?> findClass(String name) throws ClassNotFoundException {
      if (name.equals("org.snorvale.AdBridge")) throw new ClassNotFoundException(name);
      return super.findClass(name);
    }
  }

  public static void main(String[] args) throws Exception {
    final String[] entries = System.getProperty("java.class.path").split(File.pathSeparator);
    final URL[] path = new URL[entries.length];
    for (int i = 0; i < entries.length; ++i) path[i] = new File(entries[i]).toURI().toURL();
    final ClassLoader loader = new WithoutAdBridge(path);
    Class.forName(Game.class.getName(), true, loader).getMethod("play", String[].class).invoke(null, (Object) args);
  }

  /** Played from the loader without the ad bridge, where its game and stand-ins are that loader's own. */
  public static final class Game {
    private static volatile Boolean gameRan = null;

    public static void play(String[] args) throws Exception {
      boolean noBridge = false;
      try {
        Class.forName("org.snorvale.AdBridge", false, Game.class.getClassLoader());
      } catch (ClassNotFoundException expected) {
        noBridge = true;
      }
      Thread game = new Thread(() -> gameRan = Snorvale.start(args[0], "", 0, 0), "game");
      game.start();
      final boolean mainScreen = Calls.await(c -> c.contains("AppOpenMethod"), MAIN_SCREEN_WITHIN);
      Snorvale.stop();
      game.join(5_000);
      final boolean passed = noBridge && mainScreen && Boolean.TRUE.equals(gameRan);
      System.out.println(passed ? "no-ad-bridge test passed"
                                : "FAILED  without the ad bridge class (" + noBridge + "), the splash opens the main"
                                      + " screen (" + mainScreen + ") and stop ends the game; calls: " + Calls.all());
      System.exit(passed ? 0 : 1);
    }
  }
}
