// Creation by type name, the data-block factories found by block name, and the
// saved form of a block: the stand-in for the document's save and load of the
// light-weight features' blocks.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "QELEarlyData.h"
#include "QELICreateInstance.h"

// Creates objects from a late type name, finds data-block factories by block name, and writes and
// reads a block's saved form. QELEarlySaveData writes, in a fixed order, the block's name, its
// integer, double, string, octet and boolean lists, its external objects, its spec objects and its
// components. Each optional part starts with a presence byte. Objects are written as their places
// in the archive's shared object table. QELEarlyRestoreData reads the name first, asks the
// matching factory for a fresh block, and then hands the remaining bytes to Restore, which must
// read the parts in the same order that Save wrote them.
QEL_DEFINE_INTERFACE(QELICreateInstance, QELBaseUnknown, nullptr, "ObjectModelerBase");

namespace {

// An object that stands for a late type alone, so that the dictionary can be asked
// what the type offers.
class LateTypeProbe : public QELBaseUnknown {
 public:
  explicit LateTypeProbe(const char* lateType) : _lateType(lateType) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return QueryByLateType(_lateType.c_str(), iid, out);
  }
  using QELBaseUnknown::QueryInterface;

 private:
  std::string _lateType;
};

}  // namespace

// The probe has no data of its own, so a creator exists only if the dictionary gives the late type
// a QELICreateInstance. On success the caller receives the reference that CreateInstance made, and
// on any failure *instance stays null.
HRESULT QELCreateInstanceOfType(const char* lateType, QELBaseUnknown** instance) {
  if (!instance) return E_POINTER;
  *instance = nullptr;
  if (!lateType || !*lateType) return E_FAIL;
  QELBaseUnknown_var probe(new LateTypeProbe(lateType), QELAdopt);
  QELICreateInstance_var creator(probe);
  if (!creator) return E_FAIL;
  void* made = nullptr;
  if (FAILED(creator->CreateInstance(&made)) || !made) return E_FAIL;
  *instance = static_cast<QELBaseUnknown*>(made);
  return S_OK;
}

// The late type is the prefix plus the block name, so block "Pad" is looked up as
// "QELEarlyDataFactoryPad". The returned factory carries the creation reference, which the caller
// must release.
QELEarlyDataFactory* QELEarlyDataFactory::Find(const char* blockName) {
  if (!blockName || !*blockName) return nullptr;
  std::string lateType = std::string("QELEarlyDataFactory") + blockName;
  QELBaseUnknown* made = nullptr;
  if (FAILED(QELCreateInstanceOfType(lateType.c_str(), &made))) return nullptr;
  // The kind is checked before the static_cast, so a type that creates something other than a
  // factory is released and treated as not found.
  if (!made->GetMetaObject()->IsAKindOf("QELEarlyDataFactory")) {
    made->Release();
    return nullptr;
  }
  return static_cast<QELEarlyDataFactory*>(made);
}

// ------------------------------------------------------------------ saved form

class QELEarlyDataArchiver {
 public:
  static void Save(QELEasyEarlyData& block, QELEarlyDataArchive& archive);
  static bool Restore(QELEasyEarlyData& block, const std::string& bytes, std::size_t at,
                      const QELListValQELBaseUnknown_var& objects);
};

namespace {

class Writer {
 public:
  Writer(std::string& bytes, QELListValQELBaseUnknown_var& objects) : _bytes(bytes), _objects(objects) {}
  template <class T>
  void Put(T value) {
    // Values are copied as raw bytes in the machine's own layout, so a saved form is only read
    // back correctly where the type sizes and byte order are the same.
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    _bytes.append(raw, sizeof(T));
  }
  void PutText(const std::string& text) {
    Put<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
    _bytes.append(text);
  }
  // An object is saved as its place in the archive's table, each object once.
  void PutObject(QELBaseUnknown* object) {
    // Place 0 is kept for null, so table places start at 1. The first new object is appended, and
    // Size() gives place 1. A later call with the same object gets its existing place back, so the
    // table holds each object once.
    if (!object) return Put<std::int32_t>(0);
    int place = _objects.Locate(QELBaseUnknown_var(object));
    if (!place) {
      _objects.Append(QELBaseUnknown_var(object));
      place = _objects.Size();
    }
    Put<std::int32_t>(place);
  }

