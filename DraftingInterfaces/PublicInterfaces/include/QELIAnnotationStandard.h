// The drafting standard as the Elder annotation engine sees it: its parameters, the
// graphism mapping table and descriptions, and the project element of the container.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIAnnotationStandard, "7F883837-61B1-0000-0280-030BF0000000");

class QELIAnnotationStandard : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIAnnotationStandard, QELBaseUnknown)
  // Operations named by the Elder container's implementation; until then they keep their slots.
  // The standard's name, 16 characters padded with spaces: it becomes the Elder
  // annotation engine's current standard once the engine is ready for the container.
  virtual void SetParentStandard(const QELUnicodeString& standard) = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual void InitMappingTable() = 0;
  // Answers the number of the new graphism description made for the drawing font.
  virtual int CreateNewGraphismDescription(const QELUnicodeString& fontName) = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT MapGraphism() = 0;  // signature set by its implementation
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
  virtual HRESULT Slot17() = 0;
  // 1 when the container's project element holds exactly these reals, else 0.
  virtual int CompareProjectElement(const double* first, int firstCount, const double* second,
                                    int secondCount) = 0;
  virtual HRESULT CopyProjectElement(int firstCount, const double* first, int secondCount,
                                     const double* second) = 0;
};

QEL_DECLARE_HANDLE(QELIAnnotationStandard, QELBaseUnknown);
