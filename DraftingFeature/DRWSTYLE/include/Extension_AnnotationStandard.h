// The drafting standard of an Elder annotation container as the Elder annotation
// engine keeps it: every operation first makes the container the engine's current
// one. Parameters read are cached by code; descriptions come and go as new objects;
// the standard is reset when the container goes.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "QELDrwSTDParameter.h"
#include "QELIElderText.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELDrwSTDDescr;
class QELIAEntity;
class QELDrwStandardRemoval;

// Data extension of "ElderAnndCont".
class Extension_AnnotationStandard : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  Extension_AnnotationStandard() = default;
  Extension_AnnotationStandard(const Extension_AnnotationStandard&) = delete;
  Extension_AnnotationStandard& operator=(const Extension_AnnotationStandard&) = delete;
  ~Extension_AnnotationStandard() override;

  // QELIAnnotationStandard, in its order.
  void SetParentStandard(const QELUnicodeString& standard);
  int CreateStandard();
  void LoadStandard();
  int ResetStandard();
  void GetParameter(QELDrwSTDParameter record, void* buffer, int& status, int reread);
  int SetParameter(QELDrwSTDParameter record, const void* value, int zero);
  void InitMappingTable();
  int CreateNewGraphismDescription(const QELUnicodeString& fontName);
  void CollectGarbage();
  void MapGraphism(QELIAEntity* source, const QELIElderText_var& target);
  int CopyDescription(QELIAEntity* source, int first, int second);
  int GetDescriptionCount(const char* kind);
  int CheckDescription(const char* kind, const QELUnicodeString& name, int& flag);
  int GetDescriptionName(const char* kind, int index, QELUnicodeString& name);
  int AddDescription(QELDrwSTDDescr* description);
  QELDrwSTDDescr* GetDescriptionByIndex(const char* kind, int index);
  QELDrwSTDDescr* GetDescription(const char* kind, const QELUnicodeString& name);
  HRESULT GetProjectElement(QELIAEntity* source, const double** first, const double** second,
                            int& firstCount, int& secondCount);
  int CompareProjectElement(const double* first, int firstCount, const double* second,
                            int secondCount);
  HRESULT CopyProjectElement(int firstCount, const double* first, int secondCount,
                             const double* second);

  // The graphism description of a drawing font, through the container's mapping table
  // (which makes one for a font it does not know); 0 without a table.
  int GetGraphism(const QELUnicodeString& fontName);

 private:
  // Makes the container the engine's current one; its identifier, 0 when it has none.
  int MakeCurrent();

  // By code: the parameter's bytes, then its status byte.
  std::unordered_map<std::string, std::vector<unsigned char>> _cache;
  QELISpecObject_var _mappingTable;
  int _removalRegistered = 0;
  QELDrwStandardRemoval* _removal = nullptr;  // with a reference
};