 private:
  std::string& _bytes;
  QELListValQELBaseUnknown_var& _objects;
};

class Reader {
 public:
  Reader(const std::string& bytes, std::size_t at, const QELListValQELBaseUnknown_var& objects)
      : _bytes(bytes), _at(at), _objects(objects) {}
  template <class T>
  bool Get(T& value) {
    // The position is tested before the subtraction, so a start offset past the end fails instead
    // of wrapping around.
    if (_at > _bytes.size() || _bytes.size() - _at < sizeof(T)) return false;
    std::memcpy(&value, _bytes.data() + _at, sizeof(T));
    _at += sizeof(T);
    return true;
  }
  bool GetText(std::string& text) {
    std::uint32_t size = 0;
    // Get has already left _at within the string, so this subtraction cannot wrap.
    if (!Get(size) || _bytes.size() - _at < size) return false;
    text.assign(_bytes, _at, size);
    _at += size;
    return true;
  }
  bool GetObject(QELBaseUnknown*& object) {
    std::int32_t place = 0;
    // A place runs from 0, meaning null, up to the table size, mirroring Writer::PutObject. The
    // object comes back without a reference of its own.
    if (!Get(place) || place < 0 || place > _objects.Size()) return false;
    object = place ? static_cast<QELBaseUnknown*>(_objects[place]) : nullptr;
    return true;
  }
  // A count that the remaining bytes can hold, each value taking at least size bytes.
  bool GetCount(int& count, std::size_t size) {
    std::int32_t n = 0;
    // The count is capped by the bytes left, so damaged input cannot cause a huge allocation. For
    // example, with 20 bytes left and 8-byte doubles, any count above 2 is rejected.
    if (!Get(n) || n < 0 || static_cast<std::size_t>(n) > (_bytes.size() - _at) / size) return false;
    count = n;
    return true;
  }
  bool AtEnd() const { return _at == _bytes.size(); }

 private:
  const std::string& _bytes;
  std::size_t _at;
  const QELListValQELBaseUnknown_var& _objects;
};

template <class T>
void PutArray(Writer& w, const T* values, int count) {
  // The presence byte tells an absent list apart from an empty one, which is written as flag 1 and
  // count 0.
  w.Put<std::uint8_t>(values ? 1 : 0);
  if (!values) return;
  w.Put<std::int32_t>(count);
  for (int i = 0; i < count; ++i) w.Put<T>(values[i]);
}

template <class T>
bool GetArray(Reader& r, std::unique_ptr<T[]>& values, int& count, bool& present) {
  std::uint8_t flag = 0;
  if (!r.Get(flag) || flag > 1) return false;
  present = flag == 1;
  count = 0;
  if (!present) return true;
  if (!r.GetCount(count, sizeof(T))) return false;
  // A present list with count 0 still gets an empty array, so it is restored as present.
  values.reset(new T[count > 0 ? count : 0]);
  for (int i = 0; i < count; ++i)
    if (!r.Get(values[i])) return false;
  return true;
}

// Each feature takes 4 bytes, its table place, which is why readers pass 4 to GetCount.
void PutFeatures(Writer& w, QELListValQELISpecObject_var* list) {
  w.Put<std::uint8_t>(list ? 1 : 0);
  if (!list) return;
  w.Put<std::int32_t>(list->Size());
  for (const QELISpecObject_var& f : *list) w.PutObject(f);
}

bool GetFeatures(Reader& r, std::unique_ptr<QELListValQELISpecObject_var>& list) {
  std::uint8_t flag = 0;
  int count = 0;
  if (!r.Get(flag) || flag > 1) return false;
  if (!flag) return true;
  // The list is made only after the flag says it was saved, so an absent list stays null.
  if (!r.GetCount(count, 4)) return false;
  list.reset(new QELListValQELISpecObject_var);
  for (int i = 0; i < count; ++i) {
    QELBaseUnknown* object = nullptr;
    if (!r.GetObject(object)) return false;
    list->Append(QELISpecObject_var(object));
  }
  return true;
}

}  // namespace

