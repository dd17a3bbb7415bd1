// Measures CPU and elapsed time over several start/stop intervals, for the
// performance traces of the drafting libraries. Times are in milliseconds.
#pragma once

#include <chrono>
#include <ctime>

class QELDrwTimer {
 public:
  QELDrwTimer() = default;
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
  long CurrentCPU() const;
  long CurrentElapsed() const;

  std::clock_t _cpuStart = 0;
  std::chrono::steady_clock::time_point _wallStart;
  long _cpu = 0;
  long _elapsed = 0;
  int _running = 0;
};
