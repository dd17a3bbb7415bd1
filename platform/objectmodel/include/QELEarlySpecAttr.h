// Light-weight (compiled) features: features whose attribute values live in compiled
// data blocks, one block per named attribute, instead of the feature modeler's keyed
// attributes. One attribute is current: the typed accessors read and write its block.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELEarlyData.h"
#include "QELSpecObject.h"

class QELContainer;

// The container that keeps light-weight features: a view on a container of the
// document (or on none, for features made without one).
class QELEarlyFeatContainer {
 public:
  // The container behind any interface of it; none for anything else.
  explicit QELEarlyFeatContainer(QELBaseUnknown* container = nullptr);
  QELContainer* Container() const { return _container; }

 private:
  QELContainer* _container = nullptr;
};

// One attribute of a light-weight feature: its name, block and the flags it was added
// with. The feature owns the block.
class QELEarlyAttribute {
 public:
  const QELUnicodeString& GetName() const { return _name; }
  QELEarlyData* GetData() const { return _data.get(); }
  int GetSize() const { return _size; }
  int GetQuality() const { return _quality; }
  int GetFlag() const { return _flag; }

 private:
  friend class QELEarlySpecAttr;
  friend class QELDocumentReader;  // a read block replaces the one a new feature made
  QELUnicodeString _name;
  std::unique_ptr<QELEarlyData> _data;
  int _size = 0;
  int _quality = 0;
  int _flag = 0;
};

// The description of a light-weight feature type: its attribute names and the
// description of each named value (type code, as the platform's TCKind numbers).
class QELEarlySpecDescription {
 public:
  struct Value {
    QELUnicodeString attribute;
    int kind;
    int count;
    QELUnicodeString valueName;
    int flag;
  };
  void AddAttributeName(const QELUnicodeString& name);
  void AddValueDescription(const QELUnicodeString& attribute, int kind, int count,
                           const QELUnicodeString& valueName, int flag);
  const std::vector<QELUnicodeString>& GetAttributeNames() const { return _names; }
  const std::vector<Value>& GetValueDescriptions() const { return _values; }

 private:
  std::vector<QELUnicodeString> _names;
  std::vector<Value> _values;
};

class QELEarlySpecAttr : public QELSpecObject {
  QEL_DECLARE_CLASS
 public:
  ~QELEarlySpecAttr() override;

  // Adds an attribute holding block under name and takes the block. E_INVALIDARG for
  // no block or an empty name, E_FAIL for a name already used; the caller then keeps
  // the block. Virtual: a feature type may impose its own size, quality and flag on
  // every block it is given, the reader's included.
  virtual HRESULT AddAttribute(QELEarlyData* block, const QELUnicodeString& name, int size,
                               int quality, int flag);
  QELEarlyAttribute* GetAttribute(const QELUnicodeString& name) const;
  int GetAttributeCount() const { return static_cast<int>(_attributes.size()); }
  // E_FAIL for a name the feature does not have (the current attribute is kept).
  HRESULT SetCurrentAttribute(const QELUnicodeString& name);
  QELEarlyAttribute* GetCurrentAttribute() const { return _current; }

  // Values of the current attribute's block (see QELEasyEarlyData); E_FAIL when there
  // is no current attribute or its block is not a QELEasyEarlyData. A successful set
  // leaves the feature not up to date.
  HRESULT GetInteger(int& value, int position);
  HRESULT SetInteger(int value, int position);
  HRESULT GetDouble(double& value, int position);
  HRESULT SetDouble(double value, int position);
  HRESULT GetOctet(unsigned char& value, int position);
  HRESULT SetOctet(unsigned char value, int position);
  HRESULT GetString(QELUnicodeString& value, int position);
  HRESULT SetString(const QELUnicodeString& value, int position);
  HRESULT GetSpecObject(QELISpecObject_var& value, int position);
  HRESULT SetSpecObject(QELISpecObject* value, int position);
  HRESULT GetComponent(QELISpecObject_var& value, int position);
  HRESULT SetComponent(QELISpecObject* value, int position);
  HRESULT GetExternalObject(QELBaseUnknown_var& value, int position);
  HRESULT SetExternalObject(QELBaseUnknown* value, int position);
  // The objects of the current attribute's block: spec objects, components and
  // external objects, by position (empty entries kept, so positions match).
  HRESULT ListSpecObjects(QELListValQELBaseUnknown_var& objects);

  using QELSpecObject::SetUpToDate;
  // With all non-zero, the light-weight features held as components of its blocks
  // are marked too.
  void SetUpToDate(int upToDate, int all);

  // A new feature of the same class and values, in the same container, with one
  // reference for the caller; the blocks are copied with the copy mode.
  virtual QELEarlySpecAttr* Copy(int copyMode) = 0;
  // A copy of this feature (its class and its blocks, which keep the features they
  // refer to) made in the container: a light-weight feature has no start-up to
  // instantiate, its values are in its blocks. The name given, or the container's next.
  QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                              int flag) override;
  virtual int GetSizeInBytes();
  // The type's description, shared by every feature of the type; none by default.
  virtual QELEarlySpecDescription* GetDescription() { return nullptr; }
  // Non-zero for a feature that is not saved with the document.
  virtual int IsVolatil() { return 0; }
  // Removes the feature from its container; its blocks let go of the objects they
  // refer to (a block may refer back to its own feature, or to a feature referring
  // back to it: the references would otherwise keep both alive once removed). With
  // freeBlocks non-zero the blocks go at once rather than with the object.
  void remove(int mode) override;
  void remove(int mode, int freeBlocks);

  // The light-weight feature behind any interface of it; null for anything else.
  static QELEarlySpecAttr* FromObject(const QELBaseUnknown* object);

 protected:
  // The type name is the feature's late type and its name.
  QELEarlySpecAttr(const char* type, QELEarlyFeatContainer* container);
  // A copy: the source's type, name, container and current attribute, each block
  // copied into the new feature with the copy mode.
  QELEarlySpecAttr(const QELEarlySpecAttr& source, int copyMode);

 private:
  friend class QELDocumentReader;  // gives read blocks to the attributes it declares
  friend class QELDocumentWriter;
  QELEasyEarlyData* CurrentData() const;
  void Changed() { QELSpecObject::SetUpToDate(0); }

  std::vector<std::unique_ptr<QELEarlyAttribute>> _attributes;
  QELEarlyAttribute* _current = nullptr;
};
