// The relimitation of a quick detail: a detail view drawn by cutting the 2D geometry
// of a view (its parent's, or its own) by the detail's profile, without hidden-line
// removal of its own.
//
// Not done yet: no relimitation is computed. Compute traces that it was asked and
// answers a negative value (no relimitation), so that the view keeps the geometry it
// has and its build goes on; CreateRelimitedGeometry makes nothing.
#pragma once

#include "QELIDetail.h"
#include "QELIView.h"

class QELGeoFactory;

class QELDrwQuickDetailProcessor {
 public:
  // parentView is the view whose geometry is relimited (the view itself when the
  // detail has no parent); the two integers are the processor's own options.
  QELDrwQuickDetailProcessor(const QELIView_var& parentView, const QELIView_var& view,
                             const QELIDetail_var& detail, QELGeoFactory* factory, int option1,
                             int option2);
  QELDrwQuickDetailProcessor(const QELDrwQuickDetailProcessor&) = delete;
  QELDrwQuickDetailProcessor& operator=(const QELDrwQuickDetailProcessor&) = delete;
  virtual ~QELDrwQuickDetailProcessor();

  // Not negative when a relimitation was computed; may throw a platform error.
  int Compute();
  // Adds the relimited geometry to the view; only after a successful Compute.
  void CreateRelimitedGeometry();

 private:
  QELIView_var _parentView;
  QELIView_var _view;
  QELIDetail_var _detail;
};
