// The laid-out characters of a rich text: runs, decorations, tabulations, wrapping,
// justification, line placement, character positions and edit mode, on texts made as the
// commands make them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "QEL2DLineGP.h"
#include "QELDrwComplexTextRep.h"
#include "QELDrwRichTextTestSupport.h"
#include "QELDrwTextUtilities.h"
#include "QELFont.h"
#include "QELMathBox2D.h"
#include "QELRecordRender.h"

namespace {

constexpr double kEps = 1e-4;

TEST_F(RichTextRepTest, ScriptRunsAreScaledAndShifted) {
  struct Case {
    int property;
    double height, drawnHeight, shift;
  } cases[] = {{DrwSuperscript, 3.5, 2.114, 2.5375}, {DrwSubscript, 5., 3.02, -1.386}};
  for (const Case& c : cases) {
    QELIDrwText_var text = Text("x", c.height);
    text->SetParameter(c.property, 0, 0, 1);
    auto rep = Layout(text);
    const QEL2DGeometricTextGP* run = TextGP(*rep, 0);
    ASSERT_TRUE(run) << c.property;
    EXPECT_NEAR(run->GetHeight(), c.drawnHeight, kEps) << c.property;
    EXPECT_NEAR(run->GetPosition().GetY(), c.shift, kEps) << c.property;
  }
}

TEST_F(RichTextRepTest, TabulationMovesThePenToTheNextMultipleOfTwenty) {
  // The first run is made exactly as wide as the pen position wanted.
  const double probe = 10.;
  const float probeWidth = TextGP(*Layout(Text("ab\tc", probe)), 0)->GetWidth();
  struct Case {
    double pen, next;
  } cases[] = {{25., 40.}, {45., 60.}};
  for (const Case& c : cases) {
    QELIDrwText_var text = Text("ab\tc", probe * c.pen / probeWidth);
    text->SetParameter(DrwSize, 4, 4, 3.5);
    auto rep = Layout(text);
    ASSERT_NEAR(TextGP(*rep, 0)->GetWidth(), c.pen, 1e-3);
    const QEL2DGeometricTextGP* after = nullptr;
    for (int i = 1; i < rep->GetGPSize() && !after; ++i) after = TextGP(*rep, i);
    ASSERT_TRUE(after);
    EXPECT_EQ(Characters(after), "c");
    EXPECT_NEAR(after->GetPosition().GetX(), c.next, 1e-3) << c.pen;
  }
}

TEST_F(RichTextRepTest, DecorationsFollowTheRunAtTheirHeightsInThicknessClassTwo) {
  struct Case {
    int property, script;
    double y;
  } cases[] = {{DrwUnderline, 0, -1.},
               {DrwOverline, 0, 5. * 8. / 7.},
               {DrwStrike, 0, 2.5},
               // A raised run keeps its underline under the baseline; a lowered one takes it down.
               {DrwUnderline, DrwSuperscript, -1.},
               {DrwUnderline, DrwSubscript, -1.386 - 1.},
               {DrwStrike, DrwSuperscript, 3.625 + 3.02 / 2.}};
  for (const Case& c : cases) {
    QELIDrwText_var text = Text("abc", 5.);
    text->SetParameter(c.property, 0, 0, 1);
    if (c.script) text->SetParameter(c.script, 0, 0, 1);
    auto rep = Layout(text);
    ASSERT_EQ(rep->GetGPSize(), 2) << c.property;
    ASSERT_EQ(rep->GetPrimitiveKind(1), QELDrwComplexTextRep::Kind::Decoration);
    const auto* line = dynamic_cast<const QEL2DLineGP*>(rep->GetGP(2));
    ASSERT_TRUE(line);
    const float width = TextGP(*rep, 0)->GetWidth();
    ASSERT_EQ(line->GetPoints().size(), 2u);
    EXPECT_NEAR(line->GetPoints()[0].GetX(), 0., kEps);
    EXPECT_NEAR(line->GetPoints()[1].GetX(), width, kEps);
    EXPECT_NEAR(line->GetPoints()[0].GetY(), c.y, 1e-3) << c.property << " " << c.script;
    EXPECT_NEAR(line->GetPoints()[1].GetY(), c.y, 1e-3);
    EXPECT_EQ(rep->GetAttribut(2)->GetThickness(), 2);
    // The decoration repeats the character count of its run.
    EXPECT_EQ(rep->GetCharacterList()[1], rep->GetCharacterList()[0]);
  }
}

TEST_F(RichTextRepTest, RunTakesItsColourFromTheHeader) {
  QELIDrwText_var text = Text("red");
  int red = 200, green = 10, blue = 20, alpha = 255, code = 0;
  EncodeRGB(red, green, blue, alpha, code);
  text->SetParameter(DrwColor, 0, 0, code);
  auto rep = Layout(text);
  ASSERT_GE(rep->GetGPSize(), 1);
  const QELGraphicAttributeSet& set = *rep->GetAttribut(1);
  EXPECT_EQ(set.GetColorIndex(), 255);
  int r = 0, g = 0, b = 0, a = 0;
  set.GetColorRGBA(r, g, b, a);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 10);
  EXPECT_EQ(b, 20);
  EXPECT_EQ(a, 255);
  // Without a header the run keeps the default colour.
  QELDrwComplexTextRep plain(Groups(text), nullptr, 0, 0.f, 0, 0.f, 0.f, 0.f, 0, 0.f, 0.f);
  EXPECT_EQ(plain.GetAttribut(1)->GetColorIndex(), 253);
}

