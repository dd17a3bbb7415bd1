// A named, levelled trace channel for diagnostics. A channel is silent until it is
// enabled, either by the environment variable QEL_TRACE or by QELTrace::Enable.
//
// QEL_TRACE is a comma-separated list of entries "NAME" (every level) or
// "NAME:level"; the name "*" stands for every channel. Enable(name, level) overrides
// the environment for that name; level 0 silences it. A message of level l is
// written when the channel is enabled at a level >= l.
//
// Each written line starts with the channel's prefix. Output goes to the
// destination ("STDERR", "STDOUT", or a file path opened for appending) unless a
// sink set by SetSink receives every channel's output, as tests do.
#pragma once

#include <cstdarg>
#include <iosfwd>
#include <string>

class QELTrace {
 public:
  QELTrace(const char* name, const char* prefix, const char* destination = "STDERR",
           int bufferSize = 1024);
  // defaultLevel is the level of messages written without one.
  QELTrace(const char* name, const char* prefix, int defaultLevel,
           const char* destination = "STDERR", int bufferSize = 1024);
  ~QELTrace();
  QELTrace(const QELTrace&) = delete;
  QELTrace& operator=(const QELTrace&) = delete;

  int IsActive(int level) const;
  int IsActive() const { return IsActive(_defaultLevel); }
  // printf-style; a message longer than the buffer size is cut to it.
  void TraPrint(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void TraPrint(const char* format, ...) __attribute__((format(printf, 2, 3)));

  const char* GetName() const { return _name.c_str(); }

  static void Enable(const char* name, int level);
  // Forgets every Enable, so that only QEL_TRACE decides again.
  static void ResetEnabling();
  // Receives the output of every channel while set; nullptr restores destinations.
  static void SetSink(std::ostream* sink);

 private:
  void Write(int level, const char* format, std::va_list args);
  void Emit(const std::string& text);

  std::string _name;
  std::string _prefix;
  std::string _destination;
  int _bufferSize;
  int _defaultLevel = 0;
};
