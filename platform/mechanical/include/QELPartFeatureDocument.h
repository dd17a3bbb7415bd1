// The part document of the feature modeler: a document of type "QELPart" whose part
// features (sketches ...) live in its feature container of type "QELPrtCont". The
// container has the catalog "PRTSKETCH.feat" (client "PRTSketch") loaded, whose
// start-up "Sketch" makes sketches (they answer QELISketch). Making such a document
// registers the clipboard format "QELPrtCont". The STEP-backed geometry of a part is
// QELPartDocument.
#pragma once

class QELContainer;
class QELDocument;

class QELPartFeatureDocument {
 public:
  static constexpr const char* DocumentType = "QELPart";
  static constexpr const char* ContainerType = "QELPrtCont";
  static constexpr const char* SketchCatalog = "PRTSKETCH.feat";
  static constexpr const char* SketchClient = "PRTSketch";
  static constexpr const char* SketchStartUp = "Sketch";

  // A new part document (QELDocument::Create("QELPart") does the same); one reference
  // for the caller.
  static QELDocument* Create();
  // The document's "QELPrtCont" container, no reference added; null for another
  // document or a closed one.
  static QELContainer* GetPartContainer(QELDocument* document);
};
