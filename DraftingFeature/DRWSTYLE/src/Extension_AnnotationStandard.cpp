/*
 * Implements the annotation-standard interface on an Elder annotation container through the Elder
 * engine's routines, and most methods first run MakeCurrent so the engine works in this container.
 * Parameters go through _cache, keyed by the 8-character code; each entry holds the parameter's
 * bytes, then its read status. SetParameter merges into the value GetParameter gives and writes
 * only a changed parameter that was read with status 2. Descriptions are tolerances (classes 4 and
 * 5) or numerical displays (class 2), and graphism work goes to
 * Extension_AnnotationStandardGraphism. LoadStandard subscribes a QELDrwStandardRemoval that
 * resets the standard when the container is removed.
 */
#include "Extension_AnnotationStandard.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Extension_AnnotationStandardGraphism.h"
#include "QELDrwMappingTable.h"
#include "QELDrwNumDispDescr.h"
#include "QELDrwTolerDescr.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderRoutines.h"
#include "QELEventSubscriber.h"
#include "QELIAEntity.h"
#include "QELIAModel.h"
#include "QELIAnnotationStandard.h"
#include "QELIDrwMappingTable.h"
#include "QELSpecContStream.h"
#include "QELTrace.h"
#include "TIE_QELIAnnotationStandard.h"

QEL_IMPLEMENT_CLASS(Extension_AnnotationStandard, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "ElderAnndCont")

QEL_TIE(QELIAnnotationStandard, Extension_AnnotationStandard, 6);

// Resets the standard of the container it listens to when the container goes.
class QELDrwStandardRemoval : public QELEventSubscriber {
 public:
  // Holds a plain pointer to its owner and takes no reference on it.
  explicit QELDrwStandardRemoval(Extension_AnnotationStandard* owner) : _owner(owner) {}
  // Called by the owner's destructor, so that a later removal event no longer reaches a destroyed
  // owner.
  void Forget() { _owner = nullptr; }
  // Resets the owner's standard only while the owner is still attached.
  void OnRemove(QELBaseUnknown*, QELNotification*, void*, QELCallback) {
    if (_owner) _owner->ResetStandard();
  }

 private:
  Extension_AnnotationStandard* _owner;  // the owner lets go of this first
};

namespace {

// Shares the graphism extension's trace, so messages from both classes go to one trace.
QELTrace& Trace() { return Extension_AnnotationStandardGraphism::Trace(); }

enum class Kind { Other, Tolerance, NumericalDisplay };

// A null kind gives Other, and the comparison is exact and case-sensitive.
Kind KindOf(const char* kind) {
  if (kind && std::strcmp(kind, "TOLERANCE") == 0) return Kind::Tolerance;
  if (kind && std::strcmp(kind, "NUMERICAL_DISPLAY") == 0) return Kind::NumericalDisplay;
  return Kind::Other;
}

// One byte per character, the first 16, blank-padded; characters past Latin-1 have
// no byte and become '?'.
std::string Name16(const QELUnicodeString& text) {
  std::string name(16, ' ');
  std::u32string points = text.ToCodePoints();
  // "ISO" becomes "ISO" followed by 13 blanks, and a name of 20 characters keeps only its first
  // 16.
  for (std::size_t i = 0; i < points.size() && i < 16; ++i)
    name[i] = points[i] <= 0xFF ? static_cast<char>(points[i]) : '?';
  return name;
}

// Number of descriptions of that class in the engine's current container; 0 if tcbnbd writes
// nothing.
int Count(int descriptionClass) {
  int count = 0;
  tcbnbd(&descriptionClass, &count);
  return count;
}

// The code of a record as a NUL-ended text of at most 8 characters, blank-padded.
std::string CodeOf(const QELDrwSTDParameter& record) {
  // strnlen stops at 12 bytes even with no NUL. resize then pads a short code to 8 and substr cuts
  // a longer one, so "ABC" gives "ABC" followed by five blanks.
  std::string code(record.code, strnlen(record.code, sizeof record.code));
  code.resize(8, ' ');
  return code.substr(0, 8);
}

// A record whose size, count or element would take a read or write outside its
// buffer is no record.
bool Sound(const QELDrwSTDParameter& record) {
  // Size must be a whole number of elements and fit the engine read buffer in GetParameter. With
  // size 16 and count 4, element 4 addresses bytes 12 to 15, and element 5 is refused.
  return record.size > 0 && record.size <= QELElderMaxParameterBytes && record.count > 0 &&
         record.size % record.count == 0 && record.element >= -1 && record.element <= record.count;
}

// Passes only the type codes the record header lists (1, 4, 8, 14, 18, 26); any other type becomes
// 0.
int EngineType(int type) {
  switch (type) {
    case 1:
    case 4:
    case 8:
    case 14:
    case 18:
    case 26:
      return type;
    default:
      return 0;
  }
}

}  // namespace

