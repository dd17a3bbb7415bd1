/*
 * Copies and pastes views through the cut-and-paste interface in two formats. In the drawing
 * format, outside the clipboard, the copy takes in the elements the view's dress-up points at and
 * its make-up. On update, the dress-up components update themselves and each pasted make-up is
 * pointed at the pasted view. In the part format the view becomes a sketch: the copy keeps the
 * connectors its drawing constraints hold, Create builds a sketch from the part catalog and drops
 * the copies of relations, parameters and make-ups, and Update points each constraint copy at the
 * copies of its elements. BoundaryExtract and Update run the base implementation first; Create
 * calls it only outside the part format.
 */
#include "QELExtViewCCP.h"

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwPasteSupport.h"
#include "QELICatalogManager.h"
#include "QELIContainer.h"
#include "QELICst.h"
#include "QELICutAndPastable.h"
#include "QELIDrwConnector.h"
#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELSpecMapComponents.h"
#include "TIE_QELICutAndPastable.h"

QEL_IMPLEMENT_CLASS(QELExtViewCCP, ObjectCCP_SPEC, DataExtension, "DraftingFeature", "View",
                    "DrwDetail")
QEL_TIE(QELICutAndPastable, QELExtViewCCP, 6);

using namespace qel_paste;

namespace {

// The drawing constraints among the features of the view's sketch.
QELListValQELBaseUnknown_var DrawingConstraints(QELSpecObject* view) {
  // Keeps only members that answer the constraint interface and are of the drawing-constraint
  // type.
  QELListValQELBaseUnknown_var constraints;
  for (const QELBaseUnknown_var& member : ListAt(view, "_FtrList"))
    if (QELICst_var(member) && member->GetImpl()->IsAKindOf(DfDrwCst.ConvertToChar()))
      constraints.Append(member);
  return constraints;
}

// The first, second and third element of a constraint.
QELListValQELBaseUnknown_var ElementsOf(const QELBaseUnknown_var& constraint) {
  QELBaseUnknown_var first, second, third;
  QELListValQELBaseUnknown_var elements;
  QELICst_var cst(constraint);
  // Gives all three elements when the query succeeds, even empty ones, and an empty list when it
  // fails.
  if (!cst || FAILED(cst->GetElements(first, second, third))) return elements;
  for (const QELBaseUnknown_var& element : {first, second, third}) elements.Append(element);
  return elements;
}

bool IsMakeUp(QELBaseUnknown* object) {
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!object ||
      FAILED(object->QueryInterface(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp))))
    return false;
  // The reference from the query is released at once; only the answer is kept.
  makeUp->Release();
  return true;
}

// The view a make-up places.
QELBaseUnknown_var ViewOfMakeUp(QELBaseUnknown* makeUp) {
  // Reads the feature held under the make-up's View attribute.
  return QELBaseUnknown_var(FeatureAt(FeatureOf(makeUp), "View"));
}

}  // namespace

// --- Copy --------------------------------------------------------------------------

int QELExtViewCCP::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                   const QELListValQELBaseUnknown_var* optional,
                                   const QELFormat* format) {
  QELSpecObject* view = Feature();
  const int result = ObjectCCP_SPEC::BoundaryExtract(boundary, optional, format);
  // The drawing format adds to the boundary only for a view outside the clipboard, and the part
  // format adds the connectors; in both cases the result is the base extraction's.
  if (Matches(format, DrwFormat) && !InClipboard(view) && QELIView_var(view))
    ExtractForDrawing(view, boundary);
  else if (Matches(format, PartFormat))
    ExtractForPart(view, boundary);
  return result;
}

void QELExtViewCCP::ExtractForDrawing(QELSpecObject* view, QELListValQELBaseUnknown_var& boundary) {
  QELIView_var itf(view);
  AppendPointedElements(DressUpComponents(itf, IID_QELBaseUnknown), boundary);
  QELISpecObject_var makeUp = MakeUpFeature(MakeUpOf(itf).Get());
  if (makeUp) boundary.Append(QELBaseUnknown_var(makeUp->GetImpl()));
}

// A sketch pasted into a part keeps the connectors its drawing constraints hold.
void QELExtViewCCP::ExtractForPart(QELSpecObject* view, QELListValQELBaseUnknown_var& boundary) {
  for (const QELBaseUnknown_var& constraint : DrawingConstraints(view))
    for (const QELBaseUnknown_var& element : ElementsOf(constraint))
      if (QELIDrwConnector_var(element)) boundary.Append(element);
}

// --- Paste into a part -------------------------------------------------------------

int QELExtViewCCP::Create(QELBaseUnknown_Associations& associations, const QELFormat* format) {
  // Any other format keeps the base creation; in the part format the base creation is not called.
  if (!Matches(format, PartFormat)) return ObjectCCP_SPEC::Create(associations, format);
  const int result = CreateSketch(Feature(), associations);
  DropKnowledgeCopies(associations);
  return result;
}

