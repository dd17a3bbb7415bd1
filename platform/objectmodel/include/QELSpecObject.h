// Features (spec objects) and their attribute keys. A feature's type is its late
// type: extensions registered on the type or any of its super types serve it.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "QELAttrKind.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELVar.h"

class QELContainer;
class QELDocument;
class QELIContainer;
class QELISpecAttrKey;
class QELISpecAttribute;
class QELISpecObject;
class QELNotification;

class QELSpecAttrKey : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELSpecAttrKey(const char* name, QELAttrKind kind, QELAttrKind elementKind);

  // QELISpecAttrKey
  QELUnicodeString GetName() { return QELUnicodeString(_name); }
  QELAttrKind GetKind() { return _kind; }
  QELAttrKind GetElementKind() { return _elementKind; }

  const std::string& Name() const { return _name; }
  bool IsList() const { return _kind == QELAttrKind::List; }
  // The kind of one value: the element kind of a list, else the kind.
  QELAttrKind ValueKind() const { return IsList() ? _elementKind : _kind; }
  // The key behind any interface of it; null for anything else.
  static QELSpecAttrKey* FromObject(const QELBaseUnknown* object);

 private:
  std::string _name;
  QELAttrKind _kind;
  QELAttrKind _elementKind;
};

class QELSpecObject : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // A start-up when startUp is null. The container (not null) takes the feature as a
  // member; the caller keeps the creation reference.
  QELSpecObject(const char* type, const QELUnicodeString& name, QELSpecObject* startUp,
                QELContainer* container);
  QELSpecObject(const QELSpecObject&) = delete;
  QELSpecObject& operator=(const QELSpecObject&) = delete;
  ~QELSpecObject() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;
  // True for its type, every super type, and its classes.
  int IsAKindOf(const char* name) const override;

  // QELISpecObject
  QELUnicodeString GetType() { return QELUnicodeString(_type); }
  QELUnicodeString GetName() { return _name; }
  void SetName(const QELUnicodeString& name) { _name = name; }
  QELISpecObject* GetFather();
  QELIContainer* GetFeatContainer();
  // Virtual: a feature whose values live outside the attributes (light-weight
  // features) makes its copies its own way.
  virtual QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                      int flag);
  QELISpecObject* GetStartUp();
  int IsStartUp() { return _startUp ? 0 : 1; }
  HRESULT Remove(QELISpecObject* component);
  int IsUpToDate() { return _upToDate; }
  void SetUpToDate(int upToDate) { _upToDate = upToDate ? 1 : 0; }
  void Update() { _upToDate = 1; }
  int GetStamp() { return _stamp; }

  // The next stamp of the process: every call answers a larger number (from 2 on).
  static int NextStamp();
  // A read feature takes back its saved stamp (nothing for 0, a file without stamps);
  // the process's next stamps stay above it.
  void RestoreStamp(int stamp);

  // QELISpecAttrAccess
  QELISpecAttrKey* GetAttrKey(const char* name);
  QELISpecAttrKey* AddAttribute(const char* name, QELAttrKind kind, QELAttrKind elementKind);
  int HasValue(QELISpecAttrKey* key, int position);
  HRESULT UnsetValue(QELISpecAttrKey* key, int position);
  int GetListSize(QELISpecAttrKey* key);
  HRESULT RemoveValue(QELISpecAttrKey* key, int position);
  int GetInteger(QELISpecAttrKey* key, int position);
  HRESULT SetInteger(QELISpecAttrKey* key, int value, int position);
  double GetDouble(QELISpecAttrKey* key, int position);
  HRESULT SetDouble(QELISpecAttrKey* key, double value, int position);
  QELUnicodeString GetString(QELISpecAttrKey* key, int position);
  HRESULT SetString(QELISpecAttrKey* key, const QELUnicodeString& value, int position);
  QELISpecObject* GetSpecObject(QELISpecAttrKey* key, int position);
  HRESULT SetSpecObject(QELISpecAttrKey* key, QELISpecObject* value, int position);
  HRESULT InsertSpecObject(QELISpecAttrKey* key, QELISpecObject* value, int position);
  QELBaseUnknown* GetExternalObject(QELISpecAttrKey* key, int position);
  HRESULT SetExternalObject(QELISpecAttrKey* key, QELBaseUnknown* value, int position);
  QELISpecAttribute* GetAttribute(const char* name);

  // The attributes of the features of this feature's container that hold this feature
  // (as a reference or a component): one entry per attribute, in member order, then in
  // the owner's attribute order. When interfaceName is given, owners that do not offer
  // it are left out; when attrName is not empty, only attributes of that name count.
  struct AttrLink {
    QELBaseUnknown_var owner;  // the owning feature, as the asked interface
    std::string attribute;
  };
  std::vector<AttrLink> InverseAttrLink(const char* interfaceName, const char* attrName);

  // The features this feature's attributes hold, references and components alike, in
  // attribute order (list elements in list order), no reference added.
  std::vector<QELSpecObject*> FeatureValues() const;
  // The keys of this feature's attributes, in attribute order, no reference added.
  std::vector<QELSpecAttrKey*> AttributeKeys() const;

  // Takes the attribute values of the source (this feature keeps its own name, type and
  // start-up; its list values are replaced). Each feature held goes through map: a
  // component is taken only when map gives another feature without a father (a copy of
  // it made alongside), else it is left out; a reference takes what map gives, or the
  // feature itself when map gives none. E_INVALIDARG for itself or a removed feature.
  using FeatureMap = std::function<QELSpecObject*(QELSpecObject* held)>;
  HRESULT CopyDataFrom(const QELSpecObject& source, const FeatureMap& map);

  // QELIDescendants
  HRESULT GetDirectChildren(const char* interfaceName, QELListValQELBaseUnknown_var& children);
  HRESULT GetAllChildren(const char* interfaceName, QELListValQELBaseUnknown_var& children);

  // QELILinkableObject
  QELDocument* GetDocument();
  QELBaseUnknown* GetContainer();

  // LifeCycleObject: leaves its father and container, removes its components and lets
  // go of every value. Mode 0 tells the subscribers first (QELDelete) unless run by
  // RemoveTold; mode 1 (the document closing) does not. Virtual: a feature holding values of its own beside its
  // attributes lets go of them too.
  virtual void remove(int mode);
  // The same removal for a caller that tells the subscribers itself (it dispatched the
  // feature's QELDelete, or chose not to): no QELDelete is sent, whatever the mode, so
  // that a removal is told once.
  void RemoveTold(int mode);

  // QELIModelEvents
  QELBaseUnknown* GetDispatcher() { return this; }
  HRESULT Dispatch(QELNotification* notification);
  HRESULT ConnectTo(QELBaseUnknown* child);
  HRESULT DeconnectFrom(QELBaseUnknown* child);

  // C++ access, no reference added.
  const std::string& Type() const { return _type; }
  QELSpecObject* Father() const { return _father; }
  QELContainer* Container() const { return _container; }
  QELSpecObject* StartUp() const { return _startUp; }
  bool IsRemoved() const { return _removed; }
  // Recording of this feature's changes in the current transaction: UnSetUndo turns it
  // off until the matching SetUndo (they nest); on for a new feature.
  void UnSetUndo() { ++_undoOff; }
  void SetUndo() {
    if (_undoOff > 0) --_undoOff;
  }
  int IsUndoSet() const { return _undoOff == 0 ? 1 : 0; }
  // The feature behind any interface of it; null for anything else.
  static QELSpecObject* FromObject(const QELBaseUnknown* object);

 protected:
  // A feature just made in the container, announced there; the caller's reference on
  // it passes to the container, the answer holds one for the caller.
  static QELISpecObject* Announce(QELSpecObject* made, QELContainer* container);
  // The feature becomes a member of the target container and leaves its own.
  HRESULT MoveToContainer(QELContainer* target);

 private:
  using Value = std::variant<std::monostate, int, double, QELUnicodeString, QELBaseUnknown_var>;
  struct Attribute {
    QELBaseUnknown_var holder;  // the reference on the key
    QELSpecAttrKey* key;
    std::vector<Value> values;  // a single value: exactly one entry, maybe unset
  };

  Attribute* Find(QELISpecAttrKey* key);
  Attribute* FindByName(const std::string& name);
  Attribute& Add(QELSpecAttrKey* key);
  const Value* Read(QELISpecAttrKey* key, int position, QELAttrKind kind);
  HRESULT Write(QELISpecAttrKey* key, Value value, int position, QELAttrKind kind, bool insert);
  HRESULT Store(Attribute& attribute, Value value, int position, bool insert);
  // Takes a value out of this feature's hands: a component loses its father and is
  // removed with what it owns.
  void Drop(const Attribute& attribute, Value& value);
  void Modified();
  // Takes a component out of this feature's attributes without removing it.
  void Detach(QELSpecObject* component);
  bool IsAncestorOrSelf(const QELSpecObject* feature) const;
  void ListChildren(const char* interfaceName, bool deep, QELListValQELBaseUnknown_var& children);

  std::string _type;
  QELUnicodeString _name;
  QELSpecObject* _startUp;  // with a reference
  QELSpecObject* _father = nullptr;
  QELContainer* _container;
  std::vector<Attribute> _attributes;
  int _upToDate = 0;
  int _stamp = NextStamp();
  bool _removed = false;
  bool _told = false;  // RemoveTold is running
  int _undoOff = 0;

  friend class QELContainer;
  // The transaction records take changes back and make them again.
  friend class QELSpecChanges;
  // Saving and reading go through the stored values as they are (unset positions
  // included) and give them back without notifications.
  friend class QELDocumentWriter;
  friend class QELDocumentReader;
};
