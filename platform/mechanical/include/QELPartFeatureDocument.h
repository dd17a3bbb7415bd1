// The part feature document: a document of type "QELPart" whose part features live in
// its feature container of type "QELPrtCont", and whose geometry lives in its result
// container "VexoGeom" (a geometry factory, saved with the document, tags included).
// The container has the catalogs "PRTSKETCH.feat" (client "PRTSketch": start-up
// "Sketch", sketches answering QELISketch) and "MechMod.feat" (start-ups "Part",
// "Material" and "PositionedMaterial" among others) loaded. A new document holds one
// part feature ("Part", answering QELIPrtPart and QELIMaterialSupport); the container
// answers QELIPrtContainer, and the document's GetRootContainer("QELIPrtContainer")
// and GetSpecContainer answer that container. Making such a document
// registers the clipboard format "QELPrtCont". The STEP-backed geometry read on its
// own for the hidden-line code is QELPartDocument.
#pragma once

#include <string>

#include "QELISpecObject.h"

class QELContainer;
class QELDocument;
class QELGeoFactory;
class QELPartDocument;

class QELPartFeatureDocument {
 public:
  static constexpr const char* DocumentType = "QELPart";
  static constexpr const char* ContainerType = "QELPrtCont";
  static constexpr const char* SketchCatalog = "PRTSKETCH.feat";
  static constexpr const char* SketchClient = "PRTSketch";
  static constexpr const char* SketchStartUp = "Sketch";
  static constexpr const char* PartStartUp = "Part";
  static constexpr const char* MaterialStartUp = "Material";
  static constexpr const char* PositionedMaterialStartUp = "PositionedMaterial";

  // A new part document (QELDocument::Create("QELPart") does the same); one reference
  // for the caller.
  static QELDocument* Create();
  // The document's "QELPrtCont" container, no reference added; null for another
  // document or a closed one.
  static QELContainer* GetPartContainer(QELDocument* document);
  // The document's geometry factory (its "VexoGeom" container's), no reference added;
  // null for another document or a closed one.
  static QELGeoFactory* GetGeometryFactory(QELDocument* part);
  // The document's part feature; empty when it has none.
  static QELISpecObject_var GetPart(QELDocument* part);
  // Reads the solids of a STEP file into the document's geometry factory (one body per
  // solid, a skin body for faces outside solids) and lists them on the part feature.
  // E_FAIL with a message in error for a missing, unreadable or empty file, or a
  // document that is no part; nothing is added then.
  static HRESULT ImportSTEP(QELDocument* part, const char* path, std::string& error);
  // Copies the bodies of a part read on its own (QELPartDocument::ReadSTEP, flattened:
  // GetBodies) into the document's geometry factory and lists them on the part feature,
  // so that views can link the part and the document can be saved with its geometry.
  // E_FAIL with a message in error for a document that is no part or a part without
  // bodies; nothing is added then.
  static HRESULT ImportPart(QELDocument* part, const QELPartDocument* read, std::string& error);
  // A new material feature ("Material") named name in the part document's container;
  // empty for a document that is no part.
  static QELISpecObject_var CreateMaterial(QELDocument* part, const char* name);
};
