#include "QELWskScaleFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "QELDrwServices.h"
#include "QELDrwViewStates.h"
#include "QELTrace.h"
#include "TIE_QELIParmFormat.h"

// Its own class name as late type: with none ("QELNull") the dictionary could not find
// the tie that answers QELIParmFormat for it. Being an implementation, it has no
// creation function: formats are made by their users and given to parameters.
QEL_IMPLEMENT_CLASS(QELWskScaleFormat, QELEventSubscriber, Implementation, "DraftingFeature")

QEL_TIE(QELIParmFormat, QELWskScaleFormat, 5);

namespace {

QELTrace& ScaleTrace() {
  static QELTrace* trace = new QELTrace("WskScaleTrace", "[WSK_SCALE]", "STDERR", 1024);
  return *trace;
}

}  // namespace

QELWskScaleFormat::QELWskScaleFormat() = default;
QELWskScaleFormat::QELWskScaleFormat(const QELBaseUnknown_var& drawingObject) : _drawingObject(drawingObject) {}
QELWskScaleFormat::QELWskScaleFormat(const QELWskScaleFormat& other)
    : QELEventSubscriber(), _drawingObject(other._drawingObject) {}
QELWskScaleFormat& QELWskScaleFormat::operator=(const QELWskScaleFormat& other) {
  _drawingObject = other._drawingObject;
  return *this;
}
QELWskScaleFormat::~QELWskScaleFormat() = default;

QELUnicodeString QELDrwScaleText(double scale, const QELUnicodeString& standard) {
  double numerator = 1.0, denominator = 1.0;
  ViewScaleConvertor(&scale, &numerator, &denominator);
  char ratio[128];
  std::snprintf(ratio, sizeof ratio, "%g:%g", numerator, denominator);
  std::string text = "  ";
  if (standard == QELUnicodeString("JIS"))
    text += std::string("(") + ratio + ")";
  else
    text += ratio;
  return QELUnicodeString(text.c_str());
}

QELUnicodeString QELWskScaleFormat::Show(const QELIWskParm_var& parameter) {
  ScaleTrace().TraPrint("QELWskScaleFormat::Show() starting --->");
  double scale = 1.0;
  if (parameter) {
    // Asked while the parameter shows itself through this format, the parameter
    // answers its own text: the value.
    QELUnicodeString shown = parameter->Show();
    if (std::sscanf(shown.ConvertToChar(), "%le", &scale) != 1 || !std::isfinite(scale)) scale = 1.0;
  }
  // A parameter that cannot reach its drawing takes the standard of the drawing this
  // format was made for.
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(parameter);
  QELUnicodeString standard = services ? DRW_GET_STANDARD(parameter) : DRW_GET_STANDARD(_drawingObject);
  QELUnicodeString text = QELDrwScaleText(scale, standard);
  ScaleTrace().TraPrint("### Returned string will be :%s", text.ConvertToChar());
  ScaleTrace().TraPrint("QELWskScaleFormat::Show() <--- ended");
  return text;
}
