/*
 * Builds the drawing the tests start from and the same drawing read back. QELGenDrwTestView adds
 * one view to the sample drawing and takes the view's feature container; under Start::Generated it
 * has the drawing factory make the generative feature and sets it as the view's "HlrViewattr".
 * SaveAndRead writes the document to a unique scratch file and hands the read document to
 * QELGenDrwReadView. That view finds the generative feature by type in the drawing container,
 * takes its father as the view, and on destruction drops its handles, closes the document and
 * deletes the file. Free helpers load a STEP part and make a section view from a sketch.
 */
#include "QELGenDrwTestView.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "QELContainer.h"
#include "QELDrwInstanciate.h"
#include "QELIGenerSpec.h"
#include "QELMathDirection.h"
#include "QELDocument.h"
#include "QELEarlySpecAttr.h"
#include "QELIDrwFactory.h"
#include "QELISpecAttrKey.h"
#include "QELPartFeatureDocument.h"
#include "QELSpecObject.h"

namespace {

const char GenerativeType[] = "HlrViewFeat";

// The drawing container is looked up by name among the compound container's members; null means no
// drawing, which callers treat as nothing found.
QELContainer* DrawingContainer(QELDocument* document) {
  for (QELBaseUnknown* member : document->GetCompoundContainer()->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Name() == "QELDrwCont")
      return c;
  return nullptr;
}

// The first generative view feature of the drawing container.
QELISpecObject_var FindGenerated(QELDocument* document) {
  QELContainer* container = DrawingContainer(document);
  if (!container) return {};
  for (QELBaseUnknown* member : container->Members())
    if (QELSpecObject* f = QELSpecObject::FromObject(member);
        f && f->Type() == GenerativeType)
      return QELISpecObject_var(member);
  return {};
}

// The key returned by GetAttrKey is adopted; a feature that is not a spec object gives an empty
// key.
QELISpecAttrKey_var KeyOf(const QELISpecObject_var& feature, const char* name) {
  QELSpecObject* f = QELSpecObject::FromObject(feature);
  return f ? QELISpecAttrKey_var(f->GetAttrKey(name), QELAdopt) : QELISpecAttrKey_var();
}

// The process id and a counter keep names apart across test processes and calls, e.g. the second
// call in process 4321 gives "qel-gendrw-4321-2.qeldrw".
std::string ScratchPath() {
  static int count = 0;
  return (std::filesystem::temp_directory_path() /
          ("qel-gendrw-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".qeldrw"))
      .string();
}

}  // namespace

// The view's generative feature, made by the drawing's factory and hung under the
// view's "HlrViewattr" as the view's update does.
QELGenDrwTestView::QELGenDrwTestView(Start start) {
  _view = _sample.AddView(1, 200., 160.);
  QELISpecObject_var viewFeature(_view);
  // If the view is not a spec object, the container and the generative feature stay empty, which
  // the tests assert on.
  if (!viewFeature) return;
  _container = QELIContainer_var(viewFeature->GetFeatContainer(), QELAdopt);
  // Start::NotGenerated stops here, so GeneratedFeature() stays empty until the view's build makes
  // it.
  if (start != Start::Generated) return;
  QELIDrwFactory_var factory(_container);
  void* made = nullptr;
  // A missing factory or failed creation is reported as a non-fatal test failure, and the fixture
  // is left without a generative feature.
  if (!factory || FAILED(factory->CreateHlrViewFeature(IID_QELISpecObject, &made)) || !made) {
    ADD_FAILURE() << "the drawing factory makes no generative view feature";
    return;
  }
  // Adopts the reference that the creation handed out through made.
  _generated = QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
  QELSpecObject* view = QELSpecObject::FromObject(viewFeature);
  // Setting the feature as the view's "HlrViewattr" component makes the view its father.
  view->SetSpecObject(KeyOf(viewFeature, "HlrViewattr"), _generated, 0);
}

QELGenDrwTestView::~QELGenDrwTestView() = default;

QELDocument* QELGenDrwTestView::Document() const { return _sample.Document(); }

HRESULT QELGenDrwTestView::AddToGeneratedGeometry(const QELBaseUnknown_var& item) {
  QELISpecObject_var feature(item);
  QELSpecObject* generated = QELSpecObject::FromObject(_generated);
  // E_INVALIDARG covers an item that is not a spec object and a fixture started without its
  // generative feature.
  if (!feature || !generated) return E_INVALIDARG;
  return generated->SetSpecObject(KeyOf(_generated, "GeneratedGeometry"), feature, 0);
}

QELGenDrwReadView QELGenDrwTestView::SaveAndRead() {
  std::string path = ScratchPath();
  // The result of Save is not checked; if the read fails, the read view gets a null document and
  // stays empty but still deletes the file.
  Document()->Save(QELUnicodeString(path.c_str()));
  return QELGenDrwReadView(QELDocument::Read(QELUnicodeString(path.c_str())), path);
}

QELGenDrwReadView::QELGenDrwReadView(QELDocument* document, std::string path)
    : _document(document), _path(std::move(path)) {
  if (!_document) return;
  _generated = FindGenerated(_document);
  // The view is taken as the father of the generative feature, with its reference adopted.
  if (_generated) _view = QELIView_var(QELISpecObject_var(_generated->GetFather(), QELAdopt));
}

// Exchanging leaves the source with no document and an empty path, so its destructor neither
// closes nor deletes anything.
QELGenDrwReadView::QELGenDrwReadView(QELGenDrwReadView&& other) noexcept
    : _document(std::exchange(other._document, nullptr)),
      _path(std::exchange(other._path, std::string())),
      _generated(std::move(other._generated)),
      _view(std::move(other._view)) {}

QELGenDrwReadView::~QELGenDrwReadView() {
  // The handles are released before the document they point into is closed.
  _view = QELIView_var();
  _generated = QELISpecObject_var();
  if (_document) {
    _document->Close();
    _document->Release();
  }
  // An empty path, as for a drawing read from the source data, leaves the file in place.
  if (_path.empty()) return;
  QELDocument::RemoveOpen(QELUnicodeString(_path.c_str()));
  std::error_code ignored;
  // The error_code overload keeps a missing or locked file from throwing in a destructor.
  std::filesystem::remove(_path, ignored);
}

QELListValQELBaseUnknown_var QELGenDrwReadView::GeneratedGeometry() const {
  QELListValQELBaseUnknown_var items;
  QELSpecObject* generated = QELSpecObject::FromObject(_generated);
  QELISpecAttrKey_var key = KeyOf(_generated, "GeneratedGeometry");
  if (!generated || !key) return items;
  for (int i = 1; i <= generated->GetListSize(key); ++i)
    items.Append(
        QELBaseUnknown_var(QELISpecObject_var(generated->GetSpecObject(key, i), QELAdopt)));
  return items;
}

// nth counts down on type matches only, so nth 2 returns the second match, and nth 0 or less never
// reaches zero and yields null.
QELEarlySpecAttr* QELGenDrwReadView::FindLight(const char* type, int nth) const {
  QELContainer* container = _document ? DrawingContainer(_document) : nullptr;
  if (!container) return nullptr;
  for (QELBaseUnknown* member : container->Members())
    if (QELEarlySpecAttr* f = QELEarlySpecAttr::FromObject(member);
        f && f->Type() == type && --nth == 0)
      return f;
  return nullptr;
}

QELDocument* QELGenDrwTestPart(const char* model) {
  QELDocument* part = QELPartFeatureDocument::Create();
  std::string error;
  const std::string path = std::string(QEL_TEST_DATA_DIR "/models/") + model;
  // On failure the import's error text is reported, the part released and null returned; on
  // success the caller owns one reference.
  if (FAILED(QELPartFeatureDocument::ImportSTEP(part, path.c_str(), error))) {
    ADD_FAILURE() << error;
    part->Release();
    return nullptr;
  }
  return part;
}

QELISection_var QELGenDrwTestSection(QELDrwSampleDrawing& drawing,
                                     const std::vector<std::pair<double, double>>& points,
                                     int depli, int type, const double origin[3],
                                     QELISketch_var& sketch) {
  sketch = QELISketch_var(QELDrwInstanciate::Instanciate(QELUnicodeString("Sketch"), nullptr,
                                                         QELUnicodeString(), drawing.Container()));
  const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  EXPECT_EQ(sketch->SetAbsolutAxis(origin, u, v), S_OK);
  // Each consecutive pair of points gives one line, so n points give n - 1 lines and fewer than
  // two give none.
  for (size_t i = 1; i < points.size(); ++i) {
    QELISpecObject_var line;
    EXPECT_EQ(sketch->CreateLine(points[i - 1].first, points[i - 1].second, points[i].first,
                                 points[i].second, line),
              S_OK);
  }
  // The first view receives the section; a second view is made and passed to AddSection with the
  // direction (0, 1, 0), and the result is the first view's section operator.
  QELIGenerSpec_var view(drawing.AddView(1, 100., 100.));
  EXPECT_EQ(view->AddSection(sketch, depli, type, QELMathDirection(0, 1, 0),
                             drawing.AddView(1, 250., 100.)),
            S_OK);
  return QELISection_var(view->GetSectionOperator());
}
