#include "QELDrwSampleSheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "ObjectCCP_SPEC.h"
#include "QELCCP_Actor.h"
#include "QELCell.h"
#include "QELClipboard.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELException.h"
#include "QELFrmEditor.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIFormatable.h"
#include "QELIGenerSpec.h"
#include "QELMathBox.h"
#include "QELMathPlane.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELPathElement.h"

namespace {

// What the part must be for views to draw it: closed solids only. A file whose faces
// close no volume (a face missing) is read as a skin and refused.
bool CheckSolids(const QELPartDocument& part, std::string& problem, int& solids) {
  solids = 0;
  int open = 0;
  for (QELBody* body : part.GetBodies()) (body->GetDimension() == 3 ? solids : open) += 1;
  if (open)
    problem = "holds faces that close no solid (" + std::to_string(open) +
              " open shell(s): a face is missing)";
  else if (!solids)
    problem = "holds no solid";
  return open == 0 && solids > 0;
}

QELPartDocument* ReadStep(const std::string& path, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    problem = std::filesystem::exists(path, ec) ? "is no file" : "does not exist";
    return nullptr;
  }
  if (std::filesystem::file_size(path, ec) == 0) {
    problem = "is empty";
    return nullptr;
  }
  QELPartDocument* part = QELPartDocument::ReadSTEP(path.c_str(), problem);
  if (!part && problem.empty()) problem = "cannot be read as STEP";
  return part;
}

QELDocument* LinkablePart(const QELPartDocument& read, std::string& problem) {
  QELDocument* document = QELPartFeatureDocument::Create();
  try {
    if (SUCCEEDED(QELPartFeatureDocument::ImportPart(document, &read, problem))) return document;
  } catch (QELException& e) {
    problem = e.Error()->GetNLSMessage().ToUTF8();
  }
  document->Close();
  document->Release();
  return nullptr;
}

}  // namespace

QELDocument* QELDrwSampleReadPart(const std::string& path, std::string& error, int& solids) {
  std::string problem;
  QELPartDocument* read = ReadStep(path, problem);
  QELDocument* document = nullptr;
  if (read && CheckSolids(*read, problem, solids)) document = LinkablePart(*read, problem);
  if (read) read->Release();
  if (!document) error = path + ": " + problem;
  return document;
}

namespace {

// A view of the sheet: its type, its projection plane's directions (right and up on
// the paper) and its cell in a first-angle 2 x 2 layout (column from the left, row
// from the top); third angle mirrors the cells.
struct ViewKind {
  int type;
  QELMathDirection right, up;
  int column, row;
};

const ViewKind* ViewKinds() {
  static const double r2 = std::sqrt(2.), r6 = std::sqrt(6.);
  static const ViewKind kinds[4] = {
      {1, QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1), 0, 0},   // front
      {4, QELMathDirection(1, 0, 0), QELMathDirection(0, 1, 0), 0, 1},   // top
      {2, QELMathDirection(0, -1, 0), QELMathDirection(0, 0, 1), 1, 0},  // left
      {8, QELMathDirection(1 / r2, 1 / r2, 0), QELMathDirection(-1 / r6, 1 / r6, 2 / r6), 1,
       1}};  // isometric
  return kinds;
}

// The 3D box projected on a view plane: u along right, v along up.
struct Extent {
  double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
  double Width() const { return u1 - u0; }
  double Height() const { return v1 - v0; }
};

Extent Project(const QELMathBox& box, const ViewKind& kind) {
  Extent e;
  const QELMathPoint& lo = box.GetLow();
  const QELMathPoint& hi = box.GetHigh();
  for (int corner = 0; corner < 8; ++corner) {
    QELMathVector p(corner & 1 ? hi.GetX() : lo.GetX(), corner & 2 ? hi.GetY() : lo.GetY(),
                    corner & 4 ? hi.GetZ() : lo.GetZ());
    const double u = kind.right.Dot(p), v = kind.up.Dot(p);
    e.u0 = std::min(e.u0, u), e.u1 = std::max(e.u1, u), e.v0 = std::min(e.v0, v),
    e.v1 = std::max(e.v1, v);
  }
  return e;
}

