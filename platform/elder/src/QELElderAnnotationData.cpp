// The Elder data of an Elder annotation container and its saved form.
//
// Saved form (little-endian): the 8 bytes "QELELDR1"; a flag byte for the standard,
// then its name's length (32 bits, at most 16) and bytes; a flag byte for the project
// element, then its type (32 bits, 143) and each of its data 281 and 282 as a count
// (32 bits) followed by that many 64-bit reals. Nothing may follow.
#include "QELElderAnnotationData.h"

#include <cstdint>
#include <cstring>

#include "QELElderAnnotationEngine.h"
#include "QELElderEngineState.h"
#include "QELIAEntity.h"

QEL_IMPLEMENT_CLASS(QELElderAnnotationData, QELBaseUnknown, Implementation, "QELElder")

namespace {

// The magic is compared and written over its first MagicSize bytes only; the array's terminating
// zero never reaches the saved form.
constexpr char Magic[] = "QELELDR1";
constexpr std::size_t MagicSize = 8;
// A standard name is kept at exactly this width, and a saved name longer than this is rejected on
// read.
constexpr std::size_t NameSize = 16;

// Writes the word least significant byte first whatever the host's order, so 143 becomes the bytes
// 8F 00 00 00.
void PutWord(std::string& out, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
}

// Each real is written as its 64-bit pattern, low byte first, after a 32-bit count, so an empty
// list costs just the four zero bytes of the count.
void PutReals(std::string& out, const std::vector<double>& reals) {
  PutWord(out, static_cast<std::uint32_t>(reals.size()));
  for (double real : reals) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &real, sizeof bits);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  }
}

// Reads the saved form; every read checks the bytes left first.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : _bytes(bytes) {}
  // Comparing against the bytes still left, rather than adding size to the position, keeps a huge
  // size read from the data from wrapping around; the subtraction itself never goes negative
  // because every advance is checked first.
  bool Left(std::size_t size) const { return _bytes.size() - _at >= size; }
  bool AtEnd() const { return _at == _bytes.size(); }
  // Only meaningful at the start: it compares the first MagicSize bytes of the whole string, not
  // those at the current position.
  bool Magic() {
    if (!Left(MagicSize) || _bytes.compare(0, MagicSize, ::Magic) != 0) return false;
    _at += MagicSize;
    return true;
  }
  bool Flag(bool& flag) {
    // Any flag byte other than 0 or 1 makes the whole read fail.
    if (!Left(1) || static_cast<unsigned char>(_bytes[_at]) > 1) return false;
    flag = _bytes[_at++] == 1;
    return true;
  }
  bool Word(std::uint32_t& word) {
    if (!Left(4)) return false;
    word = 0;
    for (int i = 0; i < 4; ++i) word |= std::uint32_t(static_cast<unsigned char>(_bytes[_at++])) << (8 * i);
    return true;
  }
  bool Name(std::string& name) {
    std::uint32_t size = 0;
    // The length is checked against the name width before any byte is taken, so a corrupt length
    // cannot produce a long name.
    if (!Word(size) || size > NameSize || !Left(size)) return false;
    name.assign(_bytes, _at, size);
    _at += size;
    return true;
  }
  bool Reals(std::vector<double>& reals) {
    std::uint32_t count = 0;
    // The count comes from the data (up to 2^32-1); checking the bytes left before assign means a
    // count the data cannot hold fails without allocating for it.
    if (!Word(count) || !Left(std::size_t(count) * 8)) return false;
    reals.assign(count, 0.);
    for (double& real : reals) {
      std::uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits |= std::uint64_t(static_cast<unsigned char>(_bytes[_at++])) << (8 * i);
      std::memcpy(&real, &bits, sizeof real);
    }
    return true;
  }

 private:
  // Only a reference: the string must outlive the reader, as it does inside ReadContent.
  const std::string& _bytes;
  std::size_t _at = 0;
};

// Cuts to 16 characters and pads with spaces, so "ab" gives "ab" and 14 spaces, and an empty name
// gives 16 spaces.
std::string Padded(const std::string& name) {
  std::string padded = name.substr(0, NameSize);
  padded.resize(NameSize, ' ');
  return padded;
}

}  // namespace

// The annotation container below creates one in its constructor and releases it in its destructor.
QELElderAnnotationData* QELElderAnnotationData::Create() { return new QELElderAnnotationData; }

QELElderAnnotationData::~QELElderAnnotationData() {
  if (!_entity) return;
  // Drops the engine's container and entity entries under this identifier, so the engine no longer
  // points at this data.
  QELElderEngineForgetContainer(_entity->GetJele());
  _entity->Release();
}

// Made on first use: the engine registers a new container under a fresh identifier of the
// annotation model; later calls answer the same entity, whose reference this data holds until
// destruction.
QELIAEntity* QELElderAnnotationData::GetEntity() {
  if (!_entity) {
    _entity = QELElderEngineNewContainerEntity(this);
  }
  return _entity;
}

void QELElderAnnotationData::CreateStandard() {
  // Calling it again keeps the name already set.
  if (_hasStandard) return;
  _hasStandard = true;
  _standard = Padded("");
}

HRESULT QELElderAnnotationData::SetStandard(const std::string& name) {
  // The standard must have been created first (crestd does so); the padded name also becomes the
  // engine's process-wide current standard.
  if (!_hasStandard) return E_FAIL;
  _standard = Padded(name);
  QELElderAnnotationEngine::SetCurrentStandard(_standard);
  return S_OK;
}

