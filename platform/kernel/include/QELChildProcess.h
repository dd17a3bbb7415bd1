// Work done in a child process of its own: a copy of this process made when the work
// starts, which shares nothing with it from then on. Callers use it for work that
// must not touch the process's own state (a library that is not safe beside itself),
// that may crash on what it is given, or that may have to be stopped.
//
//   QELChildProcess child;
//   child.Start([](std::string& out) { out = Compute(); return true; });
//   ...                                    // the caller goes on meanwhile
//   QELChildProcess::Outcome outcome = child.Wait(120.0);
//   if (outcome.status == QELChildProcess::Done) Use(outcome.output);
//
// The child runs nothing of the parent but the work: it leaves by _exit, so no
// destructor or exit handler of the parent's objects runs twice. Only the thread that
// starts the child is copied; the work must not wait on what other threads hold.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

class QELChildProcess {
 public:
  enum Status {
    Done,        // the work answered true; output holds what it wrote
    Failed,      // the work answered false or threw
    Crashed,     // the child died of a signal (signal tells which)
    OutOfTime,   // the child ran past the limit and was stopped
    NotStarted,  // no child could be made (or Start was not called)
  };
  struct Outcome {
    Status status = NotStarted;
    std::string output;
    int signal = 0;
  };
  // What the child does: writes its answer to out, answers true on success.
  using Work = std::function<bool(std::string& out)>;

  QELChildProcess() = default;
  QELChildProcess(const QELChildProcess&) = delete;
  QELChildProcess& operator=(const QELChildProcess&) = delete;
  // A child not waited for is stopped.
  ~QELChildProcess();

  // Starts the work in a child; false when no child could be made (nothing ran then).
  // quiet: the child's standard output and error go nowhere.
  bool Start(const Work& work, bool quiet = false);
  bool Started() const { return _child > 0; }
  // Waits until the child ends, at most until limitSeconds after Start (no limit when
  // not above 0); a child past its limit is stopped. Once only: the outcome of a child
  // already waited for is NotStarted.
  Outcome Wait(double limitSeconds);
  // Stops the child now, if it runs.
  void Stop();

 private:
  pid_t _child = -1;
  int _output = -1;  // a memory file the child writes its answer to
  std::chrono::steady_clock::time_point _start;
};
