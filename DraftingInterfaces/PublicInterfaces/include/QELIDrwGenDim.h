// The record of dimensions generated from a 3D model: the root feature they come from,
// its singular elements, and the flags kept for the root and for each element.
#pragma once

#include "QELInterface.h"

// The flag numbers of a root or singular element, 0 to 5; the record gives them their
// meaning.
enum GenAttt : int;

QEL_DEFINE_IID(QELIDrwGenDim, "10DAC0A4-BC58-11D2-910C-0060941983D1");

class QELIDrwGenDim : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwGenDim, QELBaseUnknown)
  virtual HRESULT SetRootSpec(QELBaseUnknown* rootSpec) = 0;
  // The feature comes with a reference for the caller.
  virtual HRESULT GetRootSpec(QELBaseUnknown*& rootSpec) = 0;
  virtual HRESULT SetRootAttribute(GenAttt attribute, unsigned char value) = 0;
  virtual HRESULT GetRootAttribute(GenAttt attribute, unsigned char& value) = 0;
  virtual HRESULT GetNbSingularity(int& count) = 0;
  virtual HRESULT AddSingularity(QELBaseUnknown* singularity, int& index) = 0;
  virtual HRESULT RemoveSingularity(QELBaseUnknown* singularity) = 0;
  virtual HRESULT RemoveSingularity(int index) = 0;
  virtual HRESULT GetSingularitySpec(int index, QELBaseUnknown*& singularity) = 0;
  virtual HRESULT SetSingularityAttr(int index, GenAttt attribute, unsigned char value) = 0;
  virtual HRESULT GetSingularityAttr(int index, GenAttt attribute, unsigned char& value) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwGenDim, QELBaseUnknown);
