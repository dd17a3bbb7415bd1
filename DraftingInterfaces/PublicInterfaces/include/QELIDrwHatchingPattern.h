// A hatching pattern: the first family of lines held by the feature itself, further
// families as hatching patterns linked from it.
#pragma once

#include "QELIContainer.h"
#include "QELIDrwPattern.h"
#include "QELISpecObject.h"

class QELIDrwHatchingPattern_var;

QEL_DEFINE_IID(QELIDrwHatchingPattern, "80933545-E0F9-0000-0280-030BF0000000");

class QELIDrwHatchingPattern : public QELIDrwPattern {
  QEL_DECLARE_INTERFACE(QELIDrwHatchingPattern, QELIDrwPattern)
  virtual HRESULT SetOffset(double offset) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT SetPitch(double pitch) = 0;
  virtual HRESULT SetTexture(int texture) = 0;
  virtual HRESULT SetThickness(int thickness) = 0;
  virtual HRESULT SetColor(int color) = 0;
  // Appends a further family.
  virtual HRESULT AddHatching(const QELIDrwHatchingPattern_var& hatching) = 0;
  virtual double GetOffset() = 0;
  virtual double GetAngle() = 0;
  virtual double GetPitch() = 0;
  virtual int GetTexture() = 0;
  virtual int GetThickness() = 0;
  virtual int GetColor() = 0;
  // Further families are created in container; unused is not read.
  virtual HRESULT SetPatternVisuInContainer(const QELPatternVisu* visu,
                                            const QELIContainer_var& container,
                                            const QELISpecObject_var& unused) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwHatchingPattern, QELIDrwPattern);
