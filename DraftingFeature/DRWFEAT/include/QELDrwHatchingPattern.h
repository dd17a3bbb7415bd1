// The hatching pattern of a drawing (feature type "HatchingPattern"): its first family
// of lines in the feature's own attributes, further families as hatching features of
// its "Hatching" list. Converts between the feature and a QELHatchingPattern value.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELHatchingPattern;
class QELIContainer_var;
class QELIDrwHatchingPattern_var;
class QELISpecObject_var;
class QELPatternVisu;

class QELDrwHatchingPattern : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwHatchingPattern() = default;
  QELDrwHatchingPattern(const QELDrwHatchingPattern&) = delete;
  QELDrwHatchingPattern& operator=(const QELDrwHatchingPattern&) = delete;

  // QELIDrwPattern
  HRESULT SetComment(const QELUnicodeString& comment);
  // Family 0 into the feature, each further family into a new hatching of the
  // feature's container appended to "Hatching" (none without a drawing factory there).
  // E_INVALIDARG, nothing written, for a value that is no hatching.
  HRESULT SetPatternVisu(const QELPatternVisu* visu);
  QELUnicodeString GetComment();
  // One family for the feature, then one for each hatching of its list.
  QELPatternVisu* GetPatternVisu();

  // QELIDrwHatchingPattern
  HRESULT SetOffset(double offset);
  HRESULT SetAngle(double angle);
  HRESULT SetPitch(double pitch);
  HRESULT SetTexture(int texture);
  HRESULT SetThickness(int thickness);
  HRESULT SetColor(int color);
  HRESULT AddHatching(const QELIDrwHatchingPattern_var& hatching);
  double GetOffset();
  double GetAngle();
  double GetPitch();
  int GetTexture();
  int GetThickness();
  int GetColor();
  // As SetPatternVisu, the further families made in the container given.
  HRESULT SetPatternVisuInContainer(const QELPatternVisu* visu, const QELIContainer_var& container,
                                    const QELISpecObject_var& unused);

 private:
  HRESULT WriteFamilies(const QELPatternVisu* visu, QELBaseUnknown* container);
};
