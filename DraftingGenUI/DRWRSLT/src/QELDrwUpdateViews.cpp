#include "QELDrwUpdateViews.h"

#include <algorithm>
#include <chrono>

#include "QELDrwResult.h"
#include "QELDrwViewReads.h"
#include "QELDrwViewResult.h"
#include "QELHlrView.h"
#include "QELIHlrView.h"
#include "QELISpecObject.h"

namespace {

// The views' generations prepared for the side-by-side update, by view index. Whatever
// a view's update did not use goes when the update of the views ends, on every way out.
class PreparedViews {
 public:
  explicit PreparedViews(std::size_t count) : _results(count) {}
  ~PreparedViews() {
    for (std::size_t i = 0; i < _results.size(); ++i) Drop(i);
  }
  PreparedViews(const PreparedViews&) = delete;
  PreparedViews& operator=(const PreparedViews&) = delete;

  // Everything on the calling thread, in view order: the generative feature is made
  // when the view has none, the plane refreshed, and the build run up to its loaded
  // and prepared computer. Preparing codes the regularity of every shared body, so
  // all views are prepared before any computation starts.
  void Prepare(const std::vector<QELIView_var>& views) {
    for (std::size_t i = 0; i < views.size(); ++i) {
      QELISpecObject_var generated = QELDrwResult::GeneratedOrAttached(views[i]);
      if (!generated || generated->IsUpToDate()) continue;
      QELHlrView::RefreshProjectionPlane(views[i]);
      QELDrwViewResult* result = QELDrwViewResult::Of(generated);
      if (result && result->PrepareGeneration()) _results[i] = {generated, result};
    }
  }
  void Start() {
    for (const Entry& entry : _results)
      if (entry.result) entry.result->StartGeneration();
  }
  // After the view's update: a prepared state its build did not take goes.
  void Drop(std::size_t index) {
    Entry& entry = _results[index];
    if (entry.result) entry.result->DropPrepared();
    entry = {};
  }

 private:
  struct Entry {
    QELISpecObject_var generated;  // keeps the result alive
    QELDrwViewResult* result = nullptr;
  };
  std::vector<Entry> _results;
};

QELHlrView* GenerativeOf(const QELIView_var& view) {
  QELISpecObject_var generated = view ? DrwGeneratedView(view) : QELISpecObject_var();
  return generated ? QELSpecObjectExt::ExtensionOf<QELHlrView>(QELBaseUnknown_var(generated),
                                                               IID_QELIHlrView)
                   : nullptr;
}

// The view's own update succeeds when its generation fails: the generative view only
// marks itself failed.
bool Failed(const QELIView_var& view) {
  QELHlrView* generative = GenerativeOf(view);
  return generative && generative->GetUpdateStatus() == 1;
}

}  // namespace

std::string QELDrwViewFailure(const QELIView_var& view) {
  QELHlrView* generative = GenerativeOf(view);
  if (!generative) return {};
  // A drawing read without its part shows lines that no update can renew: told before
  // any update.
  const QELUnicodeString missing = DrwViewPartMissing(view);
  if (!missing.IsNull()) return missing.ToUTF8();
  return generative->GetUpdateStatus() == 1 ? generative->GetFailure() : std::string();
}

HRESULT QELDrwUpdateViews(const std::vector<QELIView_var>& views, bool sequential,
                          const QELDrwViewUpdated& updated) {
  if (std::any_of(views.begin(), views.end(), [](const QELIView_var& view) { return !view; }))
    return E_INVALIDARG;
  PreparedViews prepared(views.size());
  if (!sequential) {
    prepared.Prepare(views);
    prepared.Start();
  }
  HRESULT outcome = S_OK;
  for (std::size_t i = 0; i < views.size(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    int result = views[i]->Update(QELBaseUnknown_var());
    prepared.Drop(i);
    if (result == 0 && Failed(views[i])) result = 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != 0) outcome = E_FAIL;
    if (updated) updated(static_cast<int>(i), views[i], result, seconds);
  }
  return outcome;
}
