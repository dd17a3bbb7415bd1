// The generation instance of an Elder model: its Fr records are the shown Fr domains
// of the model's solids, copied into a temporary "QELSOLCR" container when one is set
// (section views cut the copies, not the model).
#pragma once

#include "QELDocumentInstance.h"

class QELModelInstance : public QELDocumentInstance {
 public:
  // A null position becomes the identity.
  QELModelInstance(const QELIContainer_var& modelContainer, const QELIProduct_var& product,
                   const QELMathTransformation* transformation);
  // Removes the copies made for the generation, last first, then the temporary
  // container, and refreshes the model's duplication table.
  ~QELModelInstance() override;

  void Scan() override;
  QELMathBox GetBox() override;
  // Finds the model's "QELSOLCR" container or makes one; false when none can be had.
  bool PrepareForBoolean();
  // Copies every record's source object into the boolean container again; a shown
  // copy becomes the record's projected object.
  void ReComputeScan();
  QELIContainer_var GetModelContainer() const { return _modelContainer; }

 private:
  void RemoveCreatedObjects();
  void RemoveBooleanContainer();

  QELIContainer_var _modelContainer;
};
