// The Elder data of one Elder annotation container ("ElderAnndCont"): the drafting
// standard the engine keeps in it and its project element (type 143, whose data 281
// and 282 are two arrays of reals). A data extension of "ElderAnndCont" keeps one per
// container, and the container answers QELIPersistentContent with it, so the data is
// saved and read with the container's document.
#pragma once

#include <string>
#include <vector>

#include "QELIPersistentContent.h"
#include "QELMetaClass.h"
#include "QELTie.h"

class QELIAEntity;

class QELElderAnnotationData : public QELIPersistentContent, public QELTieCore {
  QEL_DECLARE_CLASS
 public:
  // The project element's type and the numbers of its two data.
  static constexpr int ProjectElementType = 143;
  static constexpr int FirstData = 281;
  static constexpr int SecondData = 282;

  // One reference for the caller.
  static QELElderAnnotationData* Create();
  QELElderAnnotationData(const QELElderAnnotationData&) = delete;
  QELElderAnnotationData& operator=(const QELElderAnnotationData&) = delete;

  // The standard: none until created; a created standard has a name of 16 characters
  // (blank until one is set).
  bool HasStandard() const { return _hasStandard; }
  // Creating again keeps the name.
  void CreateStandard();
  // The name cut or padded to 16 characters; it also becomes the engine's current
  // standard. E_FAIL, and nothing changed, while the container has no standard.
  HRESULT SetStandard(const std::string& name);
  const std::string& GetStandard() const { return _standard; }

  // The project element: none until one is set; setting replaces it whole.
  bool HasProjectElement() const { return _hasProjectElement; }
  void SetProjectElement(std::vector<double> first, std::vector<double> second);
  // False, and nothing written, when the container has none.
  bool GetProjectElement(std::vector<double>& first, std::vector<double>& second) const;

  // The container the data belongs to (no reference: the container holds the data).
  void SetContainer(QELBaseUnknown* container) { _container = container; }
  QELBaseUnknown* GetContainer() const { return _container; }
  // The container's entity in the engine, made on first demand and kept with the data;
  // the engine knows the container by its identifier from then on.
  QELIAEntity* GetEntity();

  // QELIPersistentContent. The data holds no addressable objects.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;
  HRESULT SaveContent(std::string& bytes) override;
  // E_FAIL, and nothing changed, for bytes that are cut, too long or not this format.
  HRESULT ReadContent(const std::string& bytes) override;
  HRESULT AddressOf(QELBaseUnknown* object, std::string& address) override;
  QELBaseUnknown* ObjectAt(const std::string& address) override;

  // The dictionary's view of the data (it serves its own interface request).
  void* TieInterface(const IID& asked) override;
  ULONG TieAddRef() override { return AddRef(); }
  ULONG TieRelease() override { return Release(); }

 protected:
  ~QELElderAnnotationData() override;

 private:
  QELElderAnnotationData() = default;

  QELBaseUnknown* _container = nullptr;
  QELIAEntity* _entity = nullptr;  // with a reference
  bool _hasStandard = false;
  std::string _standard;
  bool _hasProjectElement = false;
  std::vector<double> _first;   // data 281
  std::vector<double> _second;  // data 282
};
