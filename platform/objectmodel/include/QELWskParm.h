// A knowledge parameter: its name, magnitude and value. Dimensioned values are kept
// in storage units; texts are read and shown in the magnitude's current unit.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELIWskInst.h"
#include "QELIWskMagnitude.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELWskMagnitude.h"

class QELWskParm : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Told of value changes and of the parameter's end. Not a reference: a listener
  // removes itself before it dies.
  class Listener {
   public:
    virtual void OnParmChanged(QELWskParm* parameter) = 0;
    virtual void OnParmDeleted(QELWskParm* parameter) = 0;

   protected:
    ~Listener() = default;
  };

  // A parameter of the magnitude, valued 0, false or the empty string.
  QELWskParm(QELWskMagnitude* magnitude, const QELUnicodeString& name);
  ~QELWskParm() override;
  QELWskParm(const QELWskParm&) = delete;
  QELWskParm& operator=(const QELWskParm&) = delete;

  // The notification class a parameter dispatches to its callbacks (QELCallbackManager,
  // the parameter as publisher) each time its value changes: "QELModify", kind 1.
  static const char* ChangeEventName() { return "QELModify"; }

  // The parameter behind any interface or handle of it; null for anything else.
  static QELWskParm* Find(QELBaseUnknown* object);
  // Appends the live parameters made for that owner (compared by identity), in the
  // order they were made.
  static void ListOwnedBy(QELBaseUnknown* owner, QELListValQELBaseUnknown_var& parameters);

  // QELIWskParm, QELIWskInst
  QELUnicodeString Name() { return _name; }
  void Rename(const QELUnicodeString& name) { _name = name; }
  QELUnicodeString RelativeName(QELBaseUnknown* publisher);
  QELUnicodeString Type();
  QELIWskMagnitude_var Magnitude();
  HRESULT Valuate(double value);
  HRESULT Valuate(const QELUnicodeString& text);
  int AsInteger();
  QELUnicodeString Show();
  double AsReal();
  int AsBoolean();
  int IsUserAccessible() { return _userAccessible; }
  void SetUserAccessible(int accessible) { _userAccessible = accessible != 0; }
  QELUnicodeString LastError() { return _error; }
  QELIWskInst_var Value();

  // QELIParmAsStored
  HRESULT SetValueAsStored(double value) { return Valuate(value); }
  double ValueAsStored() { return AsReal(); }

  QELWskMagnitude* GetMagnitude() const { return _magnitude; }
  QELWskMagnitude::Kind GetKind() const { return _magnitude->GetKind(); }
  // The text of a string parameter.
  QELUnicodeString GetText() const { return _text; }
  // The container or feature the parameter was made for (identity only; not held).
  void SetOwner(QELBaseUnknown* owner);
  const QELBaseUnknown* GetOwner() const { return _owner; }
  // A new parameter of the same magnitude, name, value, access and owner, with no
  // listener; the caller owns the one reference.
  QELWskParm* Duplicate() const;
  void AddListener(Listener* listener);
  void RemoveListener(Listener* listener);

 private:
  HRESULT Fail(const QELUnicodeString& reason);
  void SetReal(double stored);
  void SetText(const QELUnicodeString& text);
  void Changed();

  QELWskMagnitude* _magnitude;  // the dictionary's, which outlives every parameter
  QELUnicodeString _name;
  double _real = 0.0;
  QELUnicodeString _text;
  bool _userAccessible = true;
  QELUnicodeString _error;
  const QELBaseUnknown* _owner = nullptr;
  std::vector<Listener*> _listeners;
};
