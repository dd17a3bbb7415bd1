// An entity of an Elder model (late type "QELIAEntity"), known by its identifier in
// the model (its jele). Each kind of entity is a class whose late type is its Elder
// kind ("QEL_30_1" for a view); IsAKindOf answers for those late types too. Entities
// answer QELImplementationQELIA.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELIAModel;

class QELIAEntity : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Holds a reference on the model; the identifier is the model's next one.
  // One reference for the caller.
  explicit QELIAEntity(QELIAModel* model);
  QELIAEntity(const QELIAEntity&) = delete;
  QELIAEntity& operator=(const QELIAEntity&) = delete;
  ~QELIAEntity() override;

  // True for the classes and for the late types of the class chain.
  int IsAKindOf(const char* name) const override;

  // QELImplementationQELIA
  QELIAModel* GetModel() { return _model; }
  // The entity's identifier in its model; 0 without a model.
  int GetJele() const { return _jele; }

 private:
  QELIAModel* _model;  // with a reference
  int _jele;
};
