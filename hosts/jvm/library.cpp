// The library's entry points: its loading, the native methods of org.snorvale.Snorvale that start the game in its
// view, stop, pause and end it at the exit, and the ad SDK's three reward callbacks.
#include <SDL.h>
#include <jni.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "app/game.h"
#include "hosts/jvm/jni_bridge.h"
#include "hosts/window/game_loop.h"
#include "hosts/window/view.h"
#include "platform/audio/audio.h"
#include "platform/base/trace.h"
#include "platform/java/java.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"

// Generated from Snorvale.java: the compiler holds the exports below to its declarations.
#include "org_snorvale_Snorvale.h"

namespace {

JavaVM* javaVm = nullptr;

using sv::window::GameLoop;
using sv::window::View;

// Never destroyed: at the process's exit the game thread may still be waiting in it.
GameLoop& gameLoop() {
  static GameLoop& loop = *std::make_unique<GameLoop>().release();
  return loop;
}
// Made by the first start and kept for the later ones, since the game's textures live in its drawing; hidden
// while no start runs. Never destroyed either: the scenes still hold its textures when the process exits.
View* view = nullptr;  // on the game thread only
std::atomic<bool> running = false;
// What LockManage becomes at the game's next frame, known at once: a rewarded video has loaded in this run.
std::atomic<bool> rewardedVideoHasLoaded = false;
bool launched = false;  // on the game thread only: launching happens once a process

// No C++ exception may cross into Java: it ends here, in the log.
template <class F>
auto guarded(const char* entry, F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& e) {
    sv::trace::error(std::string(entry) + ": " + e.what());
  } catch (...) {
    sv::trace::error(std::string(entry) + ": an unknown failure");
  }
  return decltype(body())();
}

// The loader of the class that declares the native methods, which also sees the host's classes.
jobject classLoaderOf(JNIEnv* env, jclass cls) {
  const jclass classClass = env->GetObjectClass(cls);
  const jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = nullptr;
  if (!env->ExceptionCheck() && getClassLoader) loader = env->CallObjectMethod(cls, getClassLoader);
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    loader = nullptr;
  }
  env->DeleteLocalRef(classClass);
  return loader;
}

// The game's end when the process exits: the game thread is kept out of it for good, and then the game is torn
// down in its own order, before the process's statics go in theirs. Once, from whichever comes first: the VM's
// shutdown hook (nothing of the library is gone yet) or the exit handler (a fallback for a halt, which skips the
// hooks). When a frame does not finish within the parking wait, the game is left as it is. The view's drawing
// is current on the parked thread, or on none, never on this one: its textures go with the process, unfreed.
void endForExit() {
  static std::once_flag ended;
  std::call_once(ended, [] {
    if (!gameLoop().park()) return;
    sv::director().device().abandon();
    game::shutdown();
  });
}

// Where there is no view yet, makes one on this thread: the first start, or one after a start that found no
// display. A later start takes the view over from the thread of the one before. Null, and logged, without.
View* viewForThisThread() {
  if (view) {
    view->takeOver();
    return view;
  }
  // The VM owns the process's signals: SDL leaves them alone.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  auto opened = View::open("xvfb-run java ..., or SDL_VIDEODRIVER=offscreen for a view that nothing shows");
  if (!opened.view) {
    sv::trace::error("Snorvale.start: " + opened.error + "; the game does not start");
    return nullptr;
  }
  view = opened.view.release();
  return view;
}

bool runGame(JNIEnv* env, jclass cls, jstring assetsFolder, jstring storeFile) {
  if (running.exchange(true)) {
    sv::trace::error("Snorvale.start: the game already runs on another thread");
    return false;
  }
  View* shown = nullptr;
  gameLoop().runGameCode([&] {
    if (!game::useAssets(sv::jvm::bytesOf(env, assetsFolder))) return;
    shown = viewForThisThread();
    if (!shown) return;
    if (const std::string store = sv::jvm::bytesOf(env, storeFile); store.empty()) {
      sv::store::openInMemory();
    } else {
      sv::store::open(store);
    }
    const jobject loader = classLoaderOf(env, cls);
    sv::java::setBridge(std::make_unique<sv::jvm::JniBridge>(javaVm, loader));
    env->DeleteLocalRef(loader);
    sv::audio::open();
    // The VM exits without waiting for the game thread: it must be out of the game before the game's statics
    // go, and those made so far (the scenes' runtime among them) go after this handler.
    static std::once_flag endAtExit;
    std::call_once(endAtExit, [] { std::atexit(endForExit); });
    if (!launched) launched = game::launch();
    if (!launched) sv::trace::error("Snorvale.start: the game could not launch");
  });
  if (!shown) {
    running = false;
    return false;
  }
  // However the run ends (stop, the player leaving, the window closed), the game ran.
  if (launched) gameLoop().run(*shown);

  gameLoop().runGameCode([&] {
    sv::audio::close();
    // Its global references go while this thread is still attached.
    sv::java::setBridge(nullptr);
    shown->handOver();
  });
  running = false;
  return launched;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  javaVm = vm;
  guarded("JNI_OnLoad", [] {
    sv::trace::setLogSink([](std::string_view text) { SDL_Log("%.*s", int(text.size()), text.data()); });
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "main: the Snorvale library is loaded");
    game::initialise();
  });
  return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_org_snorvale_Snorvale_start(JNIEnv* env, jclass cls, jstring assetsFolder,
                                                            jstring storeFile, jint, jint) {
  // The game's screen is its view: the size that callers pass is no longer read.
  return guarded("Snorvale.start", [&] { return runGame(env, cls, assetsFolder, storeFile); });
}

JNIEXPORT void JNICALL Java_org_snorvale_Snorvale_endForExit(JNIEnv*, jclass) {
  guarded("Snorvale.endForExit", [] { endForExit(); });
}

JNIEXPORT void JNICALL Java_org_snorvale_Snorvale_stop(JNIEnv*, jclass) {
  guarded("Snorvale.stop", [] { gameLoop().stop(); });
}

JNIEXPORT void JNICALL Java_org_snorvale_Snorvale_onPause(JNIEnv*, jclass) {
  guarded("Snorvale.onPause", [] { gameLoop().enterBackground(); });
}

JNIEXPORT void JNICALL Java_org_snorvale_Snorvale_onResume(JNIEnv*, jclass) {
  guarded("Snorvale.onResume", [] { gameLoop().enterForeground(); });
}

// An ad SDK asks from its own thread, often its UI thread, which must not wait for a frame.
JNIEXPORT jboolean JNICALL Java_org_snorvale_Snorvale_rewardedVideoLoaded(JNIEnv*, jclass) {
  return rewardedVideoHasLoaded.load();
}

JNIEXPORT void JNICALL Java_com_sdk_blorvix_BlorvixRewardedAdmob_BlorvixOnRewardADLoaded(JNIEnv*, jclass) {
  rewardedVideoHasLoaded = true;
  guarded("BlorvixOnRewardADLoaded", [] { game::rewardLoaded(); });
}

JNIEXPORT void JNICALL Java_com_sdk_blorvix_BlorvixRewardedAdmob_BlorvixOnRewardAdFailedToLoad(JNIEnv*, jclass) {
  guarded("BlorvixOnRewardAdFailedToLoad", [] { game::rewardFailedToLoad(); });
}

JNIEXPORT void JNICALL Java_com_sdk_blorvix_BlorvixRewardedAdmob_BlorvixOnUserEarnedReward(JNIEnv*, jclass) {
  guarded("BlorvixOnUserEarnedReward", [] { game::rewardEarned(); });
}

}  // extern "C"
