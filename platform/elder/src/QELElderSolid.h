// An Elder solid of a model container: the body it stands for, its Fr domains (one body
// per volume domain, copied from the body when the solid is made) and its display state
// (shown, on a visible layer). It answers IID_QELBody with its body.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELBody;

class QELElderSolid : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Takes a reference on body and makes the Fr domains in body's factory.
  QELElderSolid(QELBody* body, int shown, int onVisibleLayer);
  QELElderSolid(const QELElderSolid&) = delete;
  QELElderSolid& operator=(const QELElderSolid&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;

  // The solid behind any interface of it; null for anything else.
  static QELElderSolid* FromObject(const QELBaseUnknown* object);

  int IsShown() const { return _shown && _onVisibleLayer ? 1 : 0; }
  // The domains follow: a hidden solid's domains are hidden, so that copies of them are.
  void SetShown(int shown);
  QELBody* GetBody() const { return _body; }
  const std::vector<QELBody*>& GetFrDomains() const { return _domains; }

 protected:
  ~QELElderSolid() override;

 private:
  void MakeFrDomains();
  void ShowDomains();
  QELBody* _body;                  // with a reference
  std::vector<QELBody*> _domains;  // each with a reference
  int _shown;
  int _onVisibleLayer;
};
