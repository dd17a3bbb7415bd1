// Stand-ins for the features around a sheet format and its construction lines: a
// sheet, views (with or without construction lines), make-ups and view elements, all
// features of the test catalog "DrwFmtTestCatalog.feat" in a new drawing document.
#pragma once

#include <gtest/gtest.h>

#include "QELDocument.h"
#include "QELIContainer.h"
#include "QELIFormatable.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

class DrwFmtFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new feature of a type of the draft catalog or of the test catalog.
  QELISpecObject_var Make(const char* type);
  // A "DrwFormat" made as the drawing factory makes one: both sizes are length
  // parameters of 0 mm.
  QELIFormatable_var MakeFormat();
  // A format feature without its size parameters.
  QELIFormatable_var MakeBareFormat();

  static void Set(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value);
  static void Append(const QELISpecObject_var& owner, const char* name, const QELISpecObject_var& value);

  // A view of the test type (with construction lines unless bare) placed on the sheet
  // by a make-up; answers the view, and the make-up through makeUp when given.
  QELISpecObject_var PlaceView(const QELISpecObject_var& sheet, bool bare = false,
                               QELISpecObject_var* makeUp = nullptr);
  // An element lying in the view.
  QELISpecObject_var ElementIn(const QELISpecObject_var& view);

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
};
