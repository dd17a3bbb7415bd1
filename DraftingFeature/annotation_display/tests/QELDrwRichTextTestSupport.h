// Helpers of the rich-text representation tests: real complex texts ("DrwText") made in a
// view of the factory tests' drawing, edited as the commands edit them, and their groups.
#pragma once

#include <gtest/gtest.h>

#include "QEL2DGeometricTextGP.h"
#include "QELDrwComplexTextRep.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwTextFactory.h"
#include "QELDrwTextGroup.h"
#include "QELIDrwPrivateText.h"
#include "QELIDrwText.h"

class RichTextRepTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    drw_fact_test::SetStandInsActive(false);
  }
  void TearDown() override {
    // Edit mode is process-wide: no test leaves it on for the next.
    QELDrwComplexTextRep(nullptr, nullptr, 0, 0.f, 0, 0.f, 0.f, 0.f, 0, 0.f, 0.f).ResetEditMode();
    DrwFactoryTest::TearDown();
  }
  // A text of those characters ("\n" ends a paragraph, "\t" is a tabulation) in one
  // height.
  QELIDrwText_var Text(const char* characters, double height = 5.) {
    QELIDrwText_var text = QELDrwTextFactory::CreateCpxText(view);
    EXPECT_TRUE(text);
    text->SetString(characters, 0, 0);
    text->SetParameter(DrwSize, 0, 0, height);
    return text;
  }
  static QELListPtrQELDrwTextGroup* Groups(const QELIDrwText_var& text) {
    QELListPtrQELDrwTextGroup* groups = nullptr;
    QELIDrwPrivateText_var(text)->GetListOfGroup(groups);
    return groups;
  }
  // The laid-out text, not wrapped unless a width is given.
  static std::unique_ptr<QELDrwComplexTextRep> Layout(const QELIDrwText_var& text,
                                                      float width = 0.f, float lineSpacing = 2.f,
                                                      int placementMode = 0) {
    return std::make_unique<QELDrwComplexTextRep>(Groups(text), GetHeaderGroup(),
                                                  width > 0.f ? 1 : 0, width, 0, 0.f, lineSpacing,
                                                  0.f, placementMode, 0.f, 0.f);
  }
  // Text primitive i (from 0), or null.
  static const QEL2DGeometricTextGP* TextGP(const QELDrwComplexTextRep& rep, int i) {
    if (rep.GetPrimitiveKind(i) != QELDrwComplexTextRep::Kind::Text) return nullptr;
    return dynamic_cast<const QEL2DGeometricTextGP*>(rep.GetGP(i + 1));
  }
  static std::string Characters(const QEL2DGeometricTextGP* text) {
    std::string out;
    if (text)
      for (char32_t c : text->GetCharacters()) out += static_cast<char>(c);
    return out;
  }
};
