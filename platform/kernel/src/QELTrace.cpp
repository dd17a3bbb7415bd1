/*
 * Trace channels that print formatted, prefixed lines when their level is enabled. A channel's
 * limit comes first from Enable and otherwise from the QEL_TRACE variable, where a "*" entry
 * covers unnamed channels. Output goes to a capture sink when SetSink installed one, else to
 * stderr, stdout or an appended file. All of this state sits in one registry behind one mutex, so
 * channels may be used from several threads.
 */
#include "QELTrace.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <ostream>
#include <vector>

namespace {

constexpr int kEveryLevel = INT_MAX;

// Process-wide state of the channels: explicit enabling, the parsed QEL_TRACE and
// the capture sink. Traces may be written from static destructors, so it is never
// destroyed.
struct TraceRegistry {
  std::mutex lock;
  // Levels from Enable; these take precedence over envLevels, which comes from QEL_TRACE.
  std::map<std::string, int> enabled;
  std::string parsedEnv;
  std::map<std::string, int> envLevels;
  std::ostream* sink = nullptr;
};

TraceRegistry& Registry() {
  static TraceRegistry* registry = new TraceRegistry;  // deliberately immortal
  return *registry;
}

// "name" enables every level, "name:3" enables levels up to 3, and a bad number such as "name:x"
// or "name:-1" leaves the entry out. Large levels are clamped to INT_MAX.
void ParseEntry(const std::string& entry, std::map<std::string, int>& levels) {
  std::size_t colon = entry.find(':');
  std::string name = entry.substr(0, colon);
  if (name.empty()) return;
  if (colon == std::string::npos) {
    levels[name] = kEveryLevel;
    return;
  }
  char* end = nullptr;
  long level = std::strtol(entry.c_str() + colon + 1, &end, 10);
  if (end == entry.c_str() + colon + 1 || *end || level < 0) return;  // malformed: ignored
  levels[name] = level > kEveryLevel ? kEveryLevel : static_cast<int>(level);
}

// Re-read only when the variable changed, so that tests may set it at any time.
void RefreshEnv(TraceRegistry& registry) {
  const char* value = std::getenv("QEL_TRACE");
  std::string text = value ? value : "";
  if (text == registry.parsedEnv) return;
  registry.parsedEnv = text;
  registry.envLevels.clear();
  std::size_t start = 0;
  // Using <= lets a trailing empty entry be parsed, and the empty name then skips it. For example,
  // "A:2,B" gives A level 2 and B every level.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    ParseEntry(text.substr(start, comma - start), registry.envLevels);
    start = comma + 1;
  }
}

int Lookup(const std::map<std::string, int>& levels, const std::string& name, bool* found) {
  auto it = levels.find(name);
  // The "*" entry serves any channel without its own entry.
  if (it == levels.end()) it = levels.find("*");
  *found = it != levels.end();
  return *found ? it->second : 0;
}

}  // namespace

// A buffer under 16 is raised to 16, and a null destination means STDERR.
QELTrace::QELTrace(const char* name, const char* prefix, const char* destination, int bufferSize)
    : _name(name ? name : ""),
      _prefix(prefix ? prefix : ""),
      _destination(destination ? destination : "STDERR"),
      _bufferSize(bufferSize < 16 ? 16 : bufferSize) {}

QELTrace::QELTrace(const char* name, const char* prefix, int defaultLevel, const char* destination,
                   int bufferSize)
    : QELTrace(name, prefix, destination, bufferSize) {
  _defaultLevel = defaultLevel;
}

QELTrace::~QELTrace() = default;

int QELTrace::IsActive(int level) const {
  TraceRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  bool found = false;
  // An explicit setting hides QEL_TRACE entirely, so Enable(name, 0) silences a channel that the
  // variable enables.
  int enabledLevel = Lookup(registry.enabled, _name, &found);
  if (!found) {
    RefreshEnv(registry);
    enabledLevel = Lookup(registry.envLevels, _name, &found);
  }
  // A limit of 0 never prints; otherwise levels up to and including the limit print.
  return found && enabledLevel > 0 && level <= enabledLevel ? 1 : 0;
}

void QELTrace::TraPrint(int level, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  Write(level, format, args);
  va_end(args);
}

void QELTrace::TraPrint(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  Write(_defaultLevel, format, args);
  va_end(args);
}

void QELTrace::Write(int level, const char* format, std::va_list args) {
  if (!format || !IsActive(level)) return;
  std::vector<char> buffer(static_cast<std::size_t>(_bufferSize));
  // Longer messages are cut to the buffer size minus one.
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  std::string message(buffer.data());
  std::string text;
  std::size_t start = 0;
  // Every line of the message gets the prefix. A trailing newline adds no empty line, and an empty
  // message still prints the prefix once.
  do {
    std::size_t newline = message.find('\n', start);
    if (newline == std::string::npos) newline = message.size();
    text += _prefix + message.substr(start, newline - start) + '\n';
    start = newline + 1;
  } while (start < message.size());
  Emit(text);
}

void QELTrace::Emit(const std::string& text) {
  TraceRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  // A sink replaces the destination for every channel.
  if (registry.sink) {
    *registry.sink << text;
    registry.sink->flush();
    return;
  }
  if (_destination == "STDERR" || _destination == "STDOUT") {
    std::FILE* stream = _destination == "STDERR" ? stderr : stdout;
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
    return;
  }
  // The file is opened and closed for each message; if it cannot be opened, the text is dropped.
  if (std::FILE* file = std::fopen(_destination.c_str(), "a")) {
    std::fputs(text.c_str(), file);
    std::fclose(file);
  }
}

void QELTrace::Enable(const char* name, int level) {
  if (!name || !*name) return;
  TraceRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  // A negative level is stored as 0, which disables the channel.
  registry.enabled[name] = level < 0 ? 0 : level;
}

void QELTrace::ResetEnabling() {
  TraceRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  registry.enabled.clear();
}

void QELTrace::SetSink(std::ostream* sink) {
  TraceRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  registry.sink = sink;
}