// The parts are written in the order that Restore reads them. Changing this order or adding a part
// breaks every form saved earlier.
void QELEarlyDataArchiver::Save(QELEasyEarlyData& block, QELEarlyDataArchive& archive) {
  Writer w(archive.bytes, archive.objects);
  w.PutText(block.GetName());
  // n is reset before the octet and boolean lists. This means a getter that leaves n unset cannot
  // carry over the previous count.
  int n = 0;
  int* i = nullptr;
  block.GetIntegerListRef(i, n);
  PutArray(w, i, n);
  double* d = nullptr;
  block.GetDoubleListRef(d, n);
  PutArray(w, d, n);
  QELListValQELUnicodeString* s = nullptr;
  block.GetStringListRef(s);
  w.Put<std::uint8_t>(s ? 1 : 0);
  if (s) {
    w.Put<std::int32_t>(s->Size());
    for (const QELUnicodeString& text : *s) w.PutText(text.ToUTF8());
  }
  unsigned char* o = nullptr;
  n = 0;
  block.GetOctetListRef(o, n);
  PutArray(w, o, n);
  unsigned char* b = nullptr;
  n = 0;
  block.GetBooleanListRef(b, n);
  PutArray(w, b, n);
  QELListPtrQELBaseUnknown* e = nullptr;
  block.GetExternalListRef(e);
  w.Put<std::uint8_t>(e ? 1 : 0);
  if (e) {
    w.Put<std::int32_t>(e->Size());
    for (QELBaseUnknown* object : *e) w.PutObject(object);
  }
  QELListValQELISpecObject_var* f = nullptr;
  block.GetSpecObjectListRef(f);
  PutFeatures(w, f);
  f = nullptr;
  block.GetComponentListRef(f);
  PutFeatures(w, f);
}

