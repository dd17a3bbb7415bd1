#include "QELDrwTimer.h"

void QELDrwTimer::Start() {
  if (_running) return;
  _running = 1;
  _cpuStart = std::clock();
  _wallStart = std::chrono::steady_clock::now();
}

void QELDrwTimer::Stop() {
  if (!_running) return;
  _cpu += CurrentCPU();
  _elapsed += CurrentElapsed();
  _running = 0;
}

void QELDrwTimer::Reset() {
  _running = 0;
  _cpu = 0;
  _elapsed = 0;
}

long QELDrwTimer::GetCPU() const { return _cpu + (_running ? CurrentCPU() : 0); }

long QELDrwTimer::GetElapsed() const { return _elapsed + (_running ? CurrentElapsed() : 0); }

long QELDrwTimer::CurrentCPU() const {
  return static_cast<long>((std::clock() - _cpuStart) * 1000 / CLOCKS_PER_SEC);
}

long QELDrwTimer::CurrentElapsed() const {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - _wallStart)
                               .count());
}
