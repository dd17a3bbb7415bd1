#include "QELDrwElement.h"

#include "QELAnnServices.h"
#include "QELClipboard.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwElement.h"
#include "QELSpecObject.h"

QELTrace& IdAnnApiTrace() {
  static QELTrace trace("IDANNAPI", "[IDANNAPI] ", "STDERR", 1024);
  return trace;
}

QEL_IMPLEMENT_CLASS(QELDrwElement, QELBaseUnknown, Implementation, "DraftingFeature", "QELNull")
QEL_IMPLEMENT_CLASS(QELDrwElementCCP, ObjectCCP_SPEC, Implementation, "DraftingFeature", "QELNull")

int QELDrwDummyPreCond() { return 0; }

// ---------------------------------------------------------------------------------------
// Default element

void QELDrwElement::AdjustForPaste(QELISpecObject_var&) {
  IdAnnApiTrace().TraPrint("QELDrwElement::AdjustForPaste");
}

HRESULT QELDrwElement::GetPointedElements(QELListValQELBaseUnknown_var& first,
                                          QELListValQELBaseUnknown_var& second) {
  first.RemoveAll();
  second.RemoveAll();
  return 0;
}

HRESULT QELDrwElement::SetPointedElements(QELListValQELBaseUnknown_var&,
                                          QELListValQELBaseUnknown_var&) {
  return 0;
}

// ---------------------------------------------------------------------------------------
// Copy and paste of an element

namespace {

bool IsDrawingFormat(const QELFormat* format) { return format && format->Match("QELDrwCont"); }

// The pointed elements of the feature; false when it is no drawing element or fails.
bool PointedElements(QELSpecObject* feature, QELListValQELBaseUnknown_var& first,
                     QELListValQELBaseUnknown_var& second) {
  QELIDrwElement_var element(feature);
  return element && SUCCEEDED(element->GetPointedElements(first, second));
}

// Sketch geometry and annotations live in the drawing: copying an element without them
// would leave it pointing into the source drawing.
bool IsDrawingReference(const QELBaseUnknown_var& object) {
  return IsIDMxxx2DElt(object) || QELIDrwAnnotation_var(object);
}

bool IsComponentOf(const QELBaseUnknown_var& object, const QELSpecObject* owner) {
  for (QELSpecObject* f = QELSpecObject::FromObject(object); f; f = f->Father())
    if (f->Father() == owner) return true;
  return false;
}

// The copy of a first-list entry. The paste already moved references between features
// copied together onto the copies, so an entry that is a copy of the table is kept; one
// that is a source is moved to its copy; anything else was not copied and is dropped.
QELBaseUnknown_var RepointFirst(const QELBaseUnknown_var& entry,
                                const QELListValQELBaseUnknown_var& sources,
                                const QELListValQELBaseUnknown_var& copies,
                                QELBaseUnknown_Associations& table) {
  if (!entry) return entry;
  if (int j = sources.Locate(entry)) return table.IsAssociatedTo(j);
  return copies.Locate(entry) ? entry : QELBaseUnknown_var();
}

QELBaseUnknown_var RepointSecond(const QELBaseUnknown_var& entry,
                                 const QELListValQELBaseUnknown_var& sources,
                                 QELBaseUnknown_Associations& table) {
  int j = entry ? sources.Locate(entry) : 0;
  return j ? table.IsAssociatedTo(j) : entry;
}

}  // namespace

void QELDrwElementCCP::RemoveEltFromBoundary(QELBaseUnknown* object,
                                             QELListValQELBaseUnknown_var& list) {
  if (!object) return;
  if (int position = list.Locate(QELBaseUnknown_var(object))) list.RemovePosition(position);
}

bool QELDrwElementCCP::IsParentSelected(const QELListValQELBaseUnknown_var& list,
                                        QELBaseUnknown* object) {
  return object && list.Locate(QELBaseUnknown_var(object)) != 0;
}

// Leaves the element out of the copy, with the components the copy would have carried
// for it: without their father they would be pasted on their own.
void QELDrwElementCCP::LeaveOut(QELListValQELBaseUnknown_var& boundary) const {
  QELSpecObject* feature = Feature();
  RemoveEltFromBoundary(feature, boundary);
  for (int i = boundary.Size(); i >= 1; --i)
    if (IsComponentOf(boundary[i], feature)) boundary.RemovePosition(i);
}

// Drawing references (sketch geometry, annotations) must all be copied too; other kinds
// of pointed elements may come along, but the two kinds never mix.
bool QELDrwElementCCP::CopiesWithItsReferences(const QELListValQELBaseUnknown_var& boundary,
                                               const QELListValQELBaseUnknown_var& first,
                                               bool& drawingReference) {
  bool otherKind = false;
  drawingReference = false;
  for (const QELBaseUnknown_var& entry : first) {
    if (!entry) continue;  // points at nothing: neither kind
    if (IsDrawingReference(entry)) {
      if (!IsParentSelected(boundary, entry) || otherKind) return false;
      drawingReference = true;
    } else {
      if (drawingReference) return false;
      otherKind = true;
    }
  }
  return true;
}

int QELDrwElementCCP::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                      const QELListValQELBaseUnknown_var* optional,
                                      const QELFormat* format) {
  if (!IsDrawingFormat(format)) return 1;
  int result = ObjectCCP_SPEC::BoundaryExtract(boundary, optional, format);
  QELSpecObject* feature = Feature();
  if (!feature || QELSpecIsClipSource(feature)) return result;
  QELListValQELBaseUnknown_var first, second;
  if (!PointedElements(feature, first, second)) return result;

  bool drawingReference = false;
  if (!CopiesWithItsReferences(boundary, first, drawingReference)) {
    LeaveOut(boundary);
    return result;
  }
  if (!drawingReference)
    for (const QELBaseUnknown_var& entry : first)
      if (entry) boundary.Append(entry);
  for (const QELBaseUnknown_var& entry : second)
    if (entry) boundary.Append(entry);
  return result;
}

int QELDrwElementCCP::BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                                     const QELListValQELBaseUnknown_var* optional,
                                     const QELFormat* format) {
  if (!IsDrawingFormat(format)) return 1;
  int result = ObjectCCP_SPEC::BoundaryRemove(boundary, optional, format);
  QELListValQELBaseUnknown_var first, second;
  if (!PointedElements(Feature(), first, second)) return result;
  for (const QELBaseUnknown_var& entry : first) RemoveEltFromBoundary(entry, boundary);
  for (const QELBaseUnknown_var& entry : second) RemoveEltFromBoundary(entry, boundary);
  return result;
}

int QELDrwElementCCP::Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                             QELListValQELBaseUnknown_var& objects) {
  if (!IsDrawingFormat(format)) return 1;
  int result = ObjectCCP_SPEC::Update(associations, format, objects);
  QELSpecObject* feature = Feature();
  QELListValQELBaseUnknown_var first, second;
  if (!PointedElements(feature, first, second) || first.Size() == 0) return result;

  QELListValQELBaseUnknown_var sources, copies;
  associations.GetWasAssociatedTo(sources);
  associations.GetIsAssociatedTo(copies);
  for (QELBaseUnknown_var& entry : first)
    entry = RepointFirst(entry, sources, copies, associations);
  for (QELBaseUnknown_var& entry : second) entry = RepointSecond(entry, sources, associations);
  QELIDrwElement_var element(feature);
  element->SetPointedElements(first, second);
  return result;
}
