package org.snorvale;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Predicate;

/** What the stand-ins of the Java side were asked: one line a call, the method and its arguments by spaces. */
public final class Calls {
  private static final List<String> calls = new ArrayList<>();

  private Calls() {}

  static synchronized void record(String method, Object... args) {
    StringBuilder line = new StringBuilder(method);
    for (Object arg : args) line.append(' ').append(arg);
    calls.add(line.toString());
    Calls.class.notifyAll();
  }

  public static synchronized List<String> all() {
    return new ArrayList<>(calls);
  }

  /** Waits until a call matches, at most the given milliseconds of real time; true when one did. */
  public static synchronized boolean await(Predicate<List<String>> done, long millis) throws InterruptedException {
    final long end = System.currentTimeMillis() + millis;
    for (long left = millis; !done.test(calls); left = end - System.currentTimeMillis()) {
      if (left <= 0) return false;
      Calls.class.wait(left);
    }
    return true;
  }
}
