/*
 * Creates free texts for a view's dress-up, either fresh or as copies of an existing text. Fresh
 * texts come from NewText, which empties a default copy and sets the anchor leader delta to
 * AnchorLeaderDelta. The public creators then position them, fill them and put them in context.
 * Aggregate appends a given instance to the dress-up text list of the view the factory works in.
 */
#include "QELDrwDressUpTextFactory.h"

#include "QELDrwFeatureTypes.h"
#include "QELIDrwEltWithLeader.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELIView.h"
#include "QELInstanciateForCopy.h"
#include "QELKeySetDraftCatalog.h"

namespace {

// How far every new text stands its leaders off.
const double AnchorLeaderDelta = 3.0;

}  // namespace

QELISpecObject_var QELDrwDressUpTextFactory::GetStartup() { return FindStartUp(DfDrwText); }

HRESULT QELDrwDressUpTextFactory::Aggregate(const QELISpecObject_var& instance) {
  QELIView_var view(GetContext());
  // Without a view or dress-up nothing is added, yet S_OK is still returned.
  QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var();
  if (dressUp) dressUp->AddText(instance);
  return S_OK;
}

// A default copy loses the default's string and leaders, the last leader first.
QELISpecObject_var QELDrwDressUpTextFactory::NewText() {
  QELISpecObject_var instance;
  bool isDefault = false;
  // A failed instance gives empty, and the creators then return empty too.
  if (FAILED(GetInstance(instance, isDefault))) return {};
  if (isDefault) {
    if (QELIDrwText_var text = QELIDrwText_var(instance)) text->SetString(QELUnicodeString(), 0, 0);
    if (QELIDrwEltWithLeader_var withLeader = QELIDrwEltWithLeader_var(instance))
      for (int i = withLeader->GetNbLeaders(); i >= 1; --i) withLeader->RemoveLeader(i);
  }
  QELISpecAttrAccess_var access(instance);
  // The delta is set only when the instance has attribute access and the catalog yields the key.
  if (QELISpecAttrKey* key =
          access ? QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta(access)
                 : nullptr) {
    // One stub length for the text's one anchor point, whatever the default held.
    access->UnsetValue(key, 0);
    access->SetDouble(key, AnchorLeaderDelta, 0);
  }
  return instance;
}

QELIDrwText_var QELDrwDressUpTextFactory::CreateDrwText() {
  QELISpecObject_var instance = NewText();
  if (!instance) return {};
  SetInContext(instance);
  return QELIDrwText_var(instance);
}

QELIDrwText_var QELDrwDressUpTextFactory::CreateDrwText(double x, double y,
                                                        const QELUnicodeString& string) {
  QELISpecObject_var instance = NewText();
  QELIDrwText_var text(instance);
  // An empty result from NewText makes text empty as well.
  if (!text) return {};
  text->SetPosition(x, y);
  // An empty string is not written, so a default copy keeps the empty string NewText gave it.
  if (string.GetLengthInChar() > 0) text->SetString(string, 0, 0);
  SetInContext(instance);
  return text;
}

QELIDrwText_var QELDrwDressUpTextFactory::CreateDrwText(const QELISpecObject_var& source,
                                                        const double* position,
                                                        QELListVal<QELISpecObject_var>* contexts) {
  if (!source) return {};
  // The copy keeps the source's name and goes into the factory's context container. It does not
  // pass through NewText, so neither the default-copy clearing nor AnchorLeaderDelta applies.
  QELISpecObject_var copy(static_cast<QELISpecObject*>(InstanciateForCopy(
                              source, source->GetName(), GetContextContainer(), "QELISpecObject")),
                          QELAdopt);
  QELIDrwText_var text(copy);
  if (!text) return {};
  // position is read as two doubles, x then y.
  if (position) text->SetPosition(position[0], position[1]);
  if (contexts) text->CopyText(QELIDrwText_var(source), contexts, 0);
  QELILineicGraphicProperties_var drawn(copy), sourceDrawn(source);
  // The line graphic properties are taken from the source only when both objects support them.
  if (drawn && sourceDrawn) drawn->SetValue(sourceDrawn);
  SetInContext(copy);
  return text;
}
