// The provenance records of a hidden-line view's search table.
#include <gtest/gtest.h>

#include <memory>

#include "QELDrawEdgeProv.h"
#include "QELEarlyGenItemTestSupport.h"

namespace {

// Collects "GEN_DRW_RSLT" up to level 8 while it lives.
class RsltTrace {
 public:
  // The sink is set before the channel is enabled, so no message from the test is missed; the
  // destructor detaches the sink first and then sets the level back to 0.
  RsltTrace() {
    QELTrace::SetSink(&_sink);
    QELTrace::Enable("GEN_DRW_RSLT", 8);
  }
  ~RsltTrace() {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("GEN_DRW_RSLT", 0);
  }
  // Copying is deleted because the trace points at this object's own stream.
  RsltTrace(const RsltTrace&) = delete;
  RsltTrace& operator=(const RsltTrace&) = delete;
  std::string Text() const { return _sink.str(); }

 private:
  std::ostringstream _sink;
};

// Reads the reference count by adding one reference and releasing it: Release returns the count
// left, which equals the count before the call.
int References(QELBaseUnknown* object) {
  object->AddRef();
  return static_cast<int>(object->Release());
}

}  // namespace

TEST(DrawEdgeProv, RecordsOfOneFaceShareASlotAndCompareEqual) {
  QELGenDrwTestView view;
  QELGeoFactory* factory = DrawingGeoFactory(view);
  ASSERT_TRUE(factory);
  QELBody* box = factory->CreateBox(QELMathPoint(0., 0., 0.), 1., 2., 3.);
  std::vector<QELCell*> faces;
  box->GetAllCells(faces, 2);
  ASSERT_GE(faces.size(), 2u);

  // The count before any record exists; each record of faces[0] should add one reference and give
  // it back when destroyed.
  const int before = References(faces[0]);
  {
    auto first = std::make_unique<QELDrawEdgeProv>(faces[0]);
    auto second = std::make_unique<QELDrawEdgeProv>(faces[0]);
    QELDrawEdgeProv other(faces[1]);
    EXPECT_EQ(References(faces[0]), before + 2);
    EXPECT_EQ(first->Hash(), second->Hash());
    EXPECT_EQ(first->IsEqual(*second), 1);
    EXPECT_EQ(first->IsEqual(other), 0);
    // Records that compare equal still own separate item lists: appending to the first leaves the
    // second empty.
    first->Items().Append(NewGenItem(view));
    EXPECT_EQ(second->Items().Size(), 0);
  }
  EXPECT_EQ(References(faces[0]), before);
  factory->Release();
}

TEST(DrawEdgeProv, RecordWithoutObjectHoldsAndTracesNothing) {
  RsltTrace trace;
  {
    QELDrawEdgeProv empty;
    EXPECT_EQ(empty.GetObject(), nullptr);
    EXPECT_EQ(empty.Hash(), 0);
    EXPECT_EQ(empty.IsEqual(QELDrawEdgeProv()), 1);
  }
  // An empty capture means the record without object wrote nothing to GEN_DRW_RSLT at any level up
  // to 8.
  EXPECT_EQ(trace.Text(), "");
}
