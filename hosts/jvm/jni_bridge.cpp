/*
 * Turns a java::Call into a static JNI call and its answer into text. The signature is parsed and
 * matched against the arguments before the VM is touched, because JNI does not check argument
 * types itself. Then the thread is attached, the class found in a cache shared by all threads, the
 * method resolved and the arguments converted. JNI permits very few calls while an exception is
 * pending, so a step that may throw is checked before the next one.
 */
#include "hosts/jvm/jni_bridge.h"

#include <algorithm>
#include <vector>

#include "platform/base/trace.h"
#include "platform/java/java.h"

namespace sv::jvm {
namespace {

// kOther stands for types that are valid in a signature but not supported here, such as long,
// arrays and other objects. They parse, and fits() then refuses them.
enum class JavaType { kVoid, kInt, kFloat, kBoolean, kString, kOther };

// A method's parameter types and its result type, read from its JNI signature.
struct Shape {
  std::vector<JavaType> params;
  JavaType result = JavaType::kOther;
};

// Reads one type at `at` and moves past it; nothing when the signature is malformed there.
std::optional<JavaType> readType(const std::string& s, std::size_t& at) {
  if (at >= s.size()) return std::nullopt;
  switch (s[at++]) {
    case 'V':
      return JavaType::kVoid;
    case 'I':
      return JavaType::kInt;
    case 'F':
      return JavaType::kFloat;
    case 'Z':
      return JavaType::kBoolean;
    case 'B':
    case 'C':
    case 'S':
    case 'J':
    case 'D':
      return JavaType::kOther;
    // An array and its element are one type: for "[I" the recursion moves past the I, so the
    // caller resumes after the whole of it.
    case '[':
      return readType(s, at) ? std::optional(JavaType::kOther) : std::nullopt;
    case 'L': {
      const std::size_t end = s.find(';', at);
      if (end == std::string::npos) return std::nullopt;
      // For "Ljava/lang/String;" `at` is just past the L and `end` is at the semicolon, so the
      // bare class name is compared.
      const bool isString = s.compare(at, end - at, "java/lang/String") == 0;
      at = end + 1;
      return isString ? JavaType::kString : JavaType::kOther;
    }
    default:
      return std::nullopt;
  }
}

// "(ILjava/lang/String;)V" gives the parameters kInt and kString and the result kVoid. A void
// parameter, a missing bracket or text after the result makes the whole signature malformed.
std::optional<Shape> shapeOf(const std::string& signature) {
  if (signature.empty() || signature[0] != '(') return std::nullopt;
  Shape shape;
  std::size_t at = 1;
  while (at < signature.size() && signature[at] != ')') {
    const auto type = readType(signature, at);
    if (!type || *type == JavaType::kVoid) return std::nullopt;
    shape.params.push_back(*type);
  }
  if (at >= signature.size()) return std::nullopt;
  ++at;
  const auto result = readType(signature, at);
  if (!result || at != signature.size()) return std::nullopt;
  shape.result = *result;
  return shape;
}

JavaType typeOf(const java::Arg& arg) {
  if (std::holds_alternative<int>(arg)) return JavaType::kInt;
  if (std::holds_alternative<float>(arg)) return JavaType::kFloat;
  return JavaType::kString;
}

// The counts must match as well as the types. Since typeOf() yields only int, float and string, a
// signature with a boolean parameter never fits, though a boolean result does.
bool fits(const Shape& shape, const std::vector<java::Arg>& args) {
  const bool knownResult = shape.result != JavaType::kOther;
  return knownResult && std::ranges::equal(shape.params, args, {}, {}, typeOf);
}

// Clears a pending exception; true when there was one.
bool cleared(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Every local reference made while it lives is released with it.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, std::size_t capacity) : env_(env), pushed_(env->PushLocalFrame(jint(capacity)) == JNI_OK) {
    // A failed push leaves an OutOfMemoryError pending, which would block the JNI calls that
    // follow.
    if (!pushed_) env_->ExceptionClear();
  }
  ~LocalFrame() {
    // Popping without a successful push would release a frame that belongs to someone else.
    if (pushed_) env_->PopLocalFrame(nullptr);
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  explicit operator bool() const { return pushed_; }

 private:
  JNIEnv* env_;
  bool pushed_;
};

// The caller must have cleared `thrown` first, since this calls into Java again. An exception from
// toString() itself is cleared and replaced by a fixed phrase.
std::string describe(JNIEnv* env, jthrowable thrown) {
  const jclass cls = env->GetObjectClass(thrown);
  const jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
  if (cleared(env) || !toString) return "an exception";
  auto* const text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
  if (cleared(env)) return "an exception";
  return bytesOf(env, text);
}

// The answer as text; nothing when the method threw, which the caller then clears.
std::optional<std::string> invoke(JNIEnv* env, jclass cls, jmethodID method, JavaType result, const jvalue* args) {
  switch (result) {
    case JavaType::kVoid:
      env->CallStaticVoidMethodA(cls, method, args);
      if (env->ExceptionCheck()) return std::nullopt;
      // An empty string rather than nothing, so that a void method that ran differs from a skipped
      // call.
      return std::string();
    case JavaType::kInt: {
      const jint answer = env->CallStaticIntMethodA(cls, method, args);
      if (env->ExceptionCheck()) return std::nullopt;
      return std::to_string(answer);
    }
    case JavaType::kFloat: {
      const jfloat answer = env->CallStaticFloatMethodA(cls, method, args);
      if (env->ExceptionCheck()) return std::nullopt;
      return sv::java::floatText(answer);
    }
    case JavaType::kBoolean: {
      const jboolean answer = env->CallStaticBooleanMethodA(cls, method, args);
      if (env->ExceptionCheck()) return std::nullopt;
      return std::string(answer ? "true" : "false");
    }
    case JavaType::kString: {
      const jobject answer = env->CallStaticObjectMethodA(cls, method, args);
      if (env->ExceptionCheck()) return std::nullopt;
      return bytesOf(env, static_cast<jstring>(answer));
    }
    case JavaType::kOther:
      break;
  }
  return std::nullopt;
}

// Detaches a thread that attachedEnv attached, when the thread ends.
struct Detacher {
  JavaVM* vm;
  ~Detacher() { vm->DetachCurrentThread(); }
};

// References made for the call besides its string arguments: the answer and an exception's description.
constexpr std::size_t kCallRefs = 8;

}  // namespace

std::string bytesOf(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) {
    // Null here means that the VM ran out of memory and left an exception pending.
    env->ExceptionClear();
    return {};
  }
  std::string bytes(chars);
  env->ReleaseStringUTFChars(text, chars);
  return bytes;
}

