package org.snorvale;

import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Starts the game with an assets folder that is missing and with one that is empty: each start answers false at
 * once, having named the folder, and no view is made.
 */
public final class AssetsTest {
  public static void main(String[] args) throws Exception {
    final Path empty = Files.createTempDirectory("snorvale-no-assets");
    final boolean missingStarted = Snorvale.start("/no/such/folder", "", 0, 0);
    final boolean emptyStarted = Snorvale.start(empty.toString(), "", 0, 0);
    Files.delete(empty);
    final boolean viewMade = ViewProbe.size() != null;
    final boolean ok = !missingStarted && !emptyStarted && !viewMade;
    System.out.println(ok ? "assets test passed"
                          : "FAILED  start answered " + missingStarted + " and " + emptyStarted + ", view made "
                                + viewMade);
    System.exit(ok ? 0 : 1);
  }
}
