// A generation transformation: the light-weight feature that stores one 3D
// transformation used by a generation (the position of a product instance), listed
// in the view feature's "TransfoList" and pointed to by the generated items.
#pragma once

#include <memory>

#include "QELEarlySpecAttr.h"

class QELMathTransformation;

class QELEarlyTransfo : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // In a container: declares "DrwTransfoData" holding a new transformation block.
  explicit QELEarlyTransfo(QELEarlyFeatContainer* container);
  // For the reader, which gives the feature its attributes.
  QELEarlyTransfo();
  QELEarlyTransfo(const QELEarlyTransfo& source, int copyMode = 1);
  ~QELEarlyTransfo() override;

  QELEarlySpecAttr* Copy(int copyMode) override;
  int IsVolatil() override { return 0; }
  int GetSizeInBytes() override;
  QELEarlySpecDescription* GetDescription() override;

  // Keeps a copy of the transformation and stores its matrix and translation.
  void SetTransformation(const QELMathTransformation& transformation);
  // The feature's transformation, rebuilt from the stored values on first request
  // (all zeros when none was ever stored); the feature owns it.
  QELMathTransformation* GetTransformation();

 private:
  std::unique_ptr<QELMathTransformation> _transformation;
};