// Forget comes before Release, so a subscriber still held by the event side no longer calls back
// into this freed object.
Extension_AnnotationStandard::~Extension_AnnotationStandard() {
  if (_removal) {
    _removal->Forget();
    _removal->Release();
  }
}

// Makes this container the engine's current one, using the Jele of its entity (0 when there is no
// entity), and returns that identifier.
int Extension_AnnotationStandard::MakeCurrent() {
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  int identifier = entity ? entity->GetJele() : 0;
  int two = 2, zero = 0, one = 1;
  tcvcor2(&two, &zero);
  tcbcx01(&two, &one, &identifier);
  return identifier;
}

void Extension_AnnotationStandard::SetParentStandard(const QELUnicodeString& standard) {
  MakeCurrent();
  int noStandard = 1;
  tcbaec(&noStandard);
  // The parent is set only when tcbaec reports 0.
  if (noStandard != 0) return;
  std::string name = Name16(standard);
  // Name16 pads to 16, so "ANSI" matches here and is sent as "ASME".
  if (name == "ANSI            ") name = "ASME            ";
  int error = 0;
  tcbcus(name.c_str(), &error);
}

int Extension_AnnotationStandard::CreateStandard() {
  int identifier = MakeCurrent();
  return crestd(&identifier);
}

// Both routines always run. The result is tcbrzi's when that is nonzero, otherwise tctpji's.
int Extension_AnnotationStandard::ResetStandard() {
  MakeCurrent();
  int one = 1;
  int result = tcbrzi(&one);
  int reset = tctpji();
  return result != 0 ? result : reset;
}

void Extension_AnnotationStandard::LoadStandard() {
  MakeCurrent();
  // The removal subscriber is created on the first load. _removalRegistered becomes 1 only when
  // AddCallback answers nonzero.
  if (!_removalRegistered) {
    _removal = new QELDrwStandardRemoval(this);
    _removalRegistered =
        _removal->AddCallback(GetImpl(), QELSpecContStream::EvtRemoveContainer,
                              static_cast<QELCallbackMethod>(&QELDrwStandardRemoval::OnRemove)) != 0
            ? 1
            : 0;
  }
  // Resets before tctini and tctrea, so the standard is read into a cleared state.
  ResetStandard();
  int work = 0;
  tctini(&work);
  tctrea(&work);
  // The mapping table is looked up only while it is still empty.
  if (!_mappingTable) _mappingTable = QELDrwMappingTable::FindFeature(GetImpl());
}

void Extension_AnnotationStandard::GetParameter(QELDrwSTDParameter record, void* buffer,
                                                int& status, int reread) {
  // A null buffer or an unsound record returns with the buffer and status untouched.
  if (!buffer || !Sound(record)) return;
  int one = 1, error = 0;
  giunum(&one, &error);
  MakeCurrent();
  const std::string code = CodeOf(record);
  const std::size_t size = static_cast<std::size_t>(record.size);
  auto cached = _cache.find(code);
  // Only reread 0 uses the cache. Reread 1 reads through gyrepn and is never cached; any other
  // value reads by mode and refreshes the cache entry.
  if (cached != _cache.end() && reread == 0) {
    std::memset(buffer, 0, size);
    // The buffer is zeroed first, so a record asking for more bytes than the entry holds gets
    // zeros past them. The last byte of the entry is the status, not data.
    std::memcpy(buffer, cached->second.data(), std::min(size, cached->second.size() - 1));
    status = cached->second.back();
    return;
  }
  // The engine writes the parameter as it knows it; a record that says less must not
  // let it write past the caller's buffer.
  std::vector<unsigned char> read(QELElderMaxParameterBytes, 0);
  int type = EngineType(record.type), count = record.count, readStatus = 0, zero = 0;
  char padded[8];
  std::memcpy(padded, code.data(), 8);
  if (reread == 1) {
    gyrepn(&one, &zero, padded, &type, &count, read.data(), &readStatus, &error);
  } else if (record.mode == 1) {
    gyrcpn(&one, padded, &type, &count, read.data(), &readStatus, &error);
  } else {
    int indexId = record.indexId, work = 0;
    tculxg(&one, &one, &indexId, &error, read.data(), &readStatus, &work, &work);
  }
  // Only record.size bytes reach the caller, whatever the engine wrote into read.
  std::memcpy(buffer, read.data(), size);
  // A refused read is not remembered: the next read asks the engine again.
  if (reread != 1 && error == 0) {
    std::vector<unsigned char> entry(read.begin(), read.begin() + record.size);
    entry.push_back(static_cast<unsigned char>(readStatus));
    _cache[code] = std::move(entry);
  }
  // Any other read status leaves status as the caller set it; SetParameter starts it at 1.
  if (readStatus == 1 || readStatus == 2) status = readStatus;
}

