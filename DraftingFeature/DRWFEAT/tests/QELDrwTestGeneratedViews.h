// Stands in for view generation, not built yet, in the feature library's tests: what it
// leaves on a view is a generated-view feature (the draft catalog's "HlrView") holding
// generated geometry, linked in the view's "HlrViewattr", and the box of that geometry,
// which the library reads through its generated-box reader. While one of these lives,
// it is that reader.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "QELIContainer.h"
#include "QELIView.h"

class QELDrwTestGeneratedViews {
 public:
  QELDrwTestGeneratedViews();
  ~QELDrwTestGeneratedViews();
  QELDrwTestGeneratedViews(const QELDrwTestGeneratedViews&) = delete;
  QELDrwTestGeneratedViews& operator=(const QELDrwTestGeneratedViews&) = delete;

  // Gives the view a generated-view feature made in the container, whose generated
  // geometry has that box (xmin, ymin, xmax, ymax in view coordinates).
  ::testing::AssertionResult Generate(const QELIView_var& view, const QELIContainer_var& container,
                                      std::vector<double> box);
};
