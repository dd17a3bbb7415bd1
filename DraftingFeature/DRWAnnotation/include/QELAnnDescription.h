// A dimension description: the computed, view-plane form of one dimension (its type,
// its value or two, the seven points that place the dimension line and the extension
// lines, and display codes), and its conversion into the six records from which the
// Elder annotation engine makes a dimension entity.
#pragma once

#include "QELDrwDimChfRepType.h"
#include "QELDrwDimType.h"

class ElderDimActions;
class ElderDimHead;
class ElderDimSel;
class ElderDimVal;
class ElderDimGeo;
class ElderDimVisu;

// The fields of a description with their defaults, in their declared order.
struct QELAnnDescriptionData {
  double ldc1[2] = {0, 0};  // first end of the dimension line
  double ldc2[2] = {0, 0};  // second end
  double ldcc[2] = {0, 0};  // centre of the dimension line (the vertex of an angle)
  double ldr1[2] = {0, 0};  // where the first extension line meets the measured element
  double ldr2[2] = {0, 0};
  double lrc1[2] = {0, 0};  // centre about which the first extension line turns
  double lrc2[2] = {0, 0};
  double ldcDirection[2] = {0, 0};  // dimension-line direction the user imposes
  int subForm = -1;                 // type-dependent sub-form; -1 none
  int headFlag = 1;
  int valueFormat = 2;
  int geoCode1 = 5;
  int geoCode2 = 6;
  double geoReal1 = 0;
  int extLine1Display = 1;  // 1 drawn, 2 suppressed
  int extLine2Display = 1;
  double geoReal2 = 0;
  double geoReal3 = 0;
  int geoFlag = 0;
  int geoChoice = 2;
  int directOrder = 1;  // 0 makes the conversion exchange the ends
  double value = 0;
  double secondValue = 0;
  int reversed = 0;  // 1 when the ends are exchanged for the Elder conversion
  QELDrwDimType mode = QELDrwDimTypeNone;
};

class QELAnnDescription : public QELAnnDescriptionData {
 public:
  // Runs SetMode with the type.
  explicit QELAnnDescription(QELDrwDimType type = QELDrwDimTypeNone);
  // A copy starts not reversed; an assignment copies that too.
  QELAnnDescription(const QELAnnDescription& other);
  QELAnnDescription& operator=(const QELAnnDescription& other);
  ~QELAnnDescription();

  // Value and second value (two-valued dimensions: chamfer); two doubles.
  virtual void SetValue(const double* values);
  virtual void SetValue(double newValue);
  virtual void GetValue(double* values) const;
  virtual void GetValue(double& result) const;

  // Same points within the drafting tolerance, and the same type, values, sub-form,
  // head flag, value format and geometry codes. The imposed direction and the display
  // codes take no part.
  bool operator==(const QELAnnDescription& other) const;

  QELDrwDimType GetMode() const { return mode; }
  // The representation 2 gives sub-form 2, 3 gives 1; other values change nothing.
  void SetChamferRepType(QELDrwDimChfRepType type);

  // The seven points in the order ldc1, ldc2, ldcc, ldr1, ldr2, lrc1, lrc2: two doubles
  // each, or fourteen doubles in one array (x before y).
  void SetPoints(const double* pLdc1, const double* pLdc2, const double* pLdcc, const double* pLdr1,
                 const double* pLdr2, const double* pLrc1, const double* pLrc2);
  void GetPoints(double* pLdc1, double* pLdc2, double* pLdcc, double* pLdr1, double* pLdr2,
                 double* pLrc1, double* pLrc2) const;
  void SetPoints(const double* points);
  void GetPoints(double* points) const;

  // Fills the records of an Elder dimension and checks them; a refused description
  // raises a drafting error. The actions record is only passed along. With directOrder
  // 0 the description becomes reversed.
  void GetElderDescriptions(ElderDimActions& actions, ElderDimHead& head, ElderDimSel& sel,
                            ElderDimVal& val, ElderDimGeo& geo, ElderDimVisu& visu);

  // Writes the points and the imposed direction to the "AnnEval" trace.
  void Dump() const;

 protected:
  // Back to the defaults, then the type's own settings.
  void SetMode(QELDrwDimType type);
  // True when the records describe a dimension the engine can draw; raises otherwise.
  int Check(ElderDimActions& actions, ElderDimHead& head, ElderDimSel& sel, ElderDimVal& val,
            ElderDimGeo& geo, ElderDimVisu& visu);
  int CheckDimLine(ElderDimHead& head, ElderDimSel& sel, ElderDimGeo& geo);
  int CheckExtLine(ElderDimHead& head, ElderDimGeo& geo);
};
