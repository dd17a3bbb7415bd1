#include "Extension_AnnotationStandard.h"

#include <vector>

#include "QELDrwFeatureTypes.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELIAnnotationStandard.h"
#include "QELIContainer.h"
#include "TIE_QELIAnnotationStandard.h"

QEL_IMPLEMENT_CLASS(Extension_AnnotationStandard, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "ElderAnndCont")

QEL_TIE(QELIAnnotationStandard, Extension_AnnotationStandard, 6);

namespace {

// A block given with a count but no data, or a negative count, is no block.
bool Read(const double* data, int count, std::vector<double>& block) {
  if (count < 0 || (count > 0 && !data)) return false;
  block.assign(data, data + count);
  return true;
}

// The Elder data of the extended container; null when the container is gone.
QELElderAnnotationData* ElderData(const QELBaseUnknown* extension) {
  return QELElderAnnotationEngine::DataOf(extension->GetImpl());
}

}  // namespace

void Extension_AnnotationStandard::SetParentStandard(const QELUnicodeString& standard) {
  QELElderAnnotationData* data = ElderData(this);
  if (!data || !data->HasStandard()) return;
  std::string name = standard.ToUTF8().substr(0, 16);
  name.resize(16, ' ');
  data->SetStandard(name == "ANSI            " ? "ASME            " : name);
}

HRESULT Extension_AnnotationStandard::Slot01() {
  QELElderAnnotationData* data = ElderData(this);
  if (!data) return E_FAIL;
  data->CreateStandard();
  return S_OK;
}

HRESULT Extension_AnnotationStandard::Slot02() {
  if (QELElderAnnotationData* data = ElderData(this)) data->CreateStandard();
  if (_mappingTable) return S_OK;
  QELIContainer_var container(GetImpl());
  if (!container) return E_FAIL;
  QELListValQELBaseUnknown_var features;
  container->ListMembersHere("QELISpecObject", features);
  for (int i = 1; i <= features.Size(); ++i) {
    QELBaseUnknown* feature = features[i] ? features[i]->GetImpl() : nullptr;
    if (feature && feature->IsAKindOf(DfDrwMappingTable.ConvertToChar())) {
      _mappingTable = features[i];
      break;
    }
  }
  return _mappingTable ? S_OK : E_FAIL;
}

HRESULT Extension_AnnotationStandard::Slot03() {
  ++_resets;
  return S_OK;
}

void Extension_AnnotationStandard::InitMappingTable() {
  // The table's lists mirror the engine's graphism descriptions; with no engine
  // there are none, and the lists stay empty.
  _mappingFilled = static_cast<bool>(_mappingTable);
}

int Extension_AnnotationStandard::CompareProjectElement(const double* first, int firstCount,
                                                        const double* second, int secondCount) {
  std::vector<double> a, b, kept281, kept282;
  if (!Read(first, firstCount, a) || !Read(second, secondCount, b)) return 0;
  QELElderAnnotationData* data = ElderData(this);
  if (!data || !data->GetProjectElement(kept281, kept282)) return 0;
  return a == kept281 && b == kept282 ? 1 : 0;
}

HRESULT Extension_AnnotationStandard::CopyProjectElement(int firstCount, const double* first,
                                                         int secondCount, const double* second) {
  std::vector<double> a, b;
  if (!Read(first, firstCount, a) || !Read(second, secondCount, b)) return E_INVALIDARG;
  QELElderAnnotationData* data = ElderData(this);
  if (!data) return E_FAIL;
  data->SetProjectElement(std::move(a), std::move(b));
  return S_OK;
}