// The largest scale of the series 1:1, 1:2, 1:5, 1:10 ... and 2:1, 5:1 ... that keeps
// the model's size within the room.
double SeriesScale(double size, double room) {
  double best = 1e-6;
  for (int decade = -6; decade <= 3; ++decade)
    for (double step : {1., 2., 5.}) {
      const double scale = step * std::pow(10., decade);
      if (scale * size <= room) best = std::max(best, scale);
    }
  return best;
}

// Paper kept free at the edges, and the least room between views, in millimetres.
constexpr double Margin = 10., Gap = 15.;

// The views' cells: one scale for all, the spare room spread between the cells, each
// view centred in its cell. Sheet positions of the views' origins, in kind order.
struct Layout {
  double scale = 1.;
  double x[4] = {}, y[4] = {};
};

Layout PlaceViews(const QELMathBox& box, double width, double height, bool thirdAngle) {
  Extent extents[4];
  double columns[2] = {}, rows[2] = {};
  for (int k = 0; k < 4; ++k) {
    const ViewKind& kind = ViewKinds()[k];
    extents[k] = Project(box, kind);
    columns[kind.column] = std::max(columns[kind.column], extents[k].Width());
    rows[kind.row] = std::max(rows[kind.row], extents[k].Height());
  }
  Layout layout;
  const double roomX = width - 2 * Margin - 3 * Gap, roomY = height - 2 * Margin - 3 * Gap;
  layout.scale =
      std::min(SeriesScale(columns[0] + columns[1], roomX), SeriesScale(rows[0] + rows[1], roomY));
  const double s = layout.scale;
  const double gapX = (width - 2 * Margin - s * (columns[0] + columns[1])) / 3;
  const double gapY = (height - 2 * Margin - s * (rows[0] + rows[1])) / 3;
  // Cell column from the left and cell row from the bottom of a kind's column and row
  // (and back: the mapping is its own inverse).
  auto cellColumn = [&](int column) { return thirdAngle ? 1 - column : column; };
  auto cellRow = [&](int row) { return thirdAngle ? row : 1 - row; };
  for (int k = 0; k < 4; ++k) {
    const ViewKind& kind = ViewKinds()[k];
    const double left =
        Margin + gapX + (cellColumn(kind.column) ? s * columns[cellColumn(0)] + gapX : 0.);
    const double bottom = Margin + gapY + (cellRow(kind.row) ? s * rows[cellRow(0)] + gapY : 0.);
    const double centreX = left + s * columns[kind.column] / 2;
    const double centreY = bottom + s * rows[kind.row] / 2;
    layout.x[k] = centreX - s * (extents[k].u0 + extents[k].u1) / 2;
    layout.y[k] = centreY - s * (extents[k].v0 + extents[k].v1) / 2;
  }
  return layout;
}

QELISpecObject_var FormatOf(QELIDrawing* drawing, const char* name) {
  for (const QELISpecObject_var& format : drawing->GetFormatList()) {
    QELIFormatable_var formatable(format);
    if (formatable && formatable->GetFormatName() == QELUnicodeString(name)) return format;
  }
  return {};
}

const char* FormatName(const std::string& standard) {
  return standard == "ISO" ? "A3 ISO" : standard == "JIS" ? "A3 JIS" : "B ANSI";
}

// The factory hands features out with one reference for the caller.
template <class Var, class Itf>
Var Adopted(void* made) {
  return Var(static_cast<Itf*>(made), QELAdopt);
}

}  // namespace

