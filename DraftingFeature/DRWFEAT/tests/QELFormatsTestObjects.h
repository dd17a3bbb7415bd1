// The features around a sheet format, in a drawing made as the sample program makes
// one: formats and sheets come from the shipped draft catalog and drawing factory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "QELDrwSampleDrawing.h"
#include "QELIContainer.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

class DrwFmtFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new feature of a type of the draft catalog (or "DrwFmtBareFormat": a format
  // feature of older data, without any of the format's attributes).
  QELISpecObject_var Make(const char* type);
  // A format made by the drawing factory: both sizes are length parameters of 0 mm.
  QELIFormatable_var MakeFormat();
  // A format feature instantiated from its start-up, without its size parameters.
  QELIFormatable_var MakeBareFormat();
  // A sheet made by the drawing factory, in no drawing and without a format.
  QELISheet_var MakeSheet();

  std::unique_ptr<QELDrwSampleDrawing> _sample;
  QELIContainer_var _container;
};
