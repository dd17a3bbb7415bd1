// The drafting standard as the Elder annotation engine sees it: its parameters, its
// tolerance, numerical-display and graphism descriptions, the graphism mapping table
// and the project element of the container.
#pragma once

#include "QELIElderText.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELIAEntity;
class QELDrwSTDDescr;
struct QELDrwSTDParameter;

QEL_DEFINE_IID(QELIAnnotationStandard, "7F883837-61B1-0000-0280-030BF0000000");

class QELIAnnotationStandard : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIAnnotationStandard, QELBaseUnknown)
  // The standard's name, its first 16 characters padded with spaces ("ANSI" is known
  // to the engine as "ASME"); nothing while the container has no Elder standard.
  virtual void SetParentStandard(const QELUnicodeString& standard) = 0;
  // The engine's result, 0 when the standard was made.
  virtual int CreateStandard() = 0;
  // Resets and reloads the standard, and finds the mapping-table feature.
  virtual void LoadStandard() = 0;
  virtual int ResetStandard() = 0;
  // Reads the parameter into buffer (the record's size in bytes); status becomes 1
  // (general) or 2 (modifiable). reread 1 asks the engine again, past the cache.
  virtual void GetParameter(QELDrwSTDParameter record, void* buffer, int& status, int reread) = 0;
  // 0 written; 1 unchanged, refused (a general parameter) or failed.
  virtual int SetParameter(QELDrwSTDParameter record, const void* value, int zero) = 0;
  virtual void InitMappingTable() = 0;
  // The number of the new graphism description made for the drawing font.
  virtual int CreateNewGraphismDescription(const QELUnicodeString& fontName) = 0;
  virtual void CollectGarbage() = 0;
  // Renumbers the runs of a text copied from the source's model to this standard's
  // graphism descriptions.
  virtual void MapGraphism(QELIAEntity* source, const QELIElderText_var& target) = 0;
  // The engine's result word: the number of the copied description.
  virtual int CopyDescription(QELIAEntity* source, int first, int second) = 0;
  // Kinds "TOLERANCE" and "NUMERICAL_DISPLAY"; another kind counts 0, answers 0 or none.
  virtual int GetDescriptionCount(const char* kind) = 0;
  // flag: the 1-based index of the name among the descriptions, 0 when none.
  virtual int CheckDescription(const char* kind, const QELUnicodeString& name, int& flag) = 0;
  virtual int GetDescriptionName(const char* kind, int index, QELUnicodeString& name) = 0;
  // 1 created, 0 refused; the caller keeps the description.
  virtual int AddDescription(QELDrwSTDDescr* description) = 0;
  // A new description the caller deletes, or null.
  virtual QELDrwSTDDescr* GetDescriptionByIndex(const char* kind, int index) = 0;
  virtual QELDrwSTDDescr* GetDescription(const char* kind, const QELUnicodeString& name) = 0;
  // The project element of the source entity's model: its data 281 and 282, kept by the
  // engine until another element is opened. E_FAIL when the model has none.
  virtual HRESULT GetProjectElement(QELIAEntity* source, const double** first,
                                    const double** second, int& firstCount, int& secondCount) = 0;
  // 1 when the container's project element holds exactly these reals, else 0.
  virtual int CompareProjectElement(const double* first, int firstCount, const double* second,
                                    int secondCount) = 0;
  virtual HRESULT CopyProjectElement(int firstCount, const double* first, int secondCount,
                                     const double* second) = 0;
};

QEL_DECLARE_HANDLE(QELIAnnotationStandard, QELBaseUnknown);
