// A knowledge parameter shown through a display format.
#include <gtest/gtest.h>

#include <string>

#include "QELIParmFormat.h"
#include "QELParmDictionary.h"
#include "QELWskParm.h"
#include "TIE_QELIParmFormat.h"

// Shows "<mark><the parameter's text>", then "|" and the partner's shown text when it
// has a partner. It can take itself off its parameter before it reads it.
class WskTestParmFormat : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  WskTestParmFormat(const char* mark, bool* alive) : _mark(mark), _alive(alive) { *_alive = true; }
  ~WskTestParmFormat() override { *_alive = false; }

  QELUnicodeString Show(const QELIWskParm_var& parameter) {
    ++calls;
    if (dropWhileShowing) parameter->SetFormat(QELIParmFormat_var());
    std::string text = _mark + parameter->Show().ToUTF8();
    if (partner) text += "|" + partner->Show().ToUTF8();
    return QELUnicodeString(text.c_str());
  }

  QELWskParm* partner = nullptr;  // not held: partners show each other
  bool dropWhileShowing = false;
  int calls = 0;

 private:
  std::string _mark;
  bool* _alive;
};

QEL_IMPLEMENT_CLASS(WskTestParmFormat, QELBaseUnknown, Implementation, "LiteralFeatures")
QEL_TIE(QELIParmFormat, WskTestParmFormat, 5);

namespace {

std::string Shown(const QELIWskParm_var& parameter) { return parameter->Show().ToUTF8(); }

// A parameter and a format of its own; the test holds one reference on each.
struct FormattedParm {
  FormattedParm(const char* mark, double value) {
    impl = new QELWskParm(QELParmDictionary::LengthType(), "p");
    impl->Valuate(value);
    parameter = QELIWskParm_var(impl);
    impl->Release();
    format = new WskTestParmFormat(mark, &alive);
  }
  ~FormattedParm() {
    if (format) format->Release();
  }
  bool alive = false;  // first: the format tells its end after the handle goes
  QELWskParm* impl;
  QELIWskParm_var parameter;
  WskTestParmFormat* format;
};

TEST(QELWskParmFormatTest, ShowsThroughTheFormatWhichReadsTheOwnText) {
  FormattedParm p("shown ", 10.0);
  ASSERT_EQ(Shown(p.parameter), "10mm");
  p.parameter->SetFormat(QELIParmFormat_var(p.format));
  EXPECT_EQ(Shown(p.parameter), "shown 10mm") << "the format reads the parameter's own text";
  EXPECT_EQ(p.format->calls, 1) << "no recursion";
  EXPECT_EQ(p.impl->OwnText().ToUTF8(), "10mm");
  // The format shows the current value; the value itself is unchanged.
  p.parameter->Valuate(QELUnicodeString("2 cm"));
  EXPECT_EQ(Shown(p.parameter), "shown 20mm");
  EXPECT_EQ(p.parameter->AsReal(), 20.0);
  // A copy shows through the same format.
  QELWskParm* copy = p.impl->Duplicate();
  EXPECT_EQ(Shown(QELIWskParm_var(copy)), "shown 20mm");
  copy->Release();
  // An empty format gives the parameter back its own text.
  p.parameter->SetFormat(QELIParmFormat_var());
  EXPECT_EQ(Shown(p.parameter), "20mm");
}

TEST(QELWskParmFormatTest, TheParameterAndItsCopiesHoldTheFormatUntilTheyDie) {
  FormattedParm p("f ", 1.0);
  p.parameter->SetFormat(QELIParmFormat_var(p.format));
  QELWskParm* copy = p.impl->Duplicate();
  p.format->Release();
  p.format = nullptr;
  EXPECT_TRUE(p.alive) << "held by the parameter and its copy";
  p.parameter = QELIWskParm_var();
  EXPECT_TRUE(p.alive) << "still held by the copy";
  EXPECT_EQ(copy->Show().ToUTF8(), "f 1mm");
  copy->Release();
  EXPECT_FALSE(p.alive) << "the last parameter showing through it let it go";
}

TEST(QELWskParmFormatTest, FormatsShowingEachOtherOrDroppingThemselvesEnd) {
  // Each format shows its parameter and the other parameter: each parameter is shown
  // through its format once in one Show, then answers its own text.
  FormattedParm a("a", 1.0), b("b", 2.0);
  a.parameter->SetFormat(QELIParmFormat_var(a.format));
  b.parameter->SetFormat(QELIParmFormat_var(b.format));
  a.format->partner = b.impl;
  b.format->partner = a.impl;
  EXPECT_EQ(Shown(a.parameter), "a1mm|b2mm|1mm");
  EXPECT_EQ(Shown(b.parameter), "b2mm|a1mm|2mm");
  EXPECT_EQ(a.format->calls + b.format->calls, 4);

  // A format whose last holder is the parameter, taken off while it shows, finishes
  // its Show and then goes.
  a.format->partner = nullptr;
  a.format->dropWhileShowing = true;
  a.format->Release();
  a.format = nullptr;
  EXPECT_EQ(Shown(a.parameter), "a1mm");
  EXPECT_FALSE(a.alive);
  EXPECT_EQ(Shown(a.parameter), "1mm");
  b.format->partner = nullptr;
}

}  // namespace
