// Static Java methods called over JNI: the library's way to reach the host activity and the ad SDK's bridge.
#pragma once

#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/java/bridges.h"
#include "platform/java/java.h"

namespace sv::jvm {

// The calling thread's environment, attaching the thread to the VM if it was not (it is detached again when the
// thread ends). Null when the VM refuses.
JNIEnv* attachedEnv(JavaVM* vm);

// Modified UTF-8 bytes of a Java string; a null string is empty.
std::string bytesOf(JNIEnv* env, jstring text);

struct GlobalRefDeleter {
  JavaVM* vm;
  void operator()(jobject ref) const;
};
using GlobalRef = std::unique_ptr<std::remove_pointer_t<jobject>, GlobalRefDeleter>;

// Finds classes through the Java side's class loader, since a thread that native code attached sees only the
// system loader. Where a class is missing there is no Java side to ask, and the call answers as on the desktop,
// which has none either. A missing method, or a Java exception, is cleared and the call counts as skipped; no
// local reference outlives a call.
class JniBridge : public java::Bridge {
 public:
  // Keeps its own global reference to the loader; without one, classes are looked up with FindClass.
  JniBridge(JavaVM* vm, jobject classLoader);
  std::optional<std::string> call(const java::Call& call) override;

 private:
  jclass findClass(JNIEnv* env, const std::string& path);

  JavaVM* vm_;
  java::DesktopBridge withoutJavaSide_;
  GlobalRef loader_;
  jmethodID loadClass_ = nullptr;
  std::mutex classesMutex_;
  std::map<std::string, GlobalRef> classes_;
};

}  // namespace sv::jvm
