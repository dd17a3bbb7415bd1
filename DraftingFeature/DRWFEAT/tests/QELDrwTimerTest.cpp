#include <gtest/gtest.h>

#include <chrono>

#include "QELDrwTimer.h"

namespace {

// Clocks the test moves by hand: what a timer sums does not hang on the machine's load.
struct HandClocks {
  long processor = 1000, wall = 5000;
  QELDrwTimer::Clocks Clocks() {
    return {[this] { return processor; }, [this] { return wall; }};
  }
  void Advance(long cpu, long elapsed) { processor += cpu, wall += elapsed; }
};

}  // namespace

TEST(DrwTimer, IntervalsAccumulateAndResetStops) {
  HandClocks clocks;
  QELDrwTimer timer(clocks.Clocks());
  EXPECT_EQ(timer.GetElapsed(), 0);
  timer.Start();
  clocks.Advance(15, 20);
  timer.Stop();
  EXPECT_EQ(timer.GetElapsed(), 20);
  EXPECT_EQ(timer.GetCPU(), 15);

  clocks.Advance(7, 30);  // stopped: time passing is not counted
  EXPECT_EQ(timer.GetElapsed(), 20);
  EXPECT_EQ(timer.GetCPU(), 15);

  timer.Start();
  clocks.Advance(4, 10);
  timer.Start();  // a second Start does not restart the interval
  clocks.Advance(1, 10);
  timer.Stop();
  EXPECT_EQ(timer.GetElapsed(), 40);
  EXPECT_EQ(timer.GetCPU(), 20);

  // Running: the open interval is counted; Reset stops and clears.
  timer.Start();
  clocks.Advance(2, 10);
  EXPECT_EQ(timer.GetElapsed(), 50);
  EXPECT_EQ(timer.GetCPU(), 22);
  timer.Reset();
  EXPECT_EQ(timer.GetElapsed(), 0);
  EXPECT_EQ(timer.GetCPU(), 0);
  clocks.Advance(5, 5);
  EXPECT_EQ(timer.GetElapsed(), 0);
  EXPECT_EQ(timer.GetCPU(), 0);
}

// The system's clocks: the elapsed sum follows the steady clock whatever the load; the
// processor time of a busy interval is not asserted, a loaded machine may give it none.
TEST(DrwTimer, SystemClocksMeasureWallTime) {
  QELDrwTimer timer;
  timer.Start();
  const auto begun = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - begun < std::chrono::milliseconds(5)) {
  }
  timer.Stop();
  EXPECT_GE(timer.GetElapsed(), 4);  // 5 ms less what rounding to milliseconds loses
  EXPECT_GE(timer.GetCPU(), 0);
}
