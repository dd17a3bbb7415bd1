#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "QELDrwTimer.h"

namespace {

void Busy(int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  volatile long sink = 0;
  while (std::chrono::steady_clock::now() < end) sink = sink + 1;
}

}  // namespace

TEST(DrwTimer, IntervalsAccumulateAndResetStops) {
  QELDrwTimer timer;
  EXPECT_EQ(timer.GetElapsed(), 0);
  timer.Start();
  Busy(20);
  timer.Stop();
  long first = timer.GetElapsed();
  EXPECT_GE(first, 20);
  // Stopped: time passing is not counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(timer.GetElapsed(), first);
  timer.Start();
  Busy(20);
  timer.Start();  // a second Start does not restart the interval
  timer.Stop();
  EXPECT_GE(timer.GetElapsed(), first + 20);
  EXPECT_LT(timer.GetElapsed(), first + 30 + 500);
  EXPECT_GE(timer.GetCPU(), 10);

  // Running: the open interval is counted; Reset stops and clears.
  timer.Start();
  Busy(10);
  EXPECT_GE(timer.GetElapsed(), first + 30);
  timer.Reset();
  EXPECT_EQ(timer.GetElapsed(), 0);
  EXPECT_EQ(timer.GetCPU(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(timer.GetElapsed(), 0);
}
