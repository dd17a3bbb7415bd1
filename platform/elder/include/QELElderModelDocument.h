// The Elder model document: a document of type "model" whose compound container holds
// the model container (late type "QEL_1000_1", where the Elder solids live), and a
// "VexoGeom" geometry container whose factory holds the solids' bodies. The model
// container answers QELILinkableObject (its document) and QELIFactoryOfContainers.
// Elder solids (late type "QELElderSolid") are made in the session only; closing the
// document removes them with everything else it holds.
#pragma once

#include <vector>

#include "QELVar.h"

class QELBody;
class QELContainer;
class QELDocument;
class QELGeoFactory;
class QELIAModel;

class QELElderModelDocument {
 public:
  static constexpr const char* DocumentType = "model";
  static constexpr const char* ContainerType = "QEL_1000_1";
  static constexpr const char* SolidType = "QELElderSolid";

  // A new Elder model document read from path (the model's "gimpath"); one reference
  // for the caller.
  static QELDocument* Create(const char* path);
  // The model container, no reference added; null for another document or a closed one.
  static QELContainer* GetModelContainer(QELDocument* model);
  // The model's geometry factory, no reference added; null for another document or a
  // closed one.
  static QELGeoFactory* GetGeometryFactory(QELDocument* model);
  // The Elder model of a model document or of its model container, no reference added;
  // null for anything else.
  static QELIAModel* GetModel(QELBaseUnknown* modelContainerOrDocument);

  // A new Elder solid in the model container: it answers IID_QELBody with body (which
  // must be of the model's geometry factory) and has one Fr domain per volume domain of
  // body, each a body of the model's factory. Empty for another document, a closed one,
  // a null body or a body of another factory.
  static QELBaseUnknown_var AddSolid(QELDocument* model, QELBody* body, int shown = 1,
                                     int onVisibleLayer = 1);
  // 1 when the solid is shown and on a visible layer; 0 otherwise or for no solid.
  static int IsShown(const QELBaseUnknown_var& solid);
  // Shows (non-zero) or hides the solid; E_INVALIDARG for no solid.
  static HRESULT SetShown(const QELBaseUnknown_var& solid, int shown);
  // The solid's domains of dimension 3, in the order of its body's domains.
  static void GetFrDomains(const QELBaseUnknown_var& solid,
                           std::vector<QELBaseUnknown_var>& domains);
  // The Elder solids of the container, in the order they were added (appended to solids).
  static void GetSolids(QELBaseUnknown* modelContainer, std::vector<QELBaseUnknown_var>& solids);
};