// Returns 0 only when the engine took the new value. A bad input, an unchanged value, a status
// other than 2 or an engine error each give 1.
int Extension_AnnotationStandard::SetParameter(QELDrwSTDParameter record, const void* value, int) {
  if (!value || !Sound(record)) return 1;
  const std::size_t size = static_cast<std::size_t>(record.size);
  const std::size_t element = size / static_cast<std::size_t>(record.count);
  std::vector<unsigned char> old(size, 0);
  int status = 1;
  GetParameter(record, old.data(), status, 0);
  std::vector<unsigned char> changed = old;
  const auto* bytes = static_cast<const unsigned char*>(value);
  if (record.element == -1) {
    std::memcpy(changed.data(), bytes, size);
  } else if (record.element == 0) {
    for (int k = 0; k < record.count; ++k)
      std::memcpy(changed.data() + k * element, bytes, element);
  } else {
    std::memcpy(changed.data() + (record.element - 1) * element, bytes, element);
  }
  // An unchanged value returns 1 without calling the engine.
  if (changed == old) return 1;
  // Only a parameter whose read status is 2 may be written.
  if (status != 2) {
    Trace().TraPrint("======> Parametre DRW_GENERAL, on ne peut pas le modifier !!");
    return 1;
  }
  int one = 1, error = 0;
  giunum(&one, &error);
  MakeCurrent();
  const std::string code = CodeOf(record);
  char padded[8];
  std::memcpy(padded, code.data(), 8);
  int type = record.type, count = record.count;
  // Mode 1 writes by code through gymcpn; any other mode writes by index id through tcuwxg.
  if (record.mode == 1) {
    gymcpn(&one, padded, &type, &count, changed.data(), &error);
  } else {
    int indexId = record.indexId, two = 2;
    tcuwxg(&one, &one, &indexId, &two, &error, changed.data());
  }
  Trace().TraPrint("         ierreur = >%d<", error);
  if (error != 0) return 1;  // the cache keeps what the engine still holds
  changed.push_back(static_cast<unsigned char>(status));
  // The new bytes are stored with the status they were read with, so a later GetParameter with
  // reread 0 returns what was written.
  _cache[code] = std::move(changed);
  Trace().TraPrint("Ecriture dans le dico");
  return 0;
}

// Works with _mappingTable as LoadStandard left it, which is empty before the first load.
void Extension_AnnotationStandard::InitMappingTable() {
  Extension_AnnotationStandardGraphism::InitMappingTable(GetImpl(), _mappingTable);
}

int Extension_AnnotationStandard::CreateNewGraphismDescription(const QELUnicodeString& fontName) {
  return Extension_AnnotationStandardGraphism::CreateNewGraphismDescription(
      GetImpl(), _mappingTable, fontName);
}

void Extension_AnnotationStandard::MapGraphism(QELIAEntity* source,
                                               const QELIElderText_var& target) {
  Extension_AnnotationStandardGraphism::MapGraphism(GetImpl(), source, target);
}

// Asks the container's QELIDrwMappingTable; 0 when the container does not offer it.
int Extension_AnnotationStandard::GetGraphism(const QELUnicodeString& fontName) {
  QELIDrwMappingTable_var table(GetImpl());
  return table ? table->GetGraphism(fontName) : 0;
}

