/*
 * Read-only queries on drawing view features: whether the linked part is missing, the view as a
 * make-up, its type, lock, identifier and name text, and its generated view and geometry. Most
 * queries go from the object to its feature and read a named attribute, taking position 1 for list
 * attributes and 0 for single values. The box reader is a process-wide hook:
 * DrwSetGeneratedBoxReader installs one, and DrwGeneratedBox falls back to the feature's own box
 * when none is set.
 */
#include "QELDrwViewReads.h"

#include <cstring>
#include <filesystem>

#include "QELDraftingBox2D.h"
#include "QELError.h"
#include "QELException.h"
#include "QELIDftViewMakeUp.h"
#include "QELIHlrView.h"
#include "QELIView.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELSpecObject.h"

namespace {

DrwGeneratedBoxReader& Reader() {
  // Null until DrwSetGeneratedBoxReader is called.
  static DrwGeneratedBoxReader reader = nullptr;
  return reader;
}

// The generative view feature's own box of its generated geometry.
bool FeatureBox(QELBaseUnknown* generatedView, double box[4]) {
  QELIHlrView_var generated(generatedView);
  QELDraftingBox2D* extent = generated ? generated->GetBox2D() : nullptr;
  // An invalid extent reports nothing rather than stale values. The box order is xmin, ymin, xmax,
  // ymax.
  if (!extent || !extent->valid) return false;
  box[0] = extent->xmin;
  box[1] = extent->ymin;
  box[2] = extent->xmax;
  box[3] = extent->ymax;
  return true;
}

QELSpecObject* FeatureOf(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// The key of a feature's attribute, held by the handle.
QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  if (!feature) return {};
  return QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt);
}

// key must be non-null; every caller here checks it first.
bool IsList(QELISpecAttrKey* key) { return key->GetKind() == QELAttrKind::List; }
QELAttrKind ValueKind(QELISpecAttrKey* key) { return IsList(key) ? key->GetElementKind() : key->GetKind(); }
// The first value: position 1 of a list, else the single value.
int Position(QELISpecAttrKey* key) { return IsList(key) ? 1 : 0; }

QELISpecObject_var LinkedFeature(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, Position(key))) return {};
  // A feature behind an external link is reached through an interface query, so a held object
  // without that interface gives null.
  if (ValueKind(key) == QELAttrKind::External) {
    QELBaseUnknown_var outside(feature->GetExternalObject(key, Position(key)), QELAdopt);
    return QELISpecObject_var(outside);
  }
  return QELISpecObject_var(feature->GetSpecObject(key, Position(key)), QELAdopt);
}

// A text attribute, or the shown value of the parameter the attribute holds.
bool TextOf(QELSpecObject* feature, const char* name, QELUnicodeString& text) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, Position(key))) return false;
  if (ValueKind(key) == QELAttrKind::String) {
    text = feature->GetString(key, Position(key));
    return true;
  }
  // A string attribute answers directly. Otherwise the held object must be a parameter, whose
  // shown text is used; other kinds leave held null and give false.
  QELBaseUnknown_var held;
  if (ValueKind(key) == QELAttrKind::External)
    held = QELBaseUnknown_var(feature->GetExternalObject(key, Position(key)), QELAdopt);
  else if (ValueKind(key) == QELAttrKind::SpecObject || ValueKind(key) == QELAttrKind::Component)
    held = QELBaseUnknown_var(feature->GetSpecObject(key, Position(key)), QELAdopt);
  QELIWskParm_var parameter(held);
  if (!parameter) return false;
  text = parameter->Show();
  return true;
}

// The message of a link that could not be resolved: the platform's own error names
// the file first ("LinkUnresolved"), and a file that is not there is the view's
// missing part.
QELUnicodeString UnresolvedLinkMessage(const QELError& error) {
  const QELListValQELUnicodeString& parameters = error.GetNLSParameters();
  // Any error other than LinkUnresolved with at least one parameter keeps the platform's own
  // message.
  if (std::strcmp(error.GetMessageId(), "LinkUnresolved") != 0 || parameters.Size() < 1)
    return error.GetNLSMessage();
  std::error_code ec;
  // A file that exists failed for some other reason, so its message stands. An error from exists()
  // counts as a missing file.
  if (std::filesystem::exists(parameters[1].ToUTF8(), ec)) return error.GetNLSMessage();
  QELError missing(0, "QELDrwError.PartMissing", "QELDrwError");
  // The file name becomes the single parameter of the missing-part message.
  missing.SetNLSParameters(1, &parameters[1]);
  return missing.GetNLSMessage();
}

}  // namespace

