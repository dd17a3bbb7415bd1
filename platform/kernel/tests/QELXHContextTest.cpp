// The error frame: what a platform error raised inside it becomes, and what passes through.
#include <gtest/gtest.h>

#include <stdexcept>

#include "QELError.h"
#include "QELXHContext.h"

namespace {

// Builds a platform error with the given id and message id "Broken", then throws it through Throw.
void Raise(int id) {
  auto* error = new QELError(id, "Broken", nullptr);
  error->Throw(__FILE__, __LINE__, nullptr);
}

}  // namespace

// Run turns a platform error into E_FAIL and keeps it. A later clean Run clears it, and Flush also
// drops a kept error.
TEST(XHContext, APlatformErrorIsCaughtAndKeptUntilTheNextRun) {
  QELXHContext frame;
  EXPECT_EQ(frame.Run([] { Raise(42); }), E_FAIL);
  ASSERT_NE(frame.GetError(), nullptr);
  EXPECT_EQ(frame.GetError()->GetId(), 42);
  EXPECT_STREQ(frame.GetError()->GetMessageId(), "Broken");

  int ran = 0;
  EXPECT_EQ(frame.Run([&] { ++ran; }), S_OK);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(frame.GetError(), nullptr);

  frame.Run([] { Raise(7); });
  frame.Flush();
  EXPECT_EQ(frame.GetError(), nullptr);
}

// Exceptions that are not platform errors propagate out of Run and leave no error behind.
TEST(XHContext, OtherExceptionsPassThroughUntouched) {
  QELXHContext frame;
  EXPECT_THROW(frame.Run([] { throw std::runtime_error("program fault"); }), std::runtime_error);
  EXPECT_EQ(frame.GetError(), nullptr);
}