// Returns 0 when the view, the destination's catalog manager, the catalog, the Sketch start-up or
// the instantiated sketch is missing; otherwise it returns the component mapping's result plus
// one.
int QELExtViewCCP::CreateSketch(QELSpecObject* view, QELBaseUnknown_Associations& associations) {
  if (!view) return 0;
  // The sketch goes into the copy of the view's container already recorded in the table.
  QELBaseUnknown_var destination = associations.IsAssociatedTo(view->Container());
  QELICatalogManager_var catalogs(destination);
  void* loaded = nullptr;
  if (!catalogs || FAILED(catalogs->LoadCatalog("PRTSKETCH.feat", "QELIContainer", &loaded)) ||
      !loaded)
    return 0;
  QELIContainer_var catalog(static_cast<QELIContainer*>(loaded), QELAdopt);
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", "Sketch", QELUnicodeString(), catalog, &found)) ||
      !found)
    return 0;
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var sketch(startUp->Instanciate(QELUnicodeString(), destination, 0), QELAdopt);
  QELSpecObject* made = FeatureOf(sketch);
  if (!made) return 0;
  // References held by the view are replaced by their counterparts in the table, so the sketch
  // points at copies rather than at source features.
  made->CopyDataFrom(*view, [&associations](QELSpecObject* held) {
    return FeatureOf(associations.IsAssociatedTo(held));
  });
  associations.AddAssociation(view, made);
  // The view's make-up is not wanted in a part: it gets no copy when its turn comes.
  if (QELISpecObject_var makeUp = MakeUpFeature(MakeUpOf(QELIView_var(view)).Get());
      makeUp && !associations.HasSource(makeUp))
    associations.AddAssociation(makeUp, nullptr);
  return QELSpecMapComponents(view, made, associations) + 1;
}

// Relations, make-ups and parameters of a view mean nothing in a part: their copies go,
// and the table keeps them as deliberately not copied.
void QELExtViewCCP::DropKnowledgeCopies(QELBaseUnknown_Associations& associations) {
  // A source is mapped to null when it is a relation or a parameter, or a make-up that got a copy,
  // and that copy is removed. Make-ups mapped to null in CreateSketch have no copy and are passed
  // over.
  for (int i = 1; i <= associations.Size(); ++i) {
    QELBaseUnknown_var source = associations.WasAssociatedTo(i);
    QELBaseUnknown_var copy = associations.IsAssociatedTo(i);
    const bool knowledge = QELIWskRelation_var(source) || QELIWskParm_var(source);
    if (!source || !(knowledge || (IsMakeUp(source) && copy))) continue;
    associations.AddAssociation(source, nullptr);
    if (copy) RemoveFeature(copy);
  }
}

// --- Update ------------------------------------------------------------------------

int QELExtViewCCP::Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                          QELListValQELBaseUnknown_var& objects) {
  QELSpecObject* view = Feature();
  int result = ObjectCCP_SPEC::Update(associations, format, objects);
  // The drawing format takes its result from the dress-up components; the part format keeps the
  // base result.
  if (Matches(format, DrwFormat) && !InClipboard(view) && QELIView_var(view))
    result = UpdateForDrawing(view, associations, format, objects, result);
  else if (Matches(format, PartFormat))
    UpdateConstraintsForPart(view, associations);
  return result;
}

int QELExtViewCCP::UpdateForDrawing(QELSpecObject* view, QELBaseUnknown_Associations& associations,
                                    const QELFormat* format, QELListValQELBaseUnknown_var& objects,
                                    int result) {
  for (const QELISpecObject_var& component :
       DressUpComponents(QELIView_var(view), IID_QELBaseUnknown)) {
    QELICutAndPastable_var ccp(component);
    const int answer = ccp ? ccp->Update(associations, format, objects) : 0;
    // As for sheets, the last nonzero answer from a component replaces the result.
    if (answer != 0) result = answer;
  }
  PointMakeUpCopiesAt(view, associations);
  return result;
}

// Each pasted make-up places the copy of the view its source placed: matched through
// the table, not taken as the first view met.
void QELExtViewCCP::PointMakeUpCopiesAt(QELSpecObject* view,
                                        QELBaseUnknown_Associations& associations) {
  // The view may be updated as the copy or as the source; either way the source and pasted views
  // are worked out from the table, and nothing happens when either has no feature.
  QELBaseUnknown_var source = associations.WasAssociatedTo(view);
  QELBaseUnknown_var pasted(view);
  if (!source) {  // updated as a source: its copy is the pasted view
    source = pasted;
    pasted = associations.IsAssociatedTo(view);
  }
  if (!FeatureOf(pasted) || !FeatureOf(source)) return;
  for (int i = 1; i <= associations.Size(); ++i) {
    QELBaseUnknown_var makeUp = associations.WasAssociatedTo(i);
    QELSpecObject* copy = FeatureOf(associations.IsAssociatedTo(i));
    // Only make-ups that got a copy and placed the source view are changed; the copy's View
    // attribute is set to the pasted view.
    if (!copy || !IsMakeUp(makeUp) || !Same(ViewOfMakeUp(makeUp), source)) continue;
    QELISpecAttrKey_var key = KeyOf(copy, "View");
    if (key) copy->SetSpecObject(key, QELISpecObject_var(pasted), 0);
  }
}

void QELExtViewCCP::UpdateConstraintsForPart(QELSpecObject* view,
                                             QELBaseUnknown_Associations& associations) {
  for (const QELBaseUnknown_var& constraint : DrawingConstraints(view)) {
    QELListValQELBaseUnknown_var copies;
    for (const QELBaseUnknown_var& element : ElementsOf(constraint)) {
      // The walk stops at the first empty element: elements (a, b, empty) give walked = 2.
      if (!element) break;
      copies.Append(associations.IsAssociatedTo(element));
    }
    const int walked = copies.Size();
    QELSpecObject* feature = FeatureOf(constraint);
    QELISpecAttrKey_var key = KeyOf(feature, "elts");
    // Skipped when nothing was walked, when the last walked element has no copy, or when the
    // constraint lacks the elts attribute; otherwise position i takes the copy of element i, or is
    // unset when element i has no copy.
    if (walked < 1 || !copies[walked] || !key) continue;
    for (int i = 1; i <= walked; ++i) {
      if (copies[i])
        feature->SetSpecObject(key, QELISpecObject_var(copies[i]), i);
      else
        feature->UnsetValue(key, i);
    }
  }
}
