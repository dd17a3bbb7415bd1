// The graphic properties every feature carries: a data extension of the top feature
// type, so one per feature, living as long as it. A new feature is drawn white, solid
// (line type 1), thickness 1.
#include "QELBaseUnknown.h"
#include "QELILineicGraphicProperties.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELILineicGraphicProperties.h"

class QELLineicGraphicProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetColor(int red, int green, int blue) {
    for (int component : {red, green, blue})
      if (component < 0 || component > 255) return E_INVALIDARG;
    _red = red;
    _green = green;
    _blue = blue;
    return S_OK;
  }
  HRESULT GetColor(int& red, int& green, int& blue) {
    red = _red;
    green = _green;
    blue = _blue;
    return S_OK;
  }
  HRESULT SetLineType(int lineType) { return Positive(lineType, _lineType); }
  HRESULT GetLineType(int& lineType) {
    lineType = _lineType;
    return S_OK;
  }
  HRESULT SetThickness(int thickness) { return Positive(thickness, _thickness); }
  HRESULT GetThickness(int& thickness) {
    thickness = _thickness;
    return S_OK;
  }

 private:
  static HRESULT Positive(int value, int& field) {
    if (value < 1) return E_INVALIDARG;
    field = value;
    return S_OK;
  }
  int _red = 255, _green = 255, _blue = 255;
  int _lineType = 1;
  int _thickness = 1;
};

QEL_DEFINE_INTERFACE(QELILineicGraphicProperties, QELBaseUnknown, nullptr, "Visualization");
QEL_IMPLEMENT_CLASS(QELLineicGraphicProperties, QELBaseUnknown, DataExtension, "Visualization", "QELSpecObject")
QEL_TIE(QELILineicGraphicProperties, QELLineicGraphicProperties, 6);
