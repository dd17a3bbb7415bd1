// What the generated item's operations share: the positions of its block, the guard
// that turns a platform error into a trace, and the small questions it asks of the
// geometric objects it records (their tag, their naming, a link to them).
#pragma once

#include "QELBaseUnknown.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELListPtr.h"

class QELDocument;
class QELFace;
class QELGeoFactory;
class QELIProduct_var;

namespace QELEarlyGenItemSupport {

// Integers.
constexpr int FlagsPosition = 1;
constexpr int CurveTagPosition = 5;
constexpr int BodyTagPosition = 6;
constexpr int FaceCountPosition = 7;
constexpr int FirstFaceTagPosition = 8;
// Features.
constexpr int SectionDataPosition = 1;
constexpr int TransfoPosition = 2;
constexpr int ProductEntryPosition = 3;
// External links.
constexpr int ProductLinkPosition = 1;
constexpr int BodyLinkPosition = 3;
constexpr int FirstFaceLinkPosition = 4;

// Runs work; a platform error is let go and traced as the operation's failure, and
// the operation answers E_FAIL. Errors of other kinds pass on to the caller.
template <class Work>
HRESULT Guarded(const char* operation, Work work) {
  try {
    work();
    return S_OK;
  } catch (QELException& e) {
    e.Flush();
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELEarlyGenItem::%s -----> catch erreur. aucun traitement", operation);
    return E_FAIL;
  }
}

// The object's persistent tag in its geometry container; 0 for none.
ULONG TagOf(QELBaseUnknown* object);
// Passes state to the object's naming operation, when it has one.
void SetNamingState(QELBaseUnknown* object, int state);
// What an external link of the block keeps for the object: the object itself (not
// the interface given), which the document saves as a link to the object's document.
QELBaseUnknown* LinkTo(QELBaseUnknown* object);
int IsOfKind(QELBaseUnknown* object, const char* kind);
// 2 when the first face given is of the modeler's own kind, 1 for any other face, 0
// for no face.
int TopologyKindOf(const QELListPtr<QELFace>& faces, const char* ownKind);

// The drawing's geometry factory, reached from a container of the drawing; one
// reference for the caller, null when the drawing has none.
QELGeoFactory* DrawingGeometryFactory(QELBaseUnknown* container);
// The geometry factory of a part's result container; one reference, or null.
QELGeoFactory* PartGeometryFactory(QELDocument* document);
// 1 for a document of that type ("model", "QELPart", "QELProduct").
int IsOfType(QELDocument* document, const char* type);
// The document of the product's shape representation; null when none.
QELDocument* ProductDocument(const QELIProduct_var& product);

}  // namespace QELEarlyGenItemSupport
