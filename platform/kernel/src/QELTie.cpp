#include "QELTie.h"

namespace {
// A data extension is held by its object's table and by each tie on it, so that a tie
// stays sound when the object lets its extensions go (see ReleaseExtensions).
bool HoldsDataExtension(const QELTieLink& link) {
  return link.implementation != link.object &&
         link.meta->GetImplementation()->GetKind() == QELClassKind::DataExtension;
}
}  // namespace

void Tie_Construct(const QELTieLink& link) {
  link.object->AddRef();
  if (HoldsDataExtension(link)) link.implementation->AddRef();
}

void Tie_Destruct(const QELTieLink& link) {
  if (link.meta && link.meta->GetKind() == QELClassKind::TieKind6)
    QELDictionary::ForgetTie(link.object, link.meta);
  if (HoldsDataExtension(link)) link.implementation->Release();
  link.object->Release();
}

HRESULT Tie_Query(const QELTieLink& link, const IID& iid, void** out) {
  return link.object->QueryInterface(iid, out);
}

QELBaseUnknown* Tie_Method(const QELTieLink& link) {
  // A code extension is shared by every object it extends; bind it to this one
  // before each call (everything runs in the one user-interface thread).
  if (link.implementation != link.object &&
      link.meta->GetImplementation()->GetKind() == QELClassKind::CodeExtension)
    link.implementation->SetImpl(link.object);
  return link.implementation;
}

namespace qel_detail {
QELMetaClass* MakeTieMeta(const IID& itf, const char* itfName, QELMetaClass* itfMeta,
                          QELMetaClass* implementation, int tieKind) {
  return QELMetaClass::CreateTie(itf, itfName, itfMeta, implementation, tieKind);
}
}  // namespace qel_detail