TEST_F(RichTextRepTest, FontsWithoutStyledFacesDrawBoldThickAndItalicSlanted) {
  struct Case {
    int property;
    int thickness;
    double slant;
  } cases[] = {{DrwBold, 3, 0.}, {DrwItalic, 0, 15.}};
  for (const Case& c : cases) {
    QELIDrwText_var text = Text("style");
    text->SetParameter(c.property, 0, 0, 1);
    auto rep = Layout(text);
    const QEL2DGeometricTextGP* run = TextGP(*rep, 0);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->GetFont()->GetStyle(), 0) << "the shipped default font has no styled faces";
    EXPECT_EQ(rep->GetAttribut(1)->GetThickness(), c.thickness) << c.property;
    EXPECT_NEAR(run->GetSlant(), c.slant, kEps) << c.property;
  }
  // A slant given to the text wins over the italic one.
  QELIDrwText_var text = Text("style");
  text->SetParameter(DrwItalic, 0, 0, 1);
  QELDrwComplexTextRep slanted(Groups(text), GetHeaderGroup(), 0, 0.f, 0, 0.f, 0.f, 5.f, 0, 0.f,
                               0.f);
  EXPECT_NEAR(TextGP(slanted, 0)->GetSlant(), 5., kEps);
}

TEST_F(RichTextRepTest, GroupFrameSurroundsTheFramedRunAndClosesHalfAHeightAfterIt) {
  struct Case {
    int shape, points;
  } cases[] = {{1, 4}, {6, 3}, {9, 6}};
  for (const Case& c : cases) {
    QELIDrwText_var text = Text("abcdef", 5.);
    text->SetParameter(DrwFrame, 1, 3, c.shape);
    auto rep = Layout(text);
    ASSERT_EQ(rep->GetGPSize(), 3) << c.shape;
    EXPECT_EQ(rep->GetPrimitiveKind(1), QELDrwComplexTextRep::Kind::Frame);
    const auto* frame = dynamic_cast<const QEL2DLineGP*>(rep->GetGP(2));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPoints().size(), static_cast<size_t>(c.points)) << c.shape;
    QELMathBox2D framed, run;
    frame->GetBoundingBox(framed);
    TextGP(*rep, 0)->GetBoundingBox(run);
    EXPECT_LE(framed.GetLow().GetX(), run.GetLow().GetX() + kEps) << c.shape;
    EXPECT_GE(framed.GetHigh().GetX(), run.GetHigh().GetX() + 2.5 - kEps) << c.shape;
    EXPECT_LE(framed.GetLow().GetY(), run.GetLow().GetY() + kEps);
    EXPECT_GE(framed.GetHigh().GetY(), run.GetHigh().GetY() - kEps);
    // Shapes other than the rectangle open half a height before the run; the run after the
    // frame starts half a height past the framed one.
    const double lead = c.shape > 1 ? 2.5 : 0.;
    EXPECT_NEAR(TextGP(*rep, 0)->GetPosition().GetX(), lead, kEps) << c.shape;
    EXPECT_NEAR(TextGP(*rep, 2)->GetPosition().GetX(), lead + TextGP(*rep, 0)->GetWidth() + 2.5,
                kEps)
        << c.shape;
  }
}

