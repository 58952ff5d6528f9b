package org.snorvale;

/**
 * Ends the VM while the game runs its frames, or while it waits in the background: the process must exit at once
 * and cleanly. Arguments: the assets folder, "running" or "paused", and optionally "halt" to end it by a halt,
 * which runs no shutdown hook.
 */
public final class ExitTest {
  public static void main(String[] args) throws Exception {
    new Thread(() -> Snorvale.start(args[0], "", 1080, 1920), "game").start();
    if (!Calls.await(c -> c.contains("isLoadinterstitialAd"), 15_000)) {
      System.out.println("FAILED  the splash never polled for an interstitial");
      System.exit(1);
    }
    if (args[1].equals("paused")) Snorvale.onPause();
    Thread.sleep(100);
    final boolean halt = args.length > 2 && args[2].equals("halt");
    System.out.println((halt ? "halting" : "exiting") + " while " + args[1]);
    if (halt) Runtime.getRuntime().halt(0);
    System.exit(0);
  }
}
