// The drafting standard of an Elder annotation container as the Elder annotation
// engine sees it. The container's Elder data (its standard and project element) is
// the engine's, kept per container and saved with the document; the mapping-table
// feature is kept here; what needs more of the engine answers E_NOTIMPL.
#pragma once

#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// Data extension of "ElderAnndCont".
class Extension_AnnotationStandard : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIAnnotationStandard, in its order. The slots still unnamed in the interface
  // are, in this order: CreateStandard, LoadStandard,
  // ResetStandard, GetParameter, SetParameter (then InitMappingTable,
  // CreateNewGraphismDescription), CollectGarbage (then MapGraphism), CopyDescription,
  // GetDescriptionCount, CheckDescription, GetDescriptionName, AddDescription,
  // GetDescriptionByIndex, GetDescription, GetProjectElement.
  // Before the container has an Elder standard (CreateStandard or LoadStandard made
  // it, or its document was read with one), nothing happens. "ANSI" is known to the
  // engine as "ASME".
  void SetParentStandard(const QELUnicodeString& standard);
  HRESULT Slot01();
  HRESULT Slot02();
  HRESULT Slot03();
  HRESULT Slot04() { return E_NOTIMPL; }
  HRESULT Slot05() { return E_NOTIMPL; }
  void InitMappingTable();
  int CreateNewGraphismDescription(const QELUnicodeString&) { return 0; }
  HRESULT Slot08() { return E_NOTIMPL; }
  HRESULT MapGraphism() { return E_NOTIMPL; }
  HRESULT Slot10() { return E_NOTIMPL; }
  HRESULT Slot11() { return E_NOTIMPL; }
  HRESULT Slot12() { return E_NOTIMPL; }
  HRESULT Slot13() { return E_NOTIMPL; }
  HRESULT Slot14() { return E_NOTIMPL; }
  HRESULT Slot15() { return E_NOTIMPL; }
  HRESULT Slot16() { return E_NOTIMPL; }
  HRESULT Slot17() { return E_NOTIMPL; }  // reading an entity's project element needs the engine
  int CompareProjectElement(const double* first, int firstCount, const double* second, int secondCount);
  HRESULT CopyProjectElement(int firstCount, const double* first, int secondCount, const double* second);

 private:
  bool _mappingFilled = false;
  int _resets = 0;
  QELISpecObject_var _mappingTable;
};