TEST_F(RichTextRepTest, WrappedWordStartsTheNextLineTheLineSpacingBelow) {
  QELIDrwText_var text = Text("ab cd");
  const float whole = TextGP(*Layout(text), 0)->GetWidth();
  const float spacing = 1.5f;
  auto rep = Layout(text, whole * 0.7f, spacing);
  ASSERT_EQ(rep->GetLineCount(), 2);
  EXPECT_EQ(Characters(TextGP(*rep, 0)), "ab");
  EXPECT_EQ(Characters(TextGP(*rep, 1)), "cd");
  EXPECT_NEAR(rep->GetLineTop(2), rep->GetLineBottom(1) - spacing, kEps);
  // The blank dropped at the wrap still counts: "cd" starts at character 4.
  EXPECT_EQ(rep->GetCharacterList()[0], 3);
  EXPECT_EQ(rep->GetCharLocation(1, 0), 4);
  // A wrapped text spans the box width.
  QELMathBox2D box;
  rep->GetBoundingElement(box);
  EXPECT_NEAR(box.GetLow().GetX(), 0., kEps);
  EXPECT_NEAR(box.GetHigh().GetX(), whole * 0.7f, kEps);
  EXPECT_NEAR(box.GetHigh().GetY(), rep->GetLineTop(1), kEps);
  EXPECT_NEAR(box.GetLow().GetY(), rep->GetLineBottom(2), kEps);
}

TEST_F(RichTextRepTest, WrappingEndsForStringsWithoutRoom) {
  // A single character has no wrap point: laid whole, past the box.
  auto single = Layout(Text("W"), 0.5f);
  EXPECT_EQ(single->GetLastLine(), 1);
  EXPECT_EQ(Characters(TextGP(*single, 0)), "W");
  // A word in a box narrower than any of its characters: one character a line.
  auto word = Layout(Text("abcd"), 0.5f);
  EXPECT_EQ(word->GetLastLine(), 4);
  EXPECT_EQ(word->GetCharacterList().back(), 4);
}

TEST_F(RichTextRepTest, LinesFollowTheirPlacementMode) {
  QELIDrwText_var text = Text("ab\ncd");
  auto spaced = Layout(text, 0.f, 2.f, 0);
  ASSERT_EQ(spaced->GetLineCount(), 2);
  EXPECT_NEAR(spaced->GetLineTop(2), spaced->GetLineBottom(1) - 2., kEps);
  float dx = 0.f, first = 0.f, second = 0.f;
  auto baselines = Layout(text, 0.f, 8.f, 3);
  baselines->GetLineTranslation(1, dx, first);
  baselines->GetLineTranslation(2, dx, second);
  EXPECT_NEAR(first - second, 8., kEps);
  // The paragraph end counts as a character.
  EXPECT_EQ(spaced->GetCharLocation(1, 0), 4);
}

