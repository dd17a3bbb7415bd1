// Finds the other containers of a drawing document from its drawing container (or
// its mirror container), by their type names, and hands them out by identifier.
#pragma once

#include <vector>

#include "QELIContainer.h"
#include "QELMetaClass.h"

class QELIAEntity;

// The project element of an Elder model: the two real blocks that identify it.
struct QELDrwProjectElement {
  std::vector<double> first;
  std::vector<double> second;
};

// Data extension of "QELDrwCont" and "QELDrwMirrorCont".
class QELDrwAccessContainer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwAccessContainer
  HRESULT GetDrwContainer(const IID& iid, void** out);
  HRESULT GetGeometryContainer(const IID& iid, void** out);
  HRESULT GetElderAnnotationContainer(const IID& iid, void** out);
  HRESULT Get3DGeometryContainer(const IID& iid, void** out);
  HRESULT GetDefaultContainer(const IID& iid, void** out);
  HRESULT GetAuxiliaryContainer(const IID& iid, void** out);
  HRESULT GetImportAnnotationContainer(QELIAEntity* entity, QELBaseUnknown** out);

  // The Elder annotation container holding that project element under
  // "ElderImportAnndCont", both made on first need; *out receives it as a container,
  // with a reference. GetImportAnnotationContainer ends here once the entity's project
  // element is read.
  HRESULT GetImportAnnotationContainer(const QELDrwProjectElement& element, QELBaseUnknown** out);

 private:
  void Lookup();
  static HRESULT Answer(const QELIContainer_var& container, const IID& iid, void** out);

  QELIContainer_var _drawing;
  QELIContainer_var _geometry;
  QELIContainer_var _geometry3D;
  QELIContainer_var _elder;
  QELIContainer_var _defaults;
  QELIContainer_var _import;
};