// Skipped when there is no entity or no model.
void Extension_AnnotationStandard::CollectGarbage() {
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  if (QELIAModel* model = entity ? entity->GetModel() : nullptr) model->GarbageCollector(1);
}

int Extension_AnnotationStandard::CopyDescription(QELIAEntity* source, int first, int second) {
  if (!source) return 0;
  int one = 1;
  int blocks[QELElderCopyBlockWords] = {};
  // The source's standard is read in its own container.
  int from = QELElderAnnotationEngine::ContainerOf(source->GetJele());
  ResetDraftingPRJ(&one);
  SwapContainer(&from);
  // tcbttd reads the blocks while the source's container is current, and MakeCurrent must follow
  // before tcbtt2 writes them here.
  tcbttd(&first, &second, blocks);
  MakeCurrent();
  ResetDraftingPRJ(&one);
  int result = 0;
  tcbtt2(&first, &second, blocks, &result);
  return result;
}

// --- Descriptions: tolerances are classes 4 and 5, numerical displays class 2; a
// kind's descriptions are numbered from 1 across its classes, class 4 first. ---------

int Extension_AnnotationStandard::GetDescriptionCount(const char* kind) {
  // With 3 descriptions in class 4 and 2 in class 5, a tolerance count is 5.
  MakeCurrent();
  switch (KindOf(kind)) {
    case Kind::Tolerance:
      return Count(4) + Count(5);
    case Kind::NumericalDisplay:
      return Count(2);
    default:
      return 0;
  }
}

// Returns 1 for a known kind, with flag set to the description's number across its classes or 0.
// Other kinds return 0 and leave flag untouched.
int Extension_AnnotationStandard::CheckDescription(const char* kind, const QELUnicodeString& name,
                                                   int& flag) {
  Kind k = KindOf(kind);
  if (k == Kind::Other) return 0;
  MakeCurrent();
  std::string padded = Name16(name);
  int zero = 0, found = 1, descriptionClass = k == Kind::Tolerance ? 4 : 2;
  tcbxfd(padded.c_str(), &descriptionClass, &zero, &found, &zero);
  if (found == 0 && k == Kind::Tolerance) {
    // A tolerance of the second class counts after those of the first.
    int second = 5, inSecond = 1;
    tcbxfd(padded.c_str(), &second, &zero, &inSecond, &zero);
    // With 3 descriptions in class 4, a name that is second in class 5 gives flag 5.
    found = inSecond ? Count(4) + inSecond : 0;
  }
  flag = found;
  return 1;
}

int Extension_AnnotationStandard::GetDescriptionName(const char* kind, int index,
                                                     QELUnicodeString& name) {
  Kind k = KindOf(kind);
  if (k == Kind::Other) return 0;
  MakeCurrent();
  int descriptionClass = k == Kind::Tolerance ? 4 : 2;
  // With 3 descriptions in class 4, tolerance index 5 reads the second description of class 5.
  if (k == Kind::Tolerance && index > Count(4)) {
    index -= Count(4);
    descriptionClass = 5;
  }
  char buffer[17];
  std::memset(buffer, ' ', 16);
  buffer[16] = '\0';
  int work = 0;
  tcbvue(&descriptionClass, &index, buffer, &work);
  // All 16 characters are kept, trailing blanks included, and they stay blanks if tcbvue writes
  // nothing.
  name = QELUnicodeString(std::string(buffer, 16));
  return 1;
}

// The caller owns the returned description. The result is null for an unknown kind or a failed
// load.
QELDrwSTDDescr* Extension_AnnotationStandard::GetDescription(const char* kind,
                                                             const QELUnicodeString& name) {
  MakeCurrent();
  std::unique_ptr<QELDrwSTDDescr> description;
  std::string padded = Name16(name);
  if (KindOf(kind) == Kind::Tolerance) {
    auto tolerance = std::make_unique<QELDrwTolerDescr>();
    (*tolerance)[QELDrwTolerDescr::TolName].SetCharX16(padded.c_str());
    description = std::move(tolerance);
  } else if (KindOf(kind) == Kind::NumericalDisplay) {
    auto display = std::make_unique<QELDrwNumDispDescr>();
    (*display)[QELDrwNumDispDescr::NDName].SetCharX16(padded.c_str());
    description = std::move(display);
  }
  // The name is set as 16 characters before loading, because LoadDescriptionFromModel reads the
  // description by that name.
  if (!description || !description->LoadDescriptionFromModel()) return nullptr;
  return description.release();
}

