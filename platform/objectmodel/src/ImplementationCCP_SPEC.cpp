// The default copy and paste of feature containers.
#include "ImplementationCCP_SPEC.h"

#include "QELContainer.h"
#include "QELPathElement.h"
#include "QELSpecObject.h"
#include "QELSpecPaste.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"

// Every feature container's late type chain ends at "QELFeatCont": an extension
// registered on a container's own type (or on a base type below this one) wins.
QEL_IMPLEMENT_CLASS(ImplementationCCP_SPEC, QELBaseUnknown, DataExtension, "ObjectSpecsModeler", "QELFeatCont")
QEL_TIE(QELICutAndPastable, ImplementationCCP_SPEC, 6);

namespace {
// The feature an object stands for: itself, or the leaf of a path.
QELSpecObject* FeatureOf(const QELBaseUnknown_var& object) {
  // A feature passed directly is used as it is; otherwise the object's implementation must be a
  // path element, and its leaf is taken. A null object, or any other kind of object, gives null.
  if (QELSpecObject* feature = QELSpecObject::FromObject(object)) return feature;
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  if (!impl || !impl->GetMetaObject()->IsAKindOf("QELPathElement")) return nullptr;
  return QELSpecObject::FromObject(static_cast<QELPathElement*>(impl)->GetLeaf());
}
}  // namespace

// Null when the extended object's implementation is not a container.
QELContainer* ImplementationCCP_SPEC::Container() const { return QELContainer::FromObject(GetImpl()); }

// Turns a selection into the distinct, not-removed features it stands for, in first-seen order;
// the container and name parameters are not used. A null list gives an empty list. For example,
// [A, a path ending at A, B already removed] gives [A].
QELListValQELBaseUnknown_var ImplementationCCP_SPEC::SpecBoundaryConvert(
    const QELListValQELBaseUnknown_var* objects, QELBaseUnknown*, const char*) {
  QELListValQELBaseUnknown_var features;
  if (!objects) return features;
  for (const QELBaseUnknown_var& object : *objects) {
    QELSpecObject* feature = FeatureOf(object);
    // Locate keeps each feature out of the list after its first entry, so a feature named both
    // directly and through a path is visited once.
    if (feature && !feature->IsRemoved() && !features.Locate(QELBaseUnknown_var(feature)))
      features.Append(QELBaseUnknown_var(feature));
  }
  return features;
}

// Calls the given member, BoundaryExtract or BoundaryRemove, on each selected feature's
// copy-and-paste interface, so each feature adds its own boundary. Features without that interface
// are skipped.
void QELSpecPaste::AddFeatureBoundaries(BoundaryOperation operation, QELListValQELBaseUnknown_var& boundary,
                                        const QELListValQELBaseUnknown_var* objects, const QELFormat* format) {
  for (const QELBaseUnknown_var& feature : ImplementationCCP_SPEC::SpecBoundaryConvert(objects, nullptr, nullptr))
    if (QELICutAndPastable_var ccp(feature); ccp) (ccp->*operation)(boundary, objects, format);
}

// Extract, paste and remove each offer one format, named after the container's type and registered
// on first need; the list is empty when the extended object is no container.
QELListOfQELFormat ImplementationCCP_SPEC::ListExtractFormats() { return QELSpecPaste::FormatOf(Container()); }
QELListOfQELFormat ImplementationCCP_SPEC::ListPasteFormats() { return QELSpecPaste::FormatOf(Container()); }
QELListOfQELFormat ImplementationCCP_SPEC::ListRemoveFormats() { return QELSpecPaste::FormatOf(Container()); }
// No link format is offered, and the Link members below return empty lists.
QELListOfQELFormat ImplementationCCP_SPEC::ListLinkFormats() { return {}; }

int ImplementationCCP_SPEC::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                            const QELListValQELBaseUnknown_var* optional,
                                            const QELFormat* format) {
  // The container adds nothing of its own: the boundary is whatever the selected features add. The
  // result is 1 whatever they report.
  QELSpecPaste::AddFeatureBoundaries(&QELICutAndPastable::BoundaryExtract, boundary, optional, format);
  return 1;
}

int ImplementationCCP_SPEC::BoundaryExtractLight(QELListValQELBaseUnknown_var& boundary,
                                                 const QELListValQELBaseUnknown_var* optional,
                                                 const QELFormat*) {
  // The light boundary bypasses the features' extensions: each selected feature and, recursively,
  // its components go into the boundary directly.
  for (const QELBaseUnknown_var& feature : SpecBoundaryConvert(optional, Container(), nullptr))
    QELSpecPaste::AddWithComponents(boundary, QELSpecObject::FromObject(feature));
  return 1;
}

int ImplementationCCP_SPEC::BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                                           const QELListValQELBaseUnknown_var* optional,
                                           const QELFormat* format) {
  // Same walk as BoundaryExtract, but through each feature's BoundaryRemove, so each feature
  // decides what a removal takes.
  QELSpecPaste::AddFeatureBoundaries(&QELICutAndPastable::BoundaryRemove, boundary, optional, format);
  return 1;
}

QELListValQELBaseUnknown_var ImplementationCCP_SPEC::Extract(QELListValQELBaseUnknown_var& objects,
                                                             const QELFormat* format) {
  return QELSpecPaste::Extract(objects, format);
}

QELListValQELBaseUnknown_var ImplementationCCP_SPEC::Paste(QELListValQELBaseUnknown_var& objects,
                                                           QELListValQELBaseUnknown_var*,
                                                           const QELFormat* format) {
  // Targets are not used: the copies always land in this container. False selects the full paste,
  // where each object's own Create runs.
  return QELSpecPaste::Paste(objects, Container(), format, false);
}

QELListValQELBaseUnknown_var ImplementationCCP_SPEC::Paste(QELListValQELBaseUnknown_var& objects,
                                                           const QELFormat* format) {
  return Paste(objects, nullptr, format);
}

QELListValQELBaseUnknown_var ImplementationCCP_SPEC::PasteLight(QELListValQELBaseUnknown_var& objects,
                                                                QELListValQELBaseUnknown_var*,
                                                                const QELFormat* format) {
  // The light paste makes each copy with MakeCopy directly, without asking the objects' Create.
  return QELSpecPaste::Paste(objects, Container(), format, true);
}

// Create and Update do nothing for a container and report success.
int ImplementationCCP_SPEC::Create(QELBaseUnknown_Associations&, const QELFormat*) { return 1; }

int ImplementationCCP_SPEC::Update(QELBaseUnknown_Associations&, const QELFormat*,
                                   QELListValQELBaseUnknown_var&) {
  return 1;
}

QELListValQELBaseUnknown_var ImplementationCCP_SPEC::Link(QELListValQELBaseUnknown_var&,
                                                          QELListValQELBaseUnknown_var*, const QELFormat*) {
  return QELListValQELBaseUnknown_var();
}

QELListValQELBaseUnknown_var ImplementationCCP_SPEC::Link(QELListValQELBaseUnknown_var& objects,
                                                          const QELFormat* format) {
  return Link(objects, nullptr, format);
}

int ImplementationCCP_SPEC::Remove(QELListValQELBaseUnknown_var& objects, const QELFormat*) {
  // Removes every feature in the list; the result is 0 if any entry is no feature.
  return QELSpecPaste::Remove(objects);
}