JNIEnv* attachedEnv(JavaVM* vm) {
  JNIEnv* env = nullptr;
  const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  // Any state but "detached", such as an unsupported version, cannot be cured by attaching.
  if (state != JNI_EDETACHED) return nullptr;
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("snorvale"), nullptr};
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
  // Reached only on threads attached just above, so a thread that the VM already knew is never
  // detached from here.
  thread_local Detacher detacher{vm};
  return env;
}

void GlobalRefDeleter::operator()(jobject ref) const {
  // Only from a thread the VM knows: one that is not attached is the process going, with the VM.
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) env->DeleteGlobalRef(ref);
}

// loader_ is set last, so when it is not null loadClass_ is valid too. Any early return leaves it
// null, and findClass() then uses FindClass.
JniBridge::JniBridge(JavaVM* vm, jobject classLoader) : vm_(vm), loader_(nullptr, {vm}) {
  JNIEnv* env = attachedEnv(vm);
  if (!env || !classLoader) return;
  LocalFrame frame(env, kCallRefs);
  const jclass loaderClass = env->GetObjectClass(classLoader);
  loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  if (cleared(env) || !loadClass_) return;
  loader_ = GlobalRef(env->NewGlobalRef(classLoader), {vm});
}

// Only classes that were found are cached; a missing one is looked up again at each call. The
// cache holds global references, because a local one is valid only on its own thread and until its
// frame is popped. Entries are never removed, so the returned class stays valid as long as the
// bridge.
jclass JniBridge::findClass(JNIEnv* env, const std::string& path) {
  const std::lock_guard lock(classesMutex_);
  if (const auto known = classes_.find(path); known != classes_.end()) return static_cast<jclass>(known->second.get());
  jobject found = nullptr;
  if (loader_) {
    std::string name = path;
    // loadClass() wants dots where FindClass wants slashes: "a/b/C" becomes "a.b.C".
    std::ranges::replace(name, '/', '.');
    const jstring javaName = env->NewStringUTF(name.c_str());
    if (cleared(env) || !javaName) return nullptr;
    found = env->CallObjectMethod(loader_.get(), loadClass_, javaName);
  } else {
    found = env->FindClass(path.c_str());
  }
  if (cleared(env) || !found) return nullptr;
  const GlobalRef& held = classes_.emplace(path, GlobalRef(env->NewGlobalRef(found), {vm_})).first->second;
  return static_cast<jclass>(held.get());
}

std::optional<std::string> JniBridge::call(const java::Call& c) {
  const auto shape = shapeOf(c.signature);
  if (!shape || !fits(*shape, c.args)) {
    trace::error(c.className + "." + c.method + c.signature + ": the arguments do not fit the signature");
    return std::nullopt;
  }
  JNIEnv* env = attachedEnv(vm_);
  if (!env) return std::nullopt;
  // Each string argument needs a local reference of its own, so a call with three arguments
  // reserves 8 + 3 = 11.
  LocalFrame frame(env, kCallRefs + c.args.size());
  if (!frame) return std::nullopt;
  const jclass cls = findClass(env, c.className);
  if (!cls) return withoutJavaSide_.call(c);
  const jmethodID method = env->GetStaticMethodID(cls, c.method.c_str(), c.signature.c_str());
  // A missing method makes the VM throw NoSuchMethodError, which must not stay pending when
  // control returns to Java.
  if (cleared(env) || !method) return std::nullopt;

  std::vector<jvalue> values(c.args.size());
  // jvalue is a union without a tag; fits() has already ensured that the member set here is the
  // one the signature reads.
  for (std::size_t i = 0; i < c.args.size(); ++i) {
    if (const auto* n = std::get_if<int>(&c.args[i])) {
      values[i].i = *n;
    } else if (const auto* f = std::get_if<float>(&c.args[i])) {
      values[i].f = *f;
    } else {
      // The new string stays referenced until the frame ends, which is after the method has
      // returned.
      values[i].l = env->NewStringUTF(std::get<std::string>(c.args[i]).c_str());
      if (cleared(env) || !values[i].l) return std::nullopt;
    }
  }

  auto answer = invoke(env, cls, method, shape->result, values.data());
  if (const jthrowable thrown = env->ExceptionOccurred()) {
    // Clearing comes before describe(), which could not call toString() with the exception still
    // pending.
    env->ExceptionClear();
    trace::log(c.className + "." + c.method + c.signature + " threw " + describe(env, thrown) +
               "; the call is skipped");
    return std::nullopt;
  }
  return answer;
}

}  // namespace sv::jvm