QELDrwSampleSheet::QELDrwSampleSheet(const char* standard)
    : _document(QELDocument::Create("QELDrawing")),
      _editor(std::make_unique<QELFrmEditor>(_document)) {
  QELFrmEditor::SetCurrentEditor(_editor.get());
  QELDrwSession::GetSession();
  QELICompoundContainer_var compound(
      static_cast<QELBaseUnknown*>(_document->GetCompoundContainer()));
  _container = QELIContainer_var(
      QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
  _factory = QELIDrwFactory_var(_container);
  void* made = nullptr;
  if (!_factory || FAILED(_factory->CreateDrawing(IID_QELIDrawing, &made))) {
    _error = "the drawing document has no drawing factory";
    return;
  }
  DRW_SET_STANDARD(QELBaseUnknown_var(_container), standard);
  _drawing = Adopted<QELIDrawing_var, QELIDrawing>(made);
  _sheet = NewSheet();
  if (!_sheet) _error = "the sheet could not be made";
  if (_sheet) _drawing->SetCurrentSheet(_sheet);
}

QELDrwSampleSheet::~QELDrwSampleSheet() {
  _views.clear();
  _sheet = QELISheet_var();
  _drawing = QELIDrawing_var();
  _factory = QELIDrwFactory_var();
  _container = QELIContainer_var();
  // The pasted front view went through the process clipboard, whose copy (and the last
  // paste's table) hold the view's generated items and through them the part's bodies:
  // emptied with the drawing, so that neither the drawing nor its part outlives it.
  ObjectCCP_SPEC::LastPasteAssociations().RemoveAll();
  QELClipboard::Get().Clear(nullptr);
  QELDrwSession::GetSession()->DeleteSession(nullptr);
  QELFrmEditor::SetCurrentEditor(nullptr);
  _editor.reset();
  _document->Close();
  _document->Release();
}

QELISheet_var QELDrwSampleSheet::NewSheet() {
  void* made = nullptr;
  if (FAILED(_factory->CreateSheet(IID_QELISheet, &made))) return {};
  QELISheet_var sheet = Adopted<QELISheet_var, QELISheet>(made);
  _drawing->AddSheet(sheet);
  sheet->SetFormat(FormatOf(
      _drawing, FormatName(DRW_GET_STANDARD(QELBaseUnknown_var(_container)).ConvertToChar())));
  return sheet;
}

QELIView_var QELDrwSampleSheet::AddView(int type, double x, double y) {
  return QELDrwAddPlacedView(_factory, _sheet, type, x, y, _scale);
}

HRESULT QELDrwSampleSheet::AddViews(const QELISpecObject_var& part) {
  const QELILinkableObject_var linkable(part);
  QELDrw3DLinkAnalizer link(linkable);
  const QELMathBox box = link.Get3DEncumbrancy(1);
  QELIFormatable_var format = _sheet ? _sheet->GetFormat() : QELIFormatable_var();
  if (box.IsEmpty() || !format) {
    _error = box.IsEmpty() ? "the part has no 3D box" : "the sheet has no format";
    return E_FAIL;
  }
  const Layout layout =
      PlaceViews(box, format->GetWidth(), format->GetHeight(), _sheet->GetProjectionMethod() != 0);
  _scale = layout.scale;
  for (int k = 0; k < 4; ++k) {
    const ViewKind& kind = ViewKinds()[k];
    QELIView_var view = AddView(kind.type, layout.x[k], layout.y[k]);
    QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
    if (!spec) {
      _error = "a view could not be made";
      return E_FAIL;
    }
    spec->SetPlanProj(QELMathPlane(QELMathPoint(0, 0, 0), kind.right, kind.up));
    spec->SetHiddenLinesMode(1);
    view->SetPart(linkable);
    view->SetDoc(linkable);
    _views.push_back(view);
  }
  return S_OK;
}

HRESULT QELDrwSampleSheet::Update(bool sequential, const QELDrwViewUpdated& updated) {
  const HRESULT rc = QELDrwUpdateViews(_views, sequential, updated);
  // Named as the view commands name a view, once generated: the name and scale text
  // goes under the generated geometry.
  for (const QELIView_var& view : _views) view->InitViewName(1);
  return rc;
}

HRESULT QELDrwSampleSheet::PasteFrontOnSecondSheet() {
  QELISheet_var second = _views.empty() ? QELISheet_var() : NewSheet();
  if (!second) return E_FAIL;
  QELListValQELBaseUnknown_var selection, targets;
  selection.Append(QELBaseUnknown_var(_views.front()));
  QELBaseUnknown_var target(second);
  QELPathElement* path = nullptr;
  if (QELCCP_Actor::Copy(_container, selection).Size() == 0 ||
      FAILED(QELCreatePathElem(target, path)))
    return E_FAIL;
  targets.Append(QELBaseUnknown_var(path, QELAdopt));
  const bool pasted = QELCCP_Actor::Paste(_container, &targets).Size() > 0;
  _drawing->SetCurrentSheet(_sheet);
  return pasted ? S_OK : E_FAIL;
}
