// The frame feature ("DrwAnnFrame") drawn around an annotation or a sub-text: its one
// attribute, the frame code "DescriptNo".
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// Data extension of "DrwAnnFrame"; keeps nothing of its own.
class QELDrwAnnFrame : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwAnnFrame() = default;
  QELDrwAnnFrame(const QELDrwAnnFrame&) = delete;
  QELDrwAnnFrame& operator=(const QELDrwAnnFrame&) = delete;

  // QELIDrwAnnFrame
  int GetDescriptNo();
  void SetDescriptNo(int descriptNo);
  // Copies out only a frame shape (0 to 11); a simple text's other codes leave frameType
  // as it was.
  HRESULT GetFrameType(int& frameType);
  HRESULT SetFrameType(int frameType);
};
