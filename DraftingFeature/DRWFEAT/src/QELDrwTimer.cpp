/*
 * Stopwatch for processor time and wall time in milliseconds. Each is read through a pair of clock
 * functions that a caller can replace through the Clocks constructor. Start and Stop accumulate
 * running spans, so Start, Stop, Start adds to the earlier totals until Reset clears them.
 */
#include "QELDrwTimer.h"

#include <chrono>
#include <ctime>
#include <utility>

QELDrwTimer::Clocks QELDrwTimer::SystemClocks() {
  // Multiplying before dividing keeps sub-second precision: 1500 ticks at 1000000 per second give
  // 1 ms.
  return {[] { return static_cast<long>(std::clock() * 1000 / CLOCKS_PER_SEC); },
          [] {
            return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
          }};
}

QELDrwTimer::QELDrwTimer() : _clocks(SystemClocks()) {}

QELDrwTimer::QELDrwTimer(Clocks clocks) : _clocks(std::move(clocks)) {}

void QELDrwTimer::Start() {
  if (_running) return;
  _running = 1;
  _cpuStart = _clocks.processor();
  _wallStart = _clocks.wall();
}

void QELDrwTimer::Stop() {
  if (!_running) return;
  // The totals are read while _running is still set, so they include the span that is now ending.
  _cpu = GetCPU();
  _elapsed = GetElapsed();
  _running = 0;
}

void QELDrwTimer::Reset() {
  // Reset also stops a running timer. The start points need no clearing, because Start sets them
  // again.
  _running = 0;
  _cpu = 0;
  _elapsed = 0;
}

long QELDrwTimer::GetCPU() const { return _cpu + (_running ? _clocks.processor() - _cpuStart : 0); }

long QELDrwTimer::GetElapsed() const {
  return _elapsed + (_running ? _clocks.wall() - _wallStart : 0);
}
