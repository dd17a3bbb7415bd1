/*
 * Tells whether an object is one of the 2D drawing elements by asking it for each of six
 * interfaces in turn. The first interface it grants ends the search, and the reference that query
 * added is released at once.
 */
#include "QELAnnServices.h"

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QELI2DPointOnCurve.h"

bool IsIDMxxx2DElt(const QELBaseUnknown_var& object) {
  if (!object) return false;
  static const IID* const kinds[] = {&IID_IDMCircle2D, &IID_IDMCurve2D, &IID_IDMEllipse2D,
                                     &IID_IDMLine2D,   &IID_IDMPoint2D, &IID_QELI2DPointOnCurve};
  for (const IID* iid : kinds) {
    void* answer = nullptr;
    if (SUCCEEDED(object->QueryInterface(*iid, &answer)) && answer) {
      static_cast<QELBaseUnknown*>(answer)->Release();
      return true;
    }
  }
  return false;
}