TEST_F(RichTextRepTest, CentredLinesAreCentredInTheBoxWidth) {
  QELIDrwText_var text = Text("ab\nabcd");
  text->SetParameter(DrwJustification, 0, 0, 2);
  const float width = 60.f;
  auto rep = Layout(text, width);
  ASSERT_EQ(rep->GetLineCount(), 2);
  for (int line = 1; line <= 2; ++line) {
    const QEL2DGeometricTextGP* run = TextGP(*rep, line - 1);
    ASSERT_TRUE(run);
    float dx = 0.f, dy = 0.f;
    rep->GetLineTranslation(line, dx, dy);
    EXPECT_NEAR(dx, (width - run->GetWidth()) / 2., 1e-3) << line;
  }
  // Drawn through the line matrices: the second line's characters start right of its box
  // margin, below the first.
  QELRecordRender render;
  render.Draw(*rep);
  const std::string dump = render.GetDump();
  const float dx2 = (width - TextGP(*rep, 1)->GetWidth()) / 2.f;
  float unused = 0.f, dy2 = 0.f;
  rep->GetLineTranslation(2, unused, dy2);
  EXPECT_NE(dump.find("at " + QELRecordRender::Round(dx2) + " " + QELRecordRender::Round(dy2)),
            std::string::npos)
      << dump;
}

TEST_F(RichTextRepTest, CharLocationCountsFromTheRunBefore) {
  QELIDrwText_var text = Text("abcdef");
  text->SetParameter(DrwUnderline, 4, 6, 1);
  auto rep = Layout(text);
  EXPECT_EQ(rep->GetCharLocation(0, 3), 4);
  // Primitive 1 is "def", 2 its underline, which stands for it.
  EXPECT_EQ(rep->GetCharLocation(1, 0), 4);
  EXPECT_EQ(rep->GetCharLocation(2, 1), 5);
  EXPECT_EQ(rep->GetCharLocation(3, 0), 0);
  EXPECT_EQ(rep->GetCharLocation(-1, 0), 0);
}

TEST_F(RichTextRepTest, EditModeOutlinesCaretsAndRanges) {
  QELIDrwText_var text = Text("abc\ndef");
  auto rep = Layout(text);
  float* points = nullptr;
  int count = 0;
  rep->GetGunBoundingBox(1, 2, points, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(points, nullptr);

  const int plain = rep->GetGPSize();
  rep->SetEditMode();
  EXPECT_EQ(QELDrwComplexTextRep::IsEditMode(), 1);
  EXPECT_EQ(rep->GetGPSize(), plain + 2);  // a picking rectangle per run
  // A pick on a line's rectangle gives a character of its run.
  EXPECT_EQ(rep->GetCharLocation(plain + 1, 1), 6);

  struct Case {
    int first, last, count;
  } cases[] = {{2, 0, 2}, {8, 0, 2}, {1, 2, 4}, {2, 6, 8}, {9, 0, 0}};
  for (const Case& c : cases) {
    rep->GetGunBoundingBox(c.first, c.last, points, count);
    EXPECT_EQ(count, c.count) << c.first << ".." << c.last;
    if (count) {
      ASSERT_TRUE(points);
    }
    delete[] points;
  }
  // The caret before "b" stands at the right end of "a", over the first line.
  rep->GetGunBoundingBox(2, 0, points, count);
  ASSERT_EQ(count, 2);
  const float aRight = TextGP(*rep, 0)->GetCharacterOrigins()[1].GetX();
  EXPECT_NEAR(points[0], aRight, kEps);
  EXPECT_NEAR(points[1], rep->GetLineBottom(1), kEps);
  EXPECT_NEAR(points[3], rep->GetLineTop(1), kEps);
  delete[] points;

  rep->ResetEditMode();
  EXPECT_EQ(QELDrwComplexTextRep::IsEditMode(), 0);
  EXPECT_EQ(rep->GetGPSize(), plain);
  rep->GetGunBoundingBox(2, 0, points, count);
  EXPECT_EQ(count, 0);
}

}  // namespace