bool QELEarlyDataArchiver::Restore(QELEasyEarlyData& block, const std::string& bytes, std::size_t at,
                                   const QELListValQELBaseUnknown_var& objects) {
  // Everything is read first: a damaged form leaves the block as it was made.
  Reader r(bytes, at, objects);
  std::unique_ptr<int[]> ints;
  std::unique_ptr<double[]> doubles;
  std::unique_ptr<unsigned char[]> octets, booleans;
  int nInts = 0, nDoubles = 0, nOctets = 0, nBooleans = 0;
  bool hasInts = false, hasDoubles = false, hasOctets = false, hasBooleans = false;
  std::unique_ptr<QELListValQELUnicodeString> strings;
  std::unique_ptr<QELListPtrQELBaseUnknown> externals;
  std::unique_ptr<QELListValQELISpecObject_var> features, components;
  // The readers fill only locals, so the block is not touched until every part has been read.
  if (!GetArray(r, ints, nInts, hasInts) || !GetArray(r, doubles, nDoubles, hasDoubles)) return false;
  std::uint8_t flag = 0;
  int count = 0;
  if (!r.Get(flag) || flag > 1) return false;
  if (flag) {
    // Every string starts with its 4-byte length, so 4 is the least size of each entry.
    if (!r.GetCount(count, 4)) return false;
    strings.reset(new QELListValQELUnicodeString);
    for (int k = 0; k < count; ++k) {
      std::string text;
      if (!r.GetText(text)) return false;
      strings->Append(QELUnicodeString(text));
    }
  }
  if (!GetArray(r, octets, nOctets, hasOctets) || !GetArray(r, booleans, nBooleans, hasBooleans))
    return false;
  if (!r.Get(flag) || flag > 1) return false;
  if (flag) {
    if (!r.GetCount(count, 4)) return false;
    externals.reset(new QELListPtrQELBaseUnknown);
    for (int k = 0; k < count; ++k) {
      QELBaseUnknown* object = nullptr;
      if (!r.GetObject(object)) return false;
      externals->Append(object);
    }
  }
  // Bytes left after the last part make the form invalid.
  if (!GetFeatures(r, features) || !GetFeatures(r, components) || !r.AtEnd()) return false;

  // A category saved with storage must be one the block keeps.
  QELEasyEarlyData& k = block;
  if ((hasInts && !k.Keeps(QELEarlyCategory::Integer)) || (hasDoubles && !k.Keeps(QELEarlyCategory::Double)) ||
      (strings && !k.Keeps(QELEarlyCategory::String)) || (hasOctets && !k.Keeps(QELEarlyCategory::Octet)) ||
      (hasBooleans && !k.Keeps(QELEarlyCategory::Boolean)) ||
      (externals && !k.Keeps(QELEarlyCategory::External)) ||
      (features && !k.Keeps(QELEarlyCategory::SpecObject)) ||
      (components && !k.Keeps(QELEarlyCategory::Component)))
    return false;

  // The default content goes; the saved content (or the saved absence) takes its place.
  block.FreeAll();
  // Each array is owned by the block from here on, and release() keeps the unique_ptr from freeing
  // it.
  if (hasInts) block.SetIntegerListRef(ints.release(), nInts);
  if (hasDoubles) block.SetDoubleListRef(doubles.release(), nDoubles);
  if (strings) block.SetStringListRef(strings.release());
  if (hasOctets) block.SetOctetListRef(octets.release(), nOctets);
  if (hasBooleans) block.SetBooleanListRef(booleans.release(), nBooleans);
  if (externals) {
    // Reader hands out table objects without a reference, so each non-null external gets one here
    // before the block takes the list.
    for (QELBaseUnknown* object : *externals)
      if (object) object->AddRef();
    block.SetExternalListRef(externals.release());
  }
  if (features) block.SetSpecObjectListRef(features.release());
  if (components) block.SetComponentListRef(components.release());
  return true;
}

HRESULT QELEarlySaveData(QELEarlyData* block, QELEarlyDataArchive& archive) {
  auto* easy = dynamic_cast<QELEasyEarlyData*>(block);
  // Only a persistent, named block can be saved, because the name is what finds the factory on
  // restore.
  if (!easy || !easy->IsPersistent() || !easy->GetName()) return E_FAIL;
  // Writing into a fresh archive and then moving it replaces the caller's archive whole, rather
  // than adding to what it held.
  QELEarlyDataArchive saved;
  QELEarlyDataArchiver::Save(*easy, saved);
  archive = std::move(saved);
  return S_OK;
}

QELEarlyData* QELEarlyRestoreData(const QELEarlyDataArchive& archive) {
  QELListValQELBaseUnknown_var none;
  std::string name;
  // The empty table is enough here, since only the name is read with this reader.
  Reader r(archive.bytes, 0, none);
  if (!r.GetText(name)) return nullptr;
  QELBaseUnknown_var held;
  QELEarlyDataFactory* factory = QELEarlyDataFactory::Find(name.c_str());
  if (!factory) return nullptr;
  // held owns the factory's creation reference and releases it on every return path.
  held = QELBaseUnknown_var(factory, QELAdopt);
  std::unique_ptr<QELEarlyData> block(factory->CreateData());
  auto* easy = dynamic_cast<QELEasyEarlyData*>(block.get());
  // The factory's block must carry the saved name, or the bytes that follow would be read as the
  // wrong kind of block.
  if (!easy || name != easy->GetName()) return nullptr;
  // The content starts after the 4-byte length and the name bytes, so for name "Pad" it starts at
  // offset 7.
  std::size_t at = sizeof(std::uint32_t) + name.size();
  if (!QELEarlyDataArchiver::Restore(*easy, archive.bytes, at, archive.objects)) return nullptr;
  return block.release();
}