QELDrwSTDDescr* Extension_AnnotationStandard::GetDescriptionByIndex(const char* kind, int index) {
  QELUnicodeString name;
  if (!GetDescriptionName(kind, index, name)) return nullptr;
  return GetDescription(kind, name);
}

int Extension_AnnotationStandard::AddDescription(QELDrwSTDDescr* description) {
  if (!description) return 0;
  MakeCurrent();
  // A description of another kind is not written, yet it still reloads the standard and returns 1.
  if (KindOf(description->Type()) != Kind::Other && !description->CreateDescriptionInModel())
    return 0;
  // Reloads so that the standard is read again with the new description.
  LoadStandard();
  return 1;
}

// --- Project elements ---------------------------------------------------------------------

HRESULT Extension_AnnotationStandard::GetProjectElement(QELIAEntity* source, const double** first,
                                                        const double** second, int& firstCount,
                                                        int& secondCount) {
  // Runs in whatever container is current, since MakeCurrent is not called. The first engine error
  // ends it with E_FAIL.
  if (!source || !first || !second) return E_FAIL;
  int one = 1, type = QELElderAnnotationData::ProjectElementType, element = 0, error = 0;
  ResetDraftingPRJ(&one);
  reclin(source, &type, &element, &error);
  if (error != 0) return E_FAIL;
  igraplus(&element, &error);
  if (error != 0) return E_FAIL;
  int data = QELElderAnnotationData::FirstData;
  DataAccess(&element, &data, first, &firstCount, &error);
  if (error != 0) return E_FAIL;
  data = QELElderAnnotationData::SecondData;
  DataAccess(&element, &data, second, &secondCount, &error);
  return error == 0 ? S_OK : E_FAIL;
}

int Extension_AnnotationStandard::CompareProjectElement(const double* first, int firstCount,
                                                        const double* second, int secondCount) {
  Trace().TraPrint("Extension_AnnotationStandard::CompareProjectElement");
  // Negative counts, or a null array with a nonzero count, give 0.
  if (firstCount < 0 || secondCount < 0 || (firstCount && !first) || (secondCount && !second))
    return 0;
  MakeCurrent();
  int one = 1, element = 0, error = 0;
  ResetDraftingPRJ(&one);
  // Compares against the project element of this container, read through jprjmdl.
  jprjmdl(&element, &error);
  if (error == 0) igraplus(&element, &error);
  if (error != 0) return 0;
  const double* kept[2] = {nullptr, nullptr};
  int counts[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    int data = k == 0 ? QELElderAnnotationData::FirstData : QELElderAnnotationData::SecondData;
    DataAccess(&element, &data, &kept[k], &counts[k], &error);
    if (error != 0) return 0;
  }
  // A count of 0 skips memcmp, so a null array with count 0 is accepted. Comparison is bytewise,
  // so 0.0 and -0.0 differ.
  auto same = [](const double* a, const double* b, int n) {
    return n == 0 || std::memcmp(a, b, sizeof(double) * static_cast<std::size_t>(n)) == 0;
  };
  // 1 only when both counts and both arrays match.
  return counts[0] == firstCount && counts[1] == secondCount && same(kept[0], first, firstCount) &&
                 same(kept[1], second, secondCount)
             ? 1
             : 0;
}

HRESULT Extension_AnnotationStandard::CopyProjectElement(int firstCount, const double* first,
                                                         int secondCount, const double* second) {
  Trace().TraPrint("Extension_AnnotationStandard::CopyProjectElement");
  if (firstCount < 0 || secondCount < 0 || (firstCount && !first) || (secondCount && !second))
    return E_INVALIDARG;
  MakeCurrent();
  int type = QELElderAnnotationData::ProjectElementType, data = QELElderAnnotationData::FirstData;
  int element = 0, error = 0;
  // defele creates the element with the first data, and ajodes then adds the second data to it.
  defele(&type, &data, &firstCount, first, &element, &error);
  if (error != 0) return E_FAIL;
  data = QELElderAnnotationData::SecondData;
  ajodes(&element, &data, &secondCount, second, &error);
  return error == 0 ? S_OK : E_FAIL;
}