QELUnicodeString DrwViewPartMissing(QELBaseUnknown* view) {
  QELSpecObject* feature = FeatureOf(view);
  QELISpecAttrKey_var key = KeyOf(feature, "Doc");
  // Without a "Doc" value of external kind there is no linked part to check, so the message is
  // empty.
  if (!key || ValueKind(key) != QELAttrKind::External || !feature->HasValue(key, Position(key)))
    return {};
  try {
    // A link read from a file resolves on its first read, and raises when it cannot.
    QELBaseUnknown_var(feature->GetExternalObject(key, Position(key)), QELAdopt);
  } catch (QELException& e) {
    // Only QELException is caught. An exception that carries no error object gives an empty
    // message.
    return e.Error() ? UnresolvedLinkMessage(*e.Error()) : QELUnicodeString();
  }
  return {};
}

QELIDftViewMakeUp* DrwAsMakeUp(QELBaseUnknown* object) {
  void* out = nullptr;
  // The returned pointer carries the reference added by QueryInterface, which the caller releases.
  if (!object || FAILED(object->QueryInterface(IID_QELIDftViewMakeUp, &out))) return nullptr;
  return static_cast<QELIDftViewMakeUp*>(out);
}

QELISpecObject_var DrwViewOfMakeUp(QELIDftViewMakeUp* makeUp) {
  if (!makeUp) return {};
  QELIView* view = nullptr;
  if (FAILED(makeUp->GetView(view)) || !view) return {};
  QELISpecObject_var feature(view);
  // The view's reference from GetView is released once the feature handle holds the object.
  view->Release();
  return feature;
}

int DrwViewType(QELBaseUnknown* view) {
  QELIView_var asView(view);
  // An object that is not a view gets type 12.
  return asView ? asView->GetViewType() : 12;
}

bool DrwViewIsLocked(QELBaseUnknown* view) {
  QELSpecObject* feature = FeatureOf(view);
  QELISpecAttrKey_var key = KeyOf(feature, "Lock");
  // The boolean is read as an integer, and any non-zero value means locked. A missing or
  // non-boolean "Lock" reads as unlocked.
  if (!key || ValueKind(key) != QELAttrKind::Boolean || !feature->HasValue(key, 0)) return false;
  return feature->GetInteger(key, 0) != 0;
}

bool DrwViewIdent(QELBaseUnknown* view, QELUnicodeString& ident) {
  ident = QELUnicodeString();
  QELISpecObject_var name = LinkedFeature(FeatureOf(view), "ViewName");
  // True means a ViewName feature is linked, even when its "Ident" cannot be read and ident stays
  // empty.
  if (!name) return false;
  TextOf(FeatureOf(name), "Ident", ident);
  return true;
}

QELUnicodeString DrwViewNameText(QELBaseUnknown* view) {
  QELUnicodeString text;
  if (!LinkedFeature(FeatureOf(view), "ViewName")) return text;
  // The text comes from the view's own "Name"; the linked ViewName feature only has to exist.
  TextOf(FeatureOf(view), "Name", text);
  return text;
}

QELISpecObject_var DrwGeneratedView(QELBaseUnknown* view) { return LinkedFeature(FeatureOf(view), "HlrViewattr"); }

QELBaseUnknown_var DrwGeneratedResult(QELBaseUnknown* view) {
  QELISpecObject_var generated = DrwGeneratedView(view);
  QELISpecAttrKey_var key = KeyOf(FeatureOf(generated), "GeneratedGeometry");
  // Returns the generative view only when its "GeneratedGeometry" list holds at least one entry. A
  // missing generative view gives no key and so returns empty.
  if (!key || FeatureOf(generated)->GetListSize(key) < 1) return {};
  return QELBaseUnknown_var(generated);
}

void DrwSetGeneratedBoxReader(DrwGeneratedBoxReader reader) { Reader() = reader; }

bool DrwGeneratedBox(QELBaseUnknown* generatedView, double box[4]) {
  if (!generatedView) return false;
  // Setting the reader back to null restores the feature's own box.
  return (Reader() ? Reader() : &FeatureBox)(generatedView, box);
}
