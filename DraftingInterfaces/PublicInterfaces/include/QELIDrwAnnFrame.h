// The frame drawn around an annotation or one of its sub-texts.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAnnFrame, "7F883927-EB17-0000-0280-030BF0000000");

class QELIDrwAnnFrame : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAnnFrame, QELBaseUnknown)
  // The frame's code as stored ("DescriptNo"): 0 no frame, 1 to 11 a frame shape; a
  // simple text keeps its Elder frame code there.
  virtual int GetDescriptNo() = 0;
  virtual void SetDescriptNo(int descriptNo) = 0;
  // The code when it is a frame shape (0 to 11); any other stored value leaves frameType
  // as it was.
  virtual HRESULT GetFrameType(int& frameType) = 0;
  virtual HRESULT SetFrameType(int frameType) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAnnFrame, QELBaseUnknown);
