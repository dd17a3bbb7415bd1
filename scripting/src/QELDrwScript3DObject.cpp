/*
 * Ties scripting interfaces onto the 3D model objects named in the class macro. Each of them
 * answers QELIABase and QELIBaseAccess. Only those that are QELDocument instances answer
 * QELIADocument, through the IsDocument test passed to the conditional tie.
 */
#include "QELDrwScript3DObject.h"

#include "QELDocument.h"
#include "QELIABase.h"
#include "QELIADocument.h"
#include "QELIBaseAccess.h"
#include "TIE_QELIABase.h"
#include "TIE_QELIADocument.h"
#include "TIE_QELIBaseAccess.h"

// A part feature ("Part"), every product ("ASMPRODUCT"), a body ("QELBody") and the
// part and product documents.
QEL_IMPLEMENT_CLASS(QELDrwScript3DObject, QELDrwScriptNamed, CodeExtension, "QELDraftingScripting",
                    "Part", "ASMPRODUCT", "QELBody", "QELPart", "QELProduct")
QEL_TIE(QELIABase, QELDrwScript3DObject, 5);
QEL_TIE_WHEN(QELIADocument, QELDrwScript3DObject, 5, &QELDrwScript3DObject::IsDocument);
QEL_TIE(QELIBaseAccess, QELDrwScript3DObject, 5);

bool QELDrwScript3DObject::IsDocument(const QELBaseUnknown* object) {
  return dynamic_cast<const QELDocument*>(object) != nullptr;
}

HRESULT QELDrwScript3DObject::GetBase(QELIABase** object) {
  // The extended object itself is queried for QELIABase, so the caller gets either one reference,
  // or E_FAIL with a null pointer.
  return QELDrwScriptQuery(GetImpl(), IID_QELIABase, reinterpret_cast<void**>(object));
}
