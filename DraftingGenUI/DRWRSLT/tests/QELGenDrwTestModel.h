// An Elder model document for the generation-request tests: solids are unit-sized
// boxes of the model's geometry factory, added shown or hidden.
#pragma once

#include "QELIContainer.h"
#include "QELVar.h"

class QELBody;
class QELDocument;
class QELGeoFactory;

class QELGenDrwTestModel {
 public:
  QELGenDrwTestModel();
  ~QELGenDrwTestModel();
  QELGenDrwTestModel(const QELGenDrwTestModel&) = delete;
  QELGenDrwTestModel& operator=(const QELGenDrwTestModel&) = delete;

  QELDocument* Document() const { return _document; }
  // The model container (late type "QEL_1000_1").
  QELIContainer_var Container() const;
  QELGeoFactory* Factory() const;
  // A new solid on a box from (x, 0, 0) to (x + 1, 2, 3); its body through body.
  QELBaseUnknown_var AddBox(double x, int shown = 1, QELBody** body = nullptr);

 private:
  QELDocument* _document;
};
