// The drawing the view-generation tests start from: the sample drawing with one view on
// its sheet, and under the view (in its "HlrViewattr") its generative view feature
// (late type "HlrViewFeat"), made by the drawing's factory as the view's update makes
// it: the father of the generated objects the tests make. Its element factory
// (QELIDrwHLREltFactory) is the library's own.
//
// How a generated object gets its father: the platform makes a feature the father of
// the features it holds as components (a component attribute, single or list), and
// of nothing else; light-weight features are no exception. The generative feature is
// a component of the view's "HlrViewattr", so its father is the view; an object added
// with AddToGeneratedGeometry becomes a component of the feature's list
// "GeneratedGeometry", so its father is the feature. References ("ProductList",
// "TransfoList") give no father.
//
// The view's QELIDrwResult::GetResult answers the generative feature, which answers
// QELIHlrView (GetDrawItems, GetDrawShapes from "GeneratedGeometry"),
// QELIDftGenProductList and QELIDrwHLREltFactory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "QELDrwSampleDrawing.h"
#include "QELIContainer.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"

class QELDocument;
class QELEarlySpecAttr;

// A drawing document saved and read again, with the objects of the fixture found in
// it. Owns the read document and closes it.
class QELGenDrwReadView {
 public:
  // Takes the document read from path; the file goes with the object.
  QELGenDrwReadView(QELDocument* document, std::string path);
  ~QELGenDrwReadView();
  QELGenDrwReadView(QELGenDrwReadView&& other) noexcept;
  QELGenDrwReadView(const QELGenDrwReadView&) = delete;
  QELGenDrwReadView& operator=(const QELGenDrwReadView&) = delete;
  QELGenDrwReadView& operator=(QELGenDrwReadView&&) = delete;

  QELDocument* Document() const { return _document; }
  // The read generative feature and its father, the read view; empty when not found.
  const QELISpecObject_var& GeneratedFeature() const { return _generated; }
  const QELIView_var& View() const { return _view; }
  // The read "GeneratedGeometry", in order.
  QELListValQELBaseUnknown_var GeneratedGeometry() const;
  // The nth (from 1) light-weight feature of that type in the read drawing container,
  // in member order; null when there is none.
  QELEarlySpecAttr* FindLight(const char* type, int nth = 1) const;

 private:
  QELDocument* _document = nullptr;
  std::string _path;
  QELISpecObject_var _generated;
  QELIView_var _view;
};

class QELGenDrwTestView {
 public:
  // What the view starts with: its generative feature, or none yet (the view's build
  // makes it).
  enum class Start { Generated, NotGenerated };
  explicit QELGenDrwTestView(Start start = Start::Generated);
  ~QELGenDrwTestView();
  QELGenDrwTestView(const QELGenDrwTestView&) = delete;
  QELGenDrwTestView& operator=(const QELGenDrwTestView&) = delete;

  QELDrwSampleDrawing& Sample() { return _sample; }
  QELDocument* Document() const;
  const QELIView_var& View() const { return _view; }
  // The view's feature container, where generated objects are made (give it to a
  // QELEarlyFeatContainer).
  const QELIContainer_var& Container() const { return _container; }
  // The generative view feature; empty unless the view started with it.
  const QELISpecObject_var& GeneratedFeature() const { return _generated; }
  // Appends the feature to the generative feature's "GeneratedGeometry" as a component.
  HRESULT AddToGeneratedGeometry(const QELBaseUnknown_var& item);
  // Saves the drawing document to a temporary file (removed at once) and reads it
  // into a new document.
  QELGenDrwReadView SaveAndRead();

 private:
  QELDrwSampleDrawing _sample;
  QELIView_var _view;
  QELIContainer_var _container;
  QELISpecObject_var _generated;
};

// A part document holding the solids of a STEP model of the shared test data (one
// reference for the caller); null, with the reason reported as a test failure, when
// the file cannot be read.
QELDocument* QELGenDrwTestPart(const char* model = "face_recognition_sample_part.stp");

// The section operator of a new section view of the drawing, as the view makes it: its
// profile sketch (handed back) has its origin at origin, its axes along x and y, and
// runs through the points given in the sketch's coordinates.
QELISection_var QELGenDrwTestSection(QELDrwSampleDrawing& drawing,
                                     const std::vector<std::pair<double, double>>& points,
                                     int depli, int type, const double origin[3],
                                     QELISketch_var& sketch);
