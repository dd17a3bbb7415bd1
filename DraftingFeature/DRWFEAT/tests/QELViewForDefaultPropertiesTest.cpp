// The graphic properties new points and curves get in a view or a detail, and the
// notification of a view's hidden-line change.
#include <gtest/gtest.h>

#include "QELDrwSampleDrawing.h"
#include "QELIDefaultLineicProperties.h"
#include "QELIDefaultPointProperties.h"
#include "QELIDftViewMakeUp.h"
#include "QELViewHLRNotificationEvt.h"

namespace {

// Holds the return codes of the colour, line type and thickness queries next to the values they
// filled. The point symbol's code is checked inside Read.
struct Defaults {
  HRESULT pointColorRc, lineColorRc, lineTypeRc, thicknessRc;
  int point[4], line[4], symbol, lineType, thickness;
};

// If either properties interface is missing, the EXPECT fails and a zeroed Defaults is returned,
// so the caller's value checks fail instead of dereferencing null.
Defaults Read(const QELBaseUnknown_var& element) {
  Defaults d{};
  QELIDefaultPointProperties_var points(element);
  QELIDefaultLineicProperties_var lines(element);
  EXPECT_TRUE(points && lines);
  if (!points || !lines) return d;
  // The colour is read as four separate ints into the array, in the order the interface gives
  // them.
  d.pointColorRc = points->GetPointColor(d.point[0], d.point[1], d.point[2], d.point[3]);
  EXPECT_EQ(points->GetPointSymbol(d.symbol), S_OK);
  d.lineColorRc = lines->GetLineColor(d.line[0], d.line[1], d.line[2], d.line[3]);
  d.lineTypeRc = lines->GetLineType(d.lineType);
  d.thicknessRc = lines->GetLineThickness(d.thickness);
  return d;
}

// Expects 0 in the first three components and 255 in the fourth.
void ExpectBlack(const int (&colour)[4]) {
  EXPECT_EQ(colour[0], 0);
  EXPECT_EQ(colour[1], 0);
  EXPECT_EQ(colour[2], 0);
  EXPECT_EQ(colour[3], 255);
}

}  // namespace

TEST(ViewDefaultProperties, WithoutAToolBarNewGeometryIsBlackOfTypeAndThicknessOne) {
  QELDrwSampleDrawing drawing("ISO");
  QELIView_var front = drawing.AddView(1, 100., 100.);
  QELIDftViewMakeUp* makeUp = nullptr;
  // The detail is made through its make-up. GetView hands back a reference that the _var adopts,
  // after which the make-up's own reference is released.
  ASSERT_EQ(drawing.Factory()->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp)),
            S_OK);
  QELIView* detailView = nullptr;
  makeUp->GetView(detailView);
  QELIView_var detail(detailView, QELAdopt);
  makeUp->Release();
  // The front view and the detail must both answer S_OK with the same defaults.
  for (const QELIView_var& element : {front, detail}) {
    ASSERT_TRUE(element);
    Defaults d = Read(QELBaseUnknown_var(element));
    EXPECT_EQ(d.pointColorRc, S_OK);
    EXPECT_EQ(d.lineColorRc, S_OK);
    ExpectBlack(d.point);
    ExpectBlack(d.line);
    EXPECT_EQ(d.symbol, 8);
    EXPECT_EQ(d.lineTypeRc, S_OK);
    EXPECT_EQ(d.lineType, 1);
    EXPECT_EQ(d.thicknessRc, S_OK);
    EXPECT_EQ(d.thickness, 1);
  }
}

TEST(ViewDefaultProperties, PureSketchViewDrawsBlackWithThicknessTwo) {
  QELDrwSampleDrawing drawing("ISO");
  QELIView_var sketch = drawing.AddView(14, 50., 50.);
  ASSERT_TRUE(sketch);
  Defaults d = Read(QELBaseUnknown_var(sketch));
  // A type 14 view answers S_FALSE for colour, type and thickness but still fills the values. Its
  // thickness is 2 where other views give 1.
  EXPECT_EQ(d.pointColorRc, S_FALSE);
  EXPECT_EQ(d.lineColorRc, S_FALSE);
  ExpectBlack(d.point);
  ExpectBlack(d.line);
  EXPECT_EQ(d.symbol, 8);
  EXPECT_EQ(d.lineTypeRc, S_FALSE);
  EXPECT_EQ(d.lineType, 1);
  EXPECT_EQ(d.thicknessRc, S_FALSE);
  EXPECT_EQ(d.thickness, 2);
}

TEST(ViewHLRNotification, NamesItsViewAndIsANotification) {
  QELDrwSampleDrawing drawing("ISO");
  QELIView_var view = drawing.AddView(1, 100., 100.);
  QELViewHLRNotificationEvt notification(view);
  EXPECT_EQ(notification.GetView(), static_cast<QELBaseUnknown*>(view));
  EXPECT_STREQ(notification.GetNotificationName(), "QELViewHLRNotificationEvt");
  EXPECT_TRUE(notification.IsAKindOf("QELNotification"));
  // Clone returns a new notification that keeps the same view. The test owns its reference and
  // releases it.
  QELNotification* copy = notification.Clone();
  EXPECT_EQ(static_cast<QELViewHLRNotificationEvt*>(copy)->GetView(), static_cast<QELBaseUnknown*>(view));
  copy->Release();
  // The meta object does not build an instance: CreateItself gives null.
  EXPECT_EQ(QELViewHLRNotificationEvt::MetaObject()->CreateItself(), nullptr);
}
