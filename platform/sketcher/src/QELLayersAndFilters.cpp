// The layer filter of a document: every layer shown and layer 0 current until told
// otherwise.
#include <map>

#include "QELBaseUnknown.h"
#include "QELILayersAndFilters.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELILayersAndFilters.h"

// Registered as a data extension of "QELDocument", so each document keeps its own layer state.
class QELLayersAndFilters : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // A layer is visible unless it has an entry marked hidden. The count test comes first, so asking
  // about an unknown layer does not insert it into the map.
  int IsLayerVisible(int layer) { return _hidden.count(layer) && _hidden[layer] ? 0 : 1; }
  HRESULT ShowLayer(int layer, int shown) {
    if (layer < 0) return E_INVALIDARG;
    // A shown value of 0 hides the layer, and any other value shows it.
    _hidden[layer] = !shown;
    return S_OK;
  }
  QELUnicodeString GetLayerName(int layer) {
    auto it = _names.find(layer);
    // A layer that was never named gives an empty string.
    return it == _names.end() ? QELUnicodeString() : it->second;
  }
  HRESULT SetLayerName(int layer, const QELUnicodeString& name) {
    if (layer < 0) return E_INVALIDARG;
    _names[layer] = name;
    return S_OK;
  }
  QELUnicodeString GetFilter() { return _filter; }
  HRESULT SetFilter(const QELUnicodeString& name) {
    _filter = name;
    // A new filter forgets every hidden layer, so all layers show again. The names and the current
    // layer are kept.
    _hidden.clear();
    return S_OK;
  }
  int GetCurrentLayer() { return _current; }
  HRESULT SetCurrentLayer(int layer) {
    if (layer < 0) return E_INVALIDARG;
    _current = layer;
    return S_OK;
  }

 private:
  // Holds only the layers passed to ShowLayer since the last SetFilter; a missing entry means
  // visible.
  std::map<int, bool> _hidden;
  std::map<int, QELUnicodeString> _names;
  QELUnicodeString _filter;
  int _current = 0;
};

QEL_IMPLEMENT_CLASS(QELLayersAndFilters, QELBaseUnknown, DataExtension, "Sketcher", "QELDocument")
QEL_TIE(QELILayersAndFilters, QELLayersAndFilters, 6);
