package com.sdk.blorvix;

/**
 * Stands in for the ad SDK's reward-callback class, whose native methods the library implements. Its callbacks
 * may come before the game is used, so it loads the library itself, from the game's class loader.
 */
public final class BlorvixRewardedAdmob {
  static {
    System.loadLibrary("snorvale");
  }

  private BlorvixRewardedAdmob() {}

  public static native void BlorvixOnRewardADLoaded();

  public static native void BlorvixOnRewardAdFailedToLoad();

  public static native void BlorvixOnUserEarnedReward();
}
