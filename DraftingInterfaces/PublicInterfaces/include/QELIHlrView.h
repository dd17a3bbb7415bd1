// The generative view feature of a view: it holds the result of hidden-line removal
// and finds the generated items that come from given 3D elements.
#pragma once

#include "QELInterface.h"

class QELFace_var;
class QELIProduct_var;
class QELListValQELIDrawItem_var;

QEL_DEFINE_IID(QELIHlrView, "7F883C94-B6C4-0000-0280-030BF0000000");

class QELIHlrView : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIHlrView, QELBaseUnknown)
  // Operations named by the generative view feature's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  // Builds the table of items by provenance that the searches below read.
  virtual void InitSearch(int force) = 0;
  virtual QELListValQELIDrawItem_var SearchListDrawItemFromFBRep(QELBaseUnknown_var element, QELBaseUnknown_var unused, QELBaseUnknown_var context) = 0;
  // product empty: items of every product.
  virtual QELListValQELIDrawItem_var SearchListDrawItemFromFace(QELFace_var face, QELIProduct_var product) = 0;
  virtual HRESULT Slot10() = 0;
  virtual HRESULT Slot11() = 0;
  virtual HRESULT Slot12() = 0;
  virtual HRESULT Slot13() = 0;
  virtual HRESULT Slot14() = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
};

QEL_DECLARE_HANDLE(QELIHlrView, QELBaseUnknown);
