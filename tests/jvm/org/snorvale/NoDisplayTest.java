package org.snorvale;

/**
 * Starts the game twice where there is no display at all: each start answers false, having said what to do, and
 * the VM ends cleanly.
 */
public final class NoDisplayTest {
  public static void main(String[] args) throws Exception {
    final boolean started = Snorvale.start(args[0], "", 0, 0);
    final boolean again = Snorvale.start(args[0], "", 0, 0);
    System.out.println(started || again ? "FAILED  start answered true without a display" : "no-display test passed");
    System.exit(started || again ? 1 : 0);
  }
}