void QELElderAnnotationData::SetProjectElement(std::vector<double> first, std::vector<double> second) {
  _hasProjectElement = true;
  _first = std::move(first);
  _second = std::move(second);
}

bool QELElderAnnotationData::GetProjectElement(std::vector<double>& first, std::vector<double>& second) const {
  // Without a project element the output lists are left as they were.
  if (!_hasProjectElement) return false;
  first = _first;
  second = _second;
  return true;
}

HRESULT QELElderAnnotationData::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  // Only QELIPersistentContent is served by the data itself, with a reference added for the
  // caller; every other interface goes to the base.
  if (iid != IID_QELIPersistentContent) return QELBaseUnknown::QueryInterface(iid, out);
  AddRef();
  *out = static_cast<QELIPersistentContent*>(this);
  return S_OK;
}

// Unlike QueryInterface, no reference is added here.
void* QELElderAnnotationData::TieInterface(const IID& asked) {
  return asked == IID_QELIPersistentContent ? static_cast<QELIPersistentContent*>(this) : nullptr;
}

// With a standard "ab" and no project element, the form is 8 magic bytes, flag 1, the length 16,
// 16 name bytes and flag 0: 30 bytes in all.
HRESULT QELElderAnnotationData::SaveContent(std::string& bytes) {
  std::string out(Magic, MagicSize);
  out.push_back(_hasStandard ? 1 : 0);
  if (_hasStandard) {
    PutWord(out, static_cast<std::uint32_t>(_standard.size()));
    out += _standard;
  }
  out.push_back(_hasProjectElement ? 1 : 0);
  if (_hasProjectElement) {
    PutWord(out, ProjectElementType);
    PutReals(out, _first);
    PutReals(out, _second);
  }
  bytes = std::move(out);
  return S_OK;
}

// Everything is parsed into locals and the members change only after the whole form, end check
// included, has been read, so a failed read leaves the data as it was.
HRESULT QELElderAnnotationData::ReadContent(const std::string& bytes) {
  Reader in(bytes);
  bool hasStandard = false, hasElement = false;
  std::string standard;
  std::uint32_t type = 0;
  std::vector<double> first, second;
  if (!in.Magic() || !in.Flag(hasStandard) || (hasStandard && !in.Name(standard)) || !in.Flag(hasElement))
    return E_FAIL;
  if (hasElement && (!in.Word(type) || type != ProjectElementType || !in.Reals(first) || !in.Reals(second)))
    return E_FAIL;
  // Trailing bytes after the last field reject the whole form.
  if (!in.AtEnd()) return E_FAIL;
  _hasStandard = hasStandard;
  // The name read back is padded again, so a shorter saved name still becomes 16 characters.
  _standard = hasStandard ? Padded(standard) : std::string();
  _hasProjectElement = hasElement;
  _first = std::move(first);
  _second = std::move(second);
  return S_OK;
}

// No object inside the data has an address, so every request answers S_FALSE and the string is
// left untouched.
HRESULT QELElderAnnotationData::AddressOf(QELBaseUnknown*, std::string&) { return S_FALSE; }

QELBaseUnknown* QELElderAnnotationData::ObjectAt(const std::string&) { return nullptr; }

// Data extension of "ElderAnndCont": the container's Elder data, made with the
// extension and kept while the container lives.
class QELElderAnnotationContainer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELElderAnnotationContainer() : _data(QELElderAnnotationData::Create()) {}
  ~QELElderAnnotationContainer() override { _data->Release(); }
  QELElderAnnotationContainer(const QELElderAnnotationContainer&) = delete;
  QELElderAnnotationContainer& operator=(const QELElderAnnotationContainer&) = delete;

  // The dictionary's creation function: the data serves the request itself, with
  // one reference for it.
  static QELTieCore* HandOut(QELBaseUnknown*, QELBaseUnknown* implementation) {
    // Each request hands out the same data with one more reference, and records the container's
    // implementation on it anew.
    QELElderAnnotationData* data = static_cast<QELElderAnnotationContainer*>(implementation)->_data;
    data->SetContainer(implementation ? implementation->GetImpl() : nullptr);
    data->AddRef();
    return data;
  }

 private:
  // Owned from construction to destruction, so the data lives exactly as long as the extension
  // unless a request still holds a reference.
  QELElderAnnotationData* _data;  // with a reference
};

QEL_IMPLEMENT_CLASS(QELElderAnnotationContainer, QELBaseUnknown, DataExtension, "QELElder", "ElderAnndCont")

namespace {

// The tie meta-class is built on the first call and reused afterwards.
QELMetaClass* HandOutMeta() {
  static QELMetaClass* meta = QELMetaClass::CreateTie(IID_QELIPersistentContent, "QELIPersistentContent",
                                                      nullptr, QELElderAnnotationContainer::MetaObject(), 5);
  return meta;
}

// Built at static initialisation, so the dictionary maps QELIPersistentContent on the extension to
// HandOut before any container asks for it.
const QELFillDictionary elderContentRegistration(QELElderAnnotationContainer::MetaObject(), HandOutMeta(),
                                                 &QELElderAnnotationContainer::HandOut);

}  // namespace
