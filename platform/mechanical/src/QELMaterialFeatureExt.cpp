/*
 * Keeps a material's domain features by name in two parallel lists, "DomainNames" and "Domains",
 * read and written through QELMechAttributes. Find scans the names, and the position it answers
 * indexes both lists. For example, with names "Steel" and "Core", Find("Core") answers 2, so
 * GetDomain reads Domains at 2. SetDomain removes both entries for a null domain, replaces the
 * entry for a known name, and otherwise appends to both lists, undoing the "Domains" append if the
 * name cannot be written.
 */
#include "QELMaterialFeatureExt.h"

#include "QELIMaterialFeature.h"
#include "QELMechAttributes.h"
#include "QELSpecObject.h"
#include "TIE_QELIMaterialFeature.h"

QEL_IMPLEMENT_CLASS(QELMaterialFeatureExt, QELBaseUnknown, DataExtension, "MechanicalModeler", "Material")

QEL_TIE(QELIMaterialFeature, QELMaterialFeatureExt, 6);

using Attr = QELMechAttributes;

int QELMaterialFeatureExt::Find(const QELUnicodeString& name) {
  QELSpecObject* material = Attr::FeatureOf(this);
  int size = Attr::Size(material, "DomainNames");
  for (int i = 1; i <= size; ++i)
    if (Attr::Text(material, "DomainNames", i).ToUTF8() == name.ToUTF8()) return i;
  return 0;
}

QELISpecObject_var QELMaterialFeatureExt::GetDomain(const QELUnicodeString& name) {
  int at = Find(name);
  return at ? Attr::Feature(Attr::FeatureOf(this), "Domains", at) : QELISpecObject_var();
}

HRESULT QELMaterialFeatureExt::SetDomain(const QELUnicodeString& name, const QELISpecObject_var& domain) {
  QELSpecObject* material = Attr::FeatureOf(this);
  if (!material || name.ToUTF8().empty()) return E_INVALIDARG;
  int at = Find(name);
  if (!domain) {
    if (!at) return S_OK;
    HRESULT hr = Attr::RemoveAt(material, "Domains", at);
    // Domains goes first; the name is removed only when that succeeded, so a failure leaves both
    // entries in place.
    return SUCCEEDED(hr) ? Attr::RemoveAt(material, "DomainNames", at) : hr;
  }
  if (at) return Attr::SetFeature(material, "Domains", domain, at);
  // Position 0 appends, so the new domain and its name each land at the end of their list.
  HRESULT hr = Attr::SetFeature(material, "Domains", domain, 0);
  if (FAILED(hr)) return hr;
  hr = Attr::SetText(material, "DomainNames", name, 0);
  // The two lists stay of one size.
  if (FAILED(hr)) Attr::RemoveAt(material, "Domains", Attr::Size(material, "Domains"));
  return hr;
}
