// The scripting face of a welding symbol: its place and angle, its symbols on each
// side of the reference line, and ranges over its texts.
#pragma once

#include "QELIABase.h"
#include "QELIADrawingTextRange.h"

QEL_DEFINE_IID(QELIADrawingWelding, "DCA13E58-293D-11D3-AD44-006094EB80B5");

class QELIADrawingWelding : public QELIABase {
  QEL_DECLARE_INTERFACE(QELIADrawingWelding, QELIABase)
  virtual HRESULT get_X(double* x) = 0;
  virtual HRESULT put_X(double x) = 0;
  virtual HRESULT get_Y(double* y) = 0;
  virtual HRESULT put_Y(double y) = 0;
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;
  virtual HRESULT GetSymbol(int* symbol, int side) = 0;
  virtual HRESULT SetSymbol(int symbol, int side) = 0;
  virtual HRESULT GetComplementarySymbol(int* symbol, int side) = 0;
  virtual HRESULT SetComplementarySymbol(int symbol, int side) = 0;
  // *range carries the caller's reference.
  virtual HRESULT GetTextRange(int index, QELIADrawingTextRange** range) = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingWelding, QELIABase);
