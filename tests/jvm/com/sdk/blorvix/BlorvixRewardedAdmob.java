package com.sdk.blorvix;

/** Stands in for the ad SDK's reward-callback class, whose native methods the library implements. */
public final class BlorvixRewardedAdmob {
  private BlorvixRewardedAdmob() {}

  public static native void BlorvixOnRewardADLoaded();

  public static native void BlorvixOnRewardAdFailedToLoad();

  public static native void BlorvixOnUserEarnedReward();
}
