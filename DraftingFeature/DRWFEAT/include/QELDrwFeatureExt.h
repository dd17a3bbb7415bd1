// What the drawing root, the sheet and the view have in common: they are data
// extensions of a feature that keep everything in the feature's attributes, and they
// answer the feature's QELISpecObject themselves so that the removal of a child is
// theirs; every other feature operation is the feature modeler's.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

class QELSpecObject;

class QELDrwFeatureExt : public QELBaseUnknown {
 public:
  // QELISpecObject
  QELUnicodeString GetType();
  QELUnicodeString GetName();
  void SetName(const QELUnicodeString& name);
  QELISpecObject* GetFather();
  QELIContainer* GetFeatContainer();
  QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container, int flag);
  QELISpecObject* GetStartUp();
  int IsStartUp();
  virtual HRESULT Remove(QELISpecObject* child) = 0;
  int IsUpToDate();
  void SetUpToDate(int upToDate);
  virtual void Update();
  int GetStamp();

 protected:
  // The extended feature; null only for an extension that lost its feature.
  QELSpecObject* Feature() const;
  // The feature modeler's own removal of a component.
  HRESULT RemoveComponent(QELISpecObject* child);

  int HasValue(const char* attribute);
  int GetInteger(const char* attribute);
  void SetInteger(const char* attribute, int value);
  void Unset(const char* attribute);
  double GetDouble(const char* attribute);
  void SetDouble(const char* attribute, double value);
  QELUnicodeString GetString(const char* attribute);
  // The text is kept through its narrow form, as the drawing has always stored it.
  void SetString(const char* attribute, const QELUnicodeString& value);
  int ListSize(const char* attribute);
  // Position 0 for a single feature; empty when nothing is there.
  QELISpecObject_var GetFeature(const char* attribute, int position);
  HRESULT AppendFeature(const char* attribute, QELBaseUnknown* feature);
  HRESULT SetFeature(const char* attribute, QELBaseUnknown* feature);
  HRESULT RemoveAt(const char* attribute, int position);
  // First position of that very object in a list; 0 when absent.
  int PositionOf(const char* attribute, QELBaseUnknown* object);
};
