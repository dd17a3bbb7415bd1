// A knowledge parameter: its name, magnitude and value. Dimensioned values are kept
// in storage units; texts are read and shown in the magnitude's current unit.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELIParmFormat.h"
#include "QELIWskInst.h"
#include "QELIWskMagnitude.h"
#include "QELMetaClass.h"
#include "QELSpecObject.h"
#include "QELUnicodeString.h"
#include "QELWskMagnitude.h"

class QELContainer;
class QELDocument;
class QELIContainer;
class QELISpecObject;
class QELSpecObject;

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
  // Through the display format when there is one, else OwnText.
  QELUnicodeString Show();
  double AsReal();
  int AsBoolean();
  int IsUserAccessible() { return _userAccessible; }
  void SetUserAccessible(int accessible) { _userAccessible = accessible != 0; }
  QELUnicodeString LastError() { return _error; }
  QELIWskInst_var Value();
  void SetFormat(const QELIParmFormat_var& format) { _format = format; }

  // QELIParmAsStored
  HRESULT SetValueAsStored(double value) { return Valuate(value); }
  double ValueAsStored() { return AsReal(); }

  // QELISpecObject: a parameter is a literal feature of its owner. Its type is its
  // magnitude's type name; its father is its owner when that is a feature, its
  // container its owner's (or the owner itself when that is a container). It has no
  // start-up and no component, and its value is its state: always up to date.
  QELUnicodeString GetType() { return Type(); }
  QELUnicodeString GetName() { return _name; }
  void SetName(const QELUnicodeString& name) { Rename(name); }
  QELISpecObject* GetFather();
  QELIContainer* GetFeatContainer();
  // A duplicate (as Duplicate) made for the container given, renamed when a name is
  // given; null when container is not a live container.
  QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container, int flag);
  QELISpecObject* GetStartUp() { return nullptr; }
  int IsStartUp() { return 0; }
  HRESULT Remove(QELISpecObject*) { return E_FAIL; }
  int IsUpToDate() { return 1; }
  void SetUpToDate(int) {}
  void Update() {}
  // Grows with each new value (the features' stamp counter).
  int GetStamp() { return _stamp; }

  // QELILinkableObject: a literal feature belongs to its owner's document and container.
  QELDocument* GetDocument();
  QELBaseUnknown* GetContainer();

  QELWskMagnitude* GetMagnitude() const { return _magnitude; }
  QELWskMagnitude::Kind GetKind() const { return _magnitude->GetKind(); }
  // The text of a string parameter.
  QELUnicodeString GetText() const { return _text; }
  // The value as text, whatever the display format.
  QELUnicodeString OwnText() const;
  // The container or feature the parameter was made for (identity only; not held).
  void SetOwner(QELBaseUnknown* owner);
  const QELBaseUnknown* GetOwner() const { return _owner; }
  // A dying feature or container: the parameters made for it keep no owner, so that
  // none asks a dead owner for its father or container.
  static void ForgetOwner(const QELBaseUnknown* owner);
  // A new parameter of the same magnitude, name, value, access, owner and display
  // format, with no listener; the caller owns the one reference.
  QELWskParm* Duplicate() const;
  // Puts back a saved value as it was stored, telling no one (a document being read).
  void RestoreStored(double stored, const QELUnicodeString& text) {
    _real = stored;
    _text = text;
  }
  void AddListener(Listener* listener);
  void RemoveListener(Listener* listener);

 private:
  // The transaction records take values back and give them again.
  friend class QELSpecChanges;
  HRESULT Fail(const QELUnicodeString& reason);
  void SetReal(double stored);
  void SetText(const QELUnicodeString& text);
  void Changed();

  QELWskMagnitude* _magnitude;  // the dictionary's, which outlives every parameter
  QELUnicodeString _name;
  double _real = 0.0;
  int _stamp = QELSpecObject::NextStamp();
  QELUnicodeString _text;
  bool _userAccessible = true;
  QELUnicodeString _error;
  QELIParmFormat_var _format;
  // Set while the format shows this parameter: Show then answers OwnText.
  bool _formatShowing = false;
  const QELBaseUnknown* _owner = nullptr;
  // The owner as a feature or a container (the owners that tell their death), else null.
  QELSpecObject* _ownerFeature = nullptr;
  QELContainer* _ownerContainer = nullptr;
  std::vector<Listener*> _listeners;
};
