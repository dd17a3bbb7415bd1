// Measures CPU and elapsed time over several start/stop intervals, for the
// performance traces of the drafting libraries. Times are in milliseconds.
#pragma once

#include <functional>

class QELDrwTimer {
 public:
  // The two clocks a timer reads, each a count of milliseconds from any fixed origin:
  // the processor time of the process and the wall time. Tests give their own, so that
  // what they check does not hang on the machine's load.
  struct Clocks {
    std::function<long()> processor;
    std::function<long()> wall;
  };
  // The system's clocks.
  static Clocks SystemClocks();

  QELDrwTimer();
  explicit QELDrwTimer(Clocks clocks);
  QELDrwTimer(const QELDrwTimer&) = default;
  QELDrwTimer& operator=(const QELDrwTimer&) = default;

  // Opens an interval; a second Start while running does nothing.
  void Start();
  // Closes the running interval and adds it to the sums.
  void Stop();
  // Stops and forgets both sums.
  void Reset();
  // The sums, with the running interval when there is one.
  long GetCPU() const;
  long GetElapsed() const;

 private:
  Clocks _clocks;
  long _cpuStart = 0;
  long _wallStart = 0;
  long _cpu = 0;
  long _elapsed = 0;
  int _running = 0;
};
