// A formula: a knowledge relation that computes its output parameter from a body
// text over its input parameters, such as "a1 + a2 * 2" or "a1 + \"-\" + a2". Inputs
// are named in the body by their names or as a1, a2, ... in input order. Numbers may
// carry a unit ("2mm", "90deg"); lengths and angles only add to their own kind. "+"
// joins texts when either side is a text. While activated and synchronous, the
// formula is evaluated again whenever an input changes.
#pragma once

#include <functional>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELIParmPublisher.h"
#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELWskParm.h"

class QELFormula : public QELBaseUnknown, private QELWskParm::Listener {
  QEL_DECLARE_CLASS
 public:
  QELFormula(const QELUnicodeString& name, const QELUnicodeString& comment);
  ~QELFormula() override;
  QELFormula(const QELFormula&) = delete;
  QELFormula& operator=(const QELFormula&) = delete;

  // Sets output, inputs and body together; E_FAIL (nothing changed, the reason in
  // GetError) when the output is null or the body is not well formed over those
  // inputs. A value that cannot be computed yet (a division by zero) is no reason.
  HRESULT Define(QELWskParm* output, const std::vector<QELWskParm*>& inputs, const QELUnicodeString& body);
  // The same on the current output.
  HRESULT Modify(const std::vector<QELWskParm*>& inputs, const QELUnicodeString& body);
  // QELIWskRelationExp: the same with the inputs as a list of parameters.
  HRESULT Modify(const QELUnicodeString& body, const QELListValQELBaseUnknown_var& inputs,
                 const QELIParmPublisher_var& publisher, int evaluate);
  // QELIWskRelationExp: the body with its inputs' names in place of a1, a2...
  QELUnicodeString Body(const QELIParmPublisher_var& publisher);
  // Why the last definition or evaluation failed; empty after a success.
  QELUnicodeString GetError() const { return _error; }
  QELWskParm* GetOutput() const { return _output; }
  const std::vector<QELWskParm*>& GetInputs() const { return _inputs; }

  // QELIWskRelation
  QELUnicodeString Name() { return _name; }
  void Rename(const QELUnicodeString& name) { _name = name; }
  QELUnicodeString Show() { return _body; }
  QELUnicodeString Type() { return "Formula"; }
  QELUnicodeString Comment() { return _comment; }
  void SetComment(const QELUnicodeString& comment) { _comment = comment; }
  int UserAccess() { return _userAccess; }
  void SetUserAccess(int access) { _userAccess = access; }
  void ClearParameters();
  void Add(const QELIWskParm_var& parameter, int role);
  void Suppress(const QELIWskParm_var& parameter);
  void Replace(const QELIWskParm_var& oldParameter, const QELIWskParm_var& newParameter);
  QELListValQELBaseUnknown_var Parameters();
  QELListValQELBaseUnknown_var OutParameters();
  QELListValQELBaseUnknown_var InParameters();
  int IsSynchronous() { return _synchronous; }
  void SetSynchronous(int synchronous) { _synchronous = synchronous != 0; }
  int CanBeEvaluated();
  int Evaluate();
  int IsUpdated() { return _updated; }
  void SetNotUpdated() { _updated = false; }
  QELListValQELBaseUnknown_var ModifiedParms();
  void Activate();
  void Desactivate();
  int IsActivated() { return _activated; }
  QELIWskParm_var ActivityFacet();
  QELBaseUnknown_var Root() { return QELBaseUnknown_var(); }
  int IsHidden() { return _hidden; }
  void SetHidden(int hidden) { _hidden = hidden != 0; }

  // A formula of the same name, comment, body and state over the parameters map gives
  // for its own (map answers a parameter itself to keep it); null when the copy cannot
  // be defined. The caller owns the one reference.
  QELFormula* Duplicate(const std::function<QELWskParm*(QELWskParm*)>& map) const;

  // QELIParmRestore: listens to its inputs again, activates and evaluates; S_OK when
  // the output was computed.
  HRESULT Restore();
  // Puts back a saved formula's state after Define, without evaluating: the output
  // keeps its saved value, and an activated formula listens to its inputs again.
  void RestoreState(int userAccess, bool synchronous, bool hidden, bool activated, bool updated);

 private:
  void OnParmChanged(QELWskParm* parameter) override;
  void OnParmDeleted(QELWskParm* parameter) override;
  void SetInputs(const std::vector<QELWskParm*>& inputs);
  void SetOutput(QELWskParm* output);
  void SetActivity(bool on);

  QELUnicodeString _name;
  QELUnicodeString _comment;
  QELUnicodeString _body;
  QELUnicodeString _error;
  int _userAccess = 0;
  bool _synchronous = true;
  bool _activated = false;
  bool _updated = false;
  bool _hidden = false;
  bool _evaluating = false;
  QELWskParm* _output = nullptr;       // one reference
  std::vector<QELWskParm*> _inputs;    // one reference each, listened to
  std::vector<QELWskParm*> _modified;  // outputs changed by the last evaluation
  QELWskParm* _activity = nullptr;     // made on first demand; one reference
};
