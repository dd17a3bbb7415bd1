/*
 * Ties one output parameter to a list of input parameters through a text body that an evaluator
 * computes while it parses, tracking powers of length and angle. Define checks the body against
 * the parameters, holds a reference to each one and listens to the inputs. An input change marks
 * the result stale, and when the formula is active and synchronous it re-evaluates at once,
 * writing the output and recording it in the modified list. Errors split in two: a malformed body
 * is refused at Define, while a failure that depends on values, such as division by zero, is
 * accepted and reported when evaluating. A boolean activity parameter, created on request, mirrors
 * the activated flag. Inputs can be named by their own names or as a1, a2 and so on, and Body
 * rewrites the numbered forms to names.
 */
#include "QELFormula.h"
#include "QELIWskRelationExp.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "QELParmDictionary.h"

QEL_IMPLEMENT_CLASS(QELFormula, QELBaseUnknown, Implementation, "LiteralFeatures")

namespace {
// A value met while evaluating: a number with its dimension (powers of length and
// angle), a text or a truth value.
struct Value {
  // A truth value keeps 1.0 or 0.0 in number; only Text uses the text field.
  enum Kind { Number, Text, Truth } kind = Number;
  double number = 0.0;
  // Dimension powers: 2mm * 3mm gives length 2, and a length divided by a length gives 0.
  int length = 0;
  int angle = 0;
  std::string text;
};

// Why evaluation stopped: a body that can never be evaluated over these inputs, or
// a value that cannot be computed now.
struct EvalError {
  // True when no input values could make the body work. False for value-dependent failures such as
  // division by zero.
  bool malformed;
  std::string reason;
};

// Only a pure length or a pure angle gets its magnitude's unit formatting. A plain number or any
// other power uses generic formatting.
std::string ShowNumber(const Value& v) {
  if (v.length == 1 && v.angle == 0) return QELParmDictionary::LengthType()->ShowNumber(v.number).ToUTF8();
  if (v.length == 0 && v.angle == 1) return QELParmDictionary::AngleType()->ShowNumber(v.number).ToUTF8();
  return QELWskFormatNumber(v.number).ToUTF8();
}

std::string AsText(const Value& v) {
  if (v.kind == Value::Text) return v.text;
  if (v.kind == Value::Truth) return v.number != 0.0 ? "true" : "false";
  return ShowNumber(v);
}

std::string DimensionName(const Value& v) {
  if (v.kind == Value::Text) return "a text";
  if (v.kind == Value::Truth) return "a boolean";
  if (v.length == 0 && v.angle == 0) return "a number";
  if (v.length == 1 && v.angle == 0) return "a length";
  if (v.length == 0 && v.angle == 1) return "an angle";
  return "a number of dimension length^" + std::to_string(v.length) + " angle^" + std::to_string(v.angle);
}

// Recursive descent over the body, computing as it reads:
//   sum := product (("+" | "-") product)*   product := unary (("*" | "/") unary)*
//   unary := ("-" | "+") unary | primary
//   primary := number [unit] | "text" | name | "(" sum ")"
class Evaluator {
 public:
  // Keeps references, so the body and the inputs must outlive the evaluator, as they do inside
  // Check.
  Evaluator(const std::string& body, const std::vector<QELWskParm*>& inputs) : _s(body), _inputs(inputs) {}

  // The whole body must be consumed. For "1 2", Sum stops after 1 and the leftover "2" is reported
  // at position 3.
  Value Run() {
    Value v = Sum();
    Skip();
    if (_pos < _s.size()) Malformed("unexpected \"" + _s.substr(_pos, 1) + "\" at " + std::to_string(_pos + 1));
    return v;
  }

 private:
  // Both throw an EvalError, which Check catches; no partial Value escapes.
  [[noreturn]] void Malformed(const std::string& reason) { throw EvalError{true, reason}; }
  [[noreturn]] void Invalid(const std::string& reason) { throw EvalError{false, reason}; }

  void Skip() {
    while (_pos < _s.size() && std::isspace(static_cast<unsigned char>(_s[_pos]))) ++_pos;
  }
  bool Accept(char c) {
    Skip();
    if (_pos < _s.size() && _s[_pos] == c) {
      ++_pos;
      return true;
    }
    return false;
  }
  static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  // Includes '.', so a dotted name is read as one token.
  static bool NamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
  std::string ReadName() {
    size_t start = _pos;
    while (_pos < _s.size() && NamePart(_s[_pos])) ++_pos;
    return _s.substr(start, _pos - start);
  }

  // Addition and subtraction need two numbers with equal powers, so "2mm + 1deg" and "true + 1"
  // are malformed.
  void SameDimension(const Value& a, const Value& b, const char* op) {
    if (a.kind != Value::Number || b.kind != Value::Number)
      Malformed(std::string("\"") + op + "\" between " + DimensionName(a) + " and " + DimensionName(b));
    if (a.length != b.length || a.angle != b.angle)
      Malformed(std::string("\"") + op + "\" between " + DimensionName(a) + " and " + DimensionName(b) +
                ": the units do not match");
  }

  Value Sum() {
    Value left = Product();
    for (;;) {
      if (Accept('+')) {
        Value right = Product();
        // The + operator concatenates as soon as either side is text, left to right. 1 + 2 + "x"
        // gives "3x", while "x" + 1 + 2 gives "x12".
        if (left.kind == Value::Text || right.kind == Value::Text) {
          left.text = AsText(left) + AsText(right);
          left.kind = Value::Text;
          continue;
        }
        SameDimension(left, right, "+");
        left.number += right.number;
      } else if (Accept('-')) {
        Value right = Product();
        SameDimension(left, right, "-");
        left.number -= right.number;
      } else {
        return left;
      }
    }
  }

  // Multiplication and division accept numbers of any dimension, but never text or truth values.
  void Numbers(const Value& a, const Value& b, const char* op) {
    if (a.kind != Value::Number || b.kind != Value::Number)
      Malformed(std::string("\"") + op + "\" between " + DimensionName(a) + " and " + DimensionName(b));
  }

  Value Product() {
    Value left = Unary();
    for (;;) {
      if (Accept('*')) {
        Value right = Unary();
        Numbers(left, right, "*");
        left.number *= right.number;
        // Powers add when multiplying and subtract when dividing, so an angle times a length gives
        // length 1 and angle 1.
        left.length += right.length;
        left.angle += right.angle;
      } else if (Accept('/')) {
        Value right = Unary();
        Numbers(left, right, "/");
        left.length -= right.length;
        left.angle -= right.angle;
        // This failure is not malformed, because it depends on the divisor's current value; Define
        // still accepts such a body.
        if (right.number == 0.0) Invalid("division by zero");
        left.number /= right.number;
      } else {
        return left;
      }
    }
  }

  Value Unary() {
    // Sign operators nest, so "--2" gives 2. They apply only to numbers, and the dimension is
    // kept.
    if (Accept('-')) {
      Value v = Unary();
      if (v.kind != Value::Number) Malformed("\"-\" before " + DimensionName(v));
      v.number = -v.number;
      return v;
    }
    if (Accept('+')) {
      Value v = Unary();
      if (v.kind != Value::Number) Malformed("\"+\" before " + DimensionName(v));
      return v;
    }
    return Primary();
  }

  Value Primary() {
    Skip();
    // An empty body, or one ending in an operator such as "1 +", fails here.
    if (_pos >= _s.size()) Malformed("the body ends where a value is expected");
    char c = _s[_pos];
    if (c == '(') {
      ++_pos;
      Value v = Sum();
      if (!Accept(')')) Malformed("\")\" missing at " + std::to_string(_pos + 1));
      return v;
    }
    if (c == '"') return Text();
    // A leading '.' starts a number, so ".5" reads as 0.5.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
    if (NameStart(c)) return Name();
    Malformed("unexpected \"" + std::string(1, c) + "\" at " + std::to_string(_pos + 1));
  }

  Value Text() {
    Value v;
    v.kind = Value::Text;
    ++_pos;
    while (_pos < _s.size() && _s[_pos] != '"') {
      // A backslash makes the next character literal, so "a\"b" yields a"b. A backslash right
      // before the end is kept, and the text is then reported as not closed.
      if (_s[_pos] == '\\' && _pos + 1 < _s.size()) ++_pos;
      v.text += _s[_pos++];
    }
    if (_pos >= _s.size()) Malformed("a text is not closed");
    ++_pos;
    return v;
  }

  Value Number() {
    Value v;
    auto [end, ec] = std::from_chars(_s.data() + _pos, _s.data() + _s.size(), v.number);
    // Out-of-range values such as 1e999 make from_chars fail, and non-finite results are refused
    // as well, so the number is always finite.
    if (ec != std::errc() || !std::isfinite(v.number)) Malformed("bad number at " + std::to_string(_pos + 1));
    _pos = static_cast<size_t>(end - _s.data());
    // A unit symbol right after the number, unless an input has that name.
    size_t save = _pos;
    Skip();
    if (_pos < _s.size() && NameStart(_s[_pos])) {
      std::string symbol = ReadName();
      // An input whose name looks like a unit symbol wins over the unit. The name is left unread,
      // and "2mm" then fails in Run as unexpected text.
      if (!FindInput(symbol)) {
        for (QELWskMagnitude* magnitude : {QELParmDictionary::LengthType(), QELParmDictionary::AngleType()}) {
          QELWskUnit* unit = magnitude->GetUnit(symbol.c_str());
          // Only length units are tried first, then angle units, and feet-inch units are skipped.
          // For "2mm" the value becomes the storage value of 2 mm with length power 1.
          if (unit && !unit->IsFeetInch()) {
            v.number = unit->ToStorage(v.number);
            (magnitude->GetKind() == QELWskMagnitude::Length ? v.length : v.angle) = 1;
            return v;
          }
        }
        // Any other name glued after a number is malformed, such as "2xyz" when no input is named
        // xyz.
        Malformed("\"" + symbol + "\" is not a unit");
      }
    }
    _pos = save;
    return v;
  }

  // Exact names come first. Then aN picks the Nth input, counting from 1, so with two inputs "a2"
  // finds the second while "a0", "a3" and "a02x" find none.
  QELWskParm* FindInput(const std::string& name) const {
    for (QELWskParm* input : _inputs)
      if (input->Name().ToUTF8() == name) return input;
    if (name.size() > 1 && name[0] == 'a') {
      int index = 0;
      auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
      if (ec == std::errc() && end == name.data() + name.size() && index >= 1 &&
          index <= static_cast<int>(_inputs.size()))
        return _inputs[static_cast<size_t>(index - 1)];
    }
    return nullptr;
  }

  Value Name() {
    std::string name = ReadName();
    QELWskParm* input = FindInput(name);
    Value v;
    if (!input) {
      // true and false are literals only when no input carries those names.
      if (name == "true" || name == "false") {
        v.kind = Value::Truth;
        v.number = name == "true" ? 1.0 : 0.0;
        return v;
      }
      Malformed("\"" + name + "\" is not an input");
    }
    // An input's kind sets the value's kind or dimension. Kinds not listed are read as plain
    // dimensionless numbers.
    switch (input->GetKind()) {
      case QELWskMagnitude::String:
        v.kind = Value::Text;
        v.text = input->GetText().ToUTF8();
        break;
      case QELWskMagnitude::Boolean:
        v.kind = Value::Truth;
        v.number = input->AsReal();
        break;
      case QELWskMagnitude::Length:
        v.length = 1;
        v.number = input->AsReal();
        break;
      case QELWskMagnitude::Angle:
        v.angle = 1;
        v.number = input->AsReal();
        break;
      default:
        v.number = input->AsReal();
    }
    return v;
  }

  const std::string& _s;
  const std::vector<QELWskParm*>& _inputs;
  // Index of the next unread character of the body.
  size_t _pos = 0;
};

// Applies the same acceptance rules as Assign, without writing. String takes any value, and
// Boolean takes numbers of any dimension but not text.
bool Fits(const Value& v, QELWskMagnitude::Kind kind) {
  switch (kind) {
    case QELWskMagnitude::String: return true;
    case QELWskMagnitude::Boolean: return v.kind != Value::Text;
    case QELWskMagnitude::Length: return v.kind == Value::Number && v.length == 1 && v.angle == 0;
    case QELWskMagnitude::Angle: return v.kind == Value::Number && v.length == 0 && v.angle == 1;
    default: return v.kind != Value::Text && v.length == 0 && v.angle == 0;
  }
}

// Checks that the value suits the output and valuates it.
HRESULT Assign(const Value& v, QELWskParm* output, std::string& reason) {
  // A length or angle output needs exactly power 1 of its own dimension and 0 of the other, so an
  // area never fits a length.
  QELWskMagnitude::Kind kind = output->GetKind();
  auto mismatch = [&] {
    reason = "the result is " + DimensionName(v) + ", the output \"" + output->Name().ToUTF8() + "\" a " +
             QELParmDictionary::KindName(kind);
    return E_FAIL;
  };
  switch (kind) {
    case QELWskMagnitude::String:
      // Any value is turned into text through AsText.
      return output->Valuate(QELUnicodeString(AsText(v)));
    case QELWskMagnitude::Boolean:
      if (v.kind == Value::Text) return mismatch();
      return output->Valuate(v.number);
    case QELWskMagnitude::Length:
      if (v.kind != Value::Number || v.length != 1 || v.angle != 0) return mismatch();
      return output->Valuate(v.number);
    case QELWskMagnitude::Angle:
      if (v.kind != Value::Number || v.length != 0 || v.angle != 1) return mismatch();
      return output->Valuate(v.number);
    default:
      if (v.kind == Value::Text || v.length != 0 || v.angle != 0) return mismatch();
      // Only this branch reports the output's own error when valuation fails. The other branches
      // return Valuate's code as it is.
      if (FAILED(output->Valuate(v.number))) {
        reason = output->LastError().ToUTF8();
        return E_FAIL;
      }
      return S_OK;
  }
}

// S_OK, or the reason; malformed tells whether the body can never be evaluated.
HRESULT Check(const std::string& body, const std::vector<QELWskParm*>& inputs, QELWskParm* output,
              std::string& reason, bool& malformed, Value* result) {
  // Every call parses the body again with a fresh evaluator against the current input values. The
  // malformed flag is written only when the call fails.
  try {
    Evaluator evaluator(body, inputs);
    Value v = evaluator.Run();
    if (result) *result = v;
  } catch (const EvalError& e) {
    reason = e.reason;
    malformed = e.malformed;
    return E_FAIL;
  }
  // A result of the wrong kind for the output never fits, whatever the values.
  if (output && result && !Fits(*result, output->GetKind())) {
    reason = "the result is " + DimensionName(*result) + ", the output \"" + output->Name().ToUTF8() + "\" a " +
             QELParmDictionary::KindName(output->GetKind());
    // A result of the wrong kind counts as malformed, so Define refuses such a body outright.
    malformed = true;
    return E_FAIL;
  }
  return S_OK;
}

// These mirror the evaluator's name rules so that NamedBody splits the body into the same tokens.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNamePart(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// The input a body's name stands for as a1, a2...; null for a name that is an input's
// own (the evaluator looks those up first) or that stands for none.
QELWskParm* NumberedInput(const std::string& name, const std::vector<QELWskParm*>& inputs) {
  // An input that really has this name is found first by the evaluator, so the name must stay as
  // written.
  for (QELWskParm* input : inputs)
    if (input->Name().ToUTF8() == name) return nullptr;
  if (name.size() < 2 || name[0] != 'a') return nullptr;
  int index = 0;
  auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
  if (ec != std::errc() || end != name.data() + name.size() || index < 1 ||
      index > static_cast<int>(inputs.size()))
    return nullptr;
  return inputs[static_cast<size_t>(index - 1)];
}

// The end of the string literal opening at start (past its closing quote, or the end of
// the body for one left open), read as the evaluator reads it.
size_t LiteralEnd(const std::string& body, size_t start) {
  // Steps over an escape pair just as Text does. For `"a\"b"+1` starting at 0 it returns 6, just
  // past the closing quote.
  size_t pos = start + 1;
  while (pos < body.size() && body[pos] != '"')
    pos += body[pos] == '\\' && pos + 1 < body.size() ? 2 : 1;
  return pos < body.size() ? pos + 1 : pos;
}

// The body with its numbered inputs written by name, the rest copied as it stands.
std::string NamedBody(const std::string& body, const std::vector<QELWskParm*>& inputs,
                      QELBaseUnknown* publisher) {
  // Copies text literals and unmatched tokens unchanged. For the body a1 * 2 + "a1", only the
  // first a1 is rewritten to the input's relative name.
  std::string named;
  size_t pos = 0;
  while (pos < body.size()) {
    size_t end = pos + 1;
    if (body[pos] == '"') {
      end = LiteralEnd(body, pos);
    } else if (IsNameStart(body[pos]) || std::isdigit(static_cast<unsigned char>(body[pos]))) {
      while (end < body.size() && IsNamePart(body[end])) ++end;
      std::string name = body.substr(pos, end - pos);
      // A token starting with a digit, such as "2mm" or "1.5", is copied whole, so nothing glued
      // to a number is rewritten.
      if (QELWskParm* input = IsNameStart(body[pos]) ? NumberedInput(name, inputs) : nullptr) {
        named += input->RelativeName(publisher).ToUTF8();
        pos = end;
        continue;
      }
    }
    named.append(body, pos, end - pos);
    pos = end;
  }
  return named;
}

// A null handle, or one that QELWskParm::Find cannot resolve, gives null, and callers then do
// nothing.
QELWskParm* ParmOf(const QELIWskParm_var& handle) {
  return handle ? QELWskParm::Find(static_cast<QELBaseUnknown*>(handle)) : nullptr;
}

void Append(QELListValQELBaseUnknown_var& list, QELWskParm* parameter) {
  // Null parameters are left out of the list.
  if (parameter) list.Append(QELBaseUnknown_var(parameter));
}
}  // namespace

QELFormula::QELFormula(const QELUnicodeString& name, const QELUnicodeString& comment)
    : _name(name), _comment(comment) {}

// Releases the parameter references and listeners before the activity parameter, which the formula
// owns through its own reference.
QELFormula::~QELFormula() {
  ClearParameters();
  if (_activity) {
    _activity->RemoveListener(this);
    _activity->Release();
  }
}

// New inputs are referenced before old ones are released, so a parameter present in both lists
// never drops to zero references in between.
void QELFormula::SetInputs(const std::vector<QELWskParm*>& inputs) {
  for (QELWskParm* input : inputs) input->AddRef();
  for (QELWskParm* input : _inputs) {
    input->RemoveListener(this);
    input->Release();
  }
  _inputs = inputs;
  // The formula listens only to inputs. An output change does not trigger OnParmChanged unless the
  // output is also the activity parameter.
  for (QELWskParm* input : _inputs) input->AddListener(this);
}

// Same order as in SetInputs, so SetOutput(_output) is harmless.
void QELFormula::SetOutput(QELWskParm* output) {
  if (output) output->AddRef();
  if (_output) _output->Release();
  _output = output;
}

// Every check runs before any member changes. On failure only _error is updated, and the previous
// definition stays in force.
HRESULT QELFormula::Define(QELWskParm* output, const std::vector<QELWskParm*>& inputs, const QELUnicodeString& body) {
  if (!output) {
    _error = "no output parameter";
    return E_FAIL;
  }
  for (QELWskParm* input : inputs)
    if (!input || input == output) {
      _error = input ? "the output is also an input" : "an input is missing";
      return E_FAIL;
    }
  std::string reason;
  bool malformed = false;
  Value result;
  // Only a malformed failure refuses the body. A body like a1 / a2, with a2 currently 0, is still
  // defined, and Evaluate reports the error later.
  if (FAILED(Check(body.ToUTF8(), inputs, output, reason, malformed, &result)) && malformed) {
    _error = reason;
    return E_FAIL;
  }
  SetOutput(output);
  SetInputs(inputs);
  _body = body;
  _error = QELUnicodeString();
  // The output has not yet been computed from the new body.
  _updated = false;
  return S_OK;
}

// Keeps the current output. With none, Define fails with "no output parameter".
HRESULT QELFormula::Modify(const std::vector<QELWskParm*>& inputs, const QELUnicodeString& body) {
  return Define(_output, inputs, body);
}

HRESULT QELFormula::Modify(const QELUnicodeString& body, const QELListValQELBaseUnknown_var& inputs,
                           const QELIParmPublisher_var&, int evaluate) {
  // Every entry must resolve to a parameter, or E_INVALIDARG is returned before anything is
  // changed.
  std::vector<QELWskParm*> parameters;
  for (const QELBaseUnknown_var& input : inputs) {
    QELWskParm* parameter = QELWskParm::Find(input);
    if (!parameter) return E_INVALIDARG;
    parameters.push_back(parameter);
  }
  HRESULT rc = Define(_output, parameters, body);
  // Evaluation runs only when evaluate equals QELWsk::True and Define succeeded. Evaluate's 0
  // becomes E_FAIL.
  if (FAILED(rc) || evaluate != QELWsk::True) return rc;
  return Evaluate() ? S_OK : E_FAIL;
}

QELUnicodeString QELFormula::Body(const QELIParmPublisher_var& publisher) {
  return QELUnicodeString(NamedBody(_body.ToUTF8(), _inputs, publisher));
}

void QELFormula::ClearParameters() {
  SetInputs({});
  SetOutput(nullptr);
  _modified.clear();
  _updated = false;
}

void QELFormula::Add(const QELIWskParm_var& parameter, int role) {
  QELWskParm* p = ParmOf(parameter);
  if (!p) return;
  // Role 2 sets the output unless the parameter is already an input. Role 1 appends an input
  // unless it is the output or already listed. Any other role only marks the result stale.
  if (role == 2) {
    if (std::find(_inputs.begin(), _inputs.end(), p) == _inputs.end()) SetOutput(p);
  } else if (role == 1 && p != _output && std::find(_inputs.begin(), _inputs.end(), p) == _inputs.end()) {
    std::vector<QELWskParm*> inputs = _inputs;
    inputs.push_back(p);
    SetInputs(inputs);
  }
  _updated = false;
}

void QELFormula::Suppress(const QELIWskParm_var& parameter) {
  QELWskParm* p = ParmOf(parameter);
  if (!p) return;
  // A parameter removed as the output is also removed from the inputs if it is listed there.
  if (p == _output) SetOutput(nullptr);
  std::vector<QELWskParm*> inputs = _inputs;
  inputs.erase(std::remove(inputs.begin(), inputs.end(), p), inputs.end());
  SetInputs(inputs);
  // Dropped from the modified list so that the list never names a parameter the formula no longer
  // holds.
  _modified.erase(std::remove(_modified.begin(), _modified.end(), p), _modified.end());
  _updated = false;
}

void QELFormula::Replace(const QELIWskParm_var& oldParameter, const QELIWskParm_var& newParameter) {
  QELWskParm* old = ParmOf(oldParameter);
  QELWskParm* now = ParmOf(newParameter);
  if (!old || !now || old == now) return;
  // The output is replaced only when the new parameter is not an input. An input is replaced only
  // when the new parameter is not the output. Otherwise nothing changes.
  if (old == _output) {
    if (std::find(_inputs.begin(), _inputs.end(), now) == _inputs.end()) SetOutput(now);
  } else if (now != _output) {
    std::vector<QELWskParm*> inputs = _inputs;
    std::replace(inputs.begin(), inputs.end(), old, now);
    // std::unique merges the new parameter only where it now sits next to an equal entry.
    inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
    SetInputs(inputs);
  }
  _modified.erase(std::remove(_modified.begin(), _modified.end(), old), _modified.end());
  _updated = false;
}

QELListValQELBaseUnknown_var QELFormula::Parameters() {
  // Inputs come first in their defined order, and the output comes last.
  QELListValQELBaseUnknown_var list = InParameters();
  Append(list, _output);
  return list;
}

QELListValQELBaseUnknown_var QELFormula::OutParameters() {
  QELListValQELBaseUnknown_var list;
  Append(list, _output);
  return list;
}

QELListValQELBaseUnknown_var QELFormula::InParameters() {
  QELListValQELBaseUnknown_var list;
  for (QELWskParm* input : _inputs) Append(list, input);
  return list;
}

QELListValQELBaseUnknown_var QELFormula::ModifiedParms() {
  QELListValQELBaseUnknown_var list;
  for (QELWskParm* p : _modified) Append(list, p);
  return list;
}

// Uses the current input values, so a body that is valid but currently divides by zero also gives
// 0.
int QELFormula::CanBeEvaluated() {
  if (!_output) return 0;
  std::string reason;
  bool malformed = false;
  Value v;
  if (FAILED(Check(_body.ToUTF8(), _inputs, _output, reason, malformed, &v))) return 0;
  return 1;
}

int QELFormula::Evaluate() {
  // Cleared on every call, even a refused one, so the list describes only the latest evaluation.
  _modified.clear();
  // An inactive formula, or a call made while this formula is writing its output, does nothing and
  // returns 0.
  if (!_activated || _evaluating) return 0;
  if (!_output) {
    _error = "no output parameter";
    return 0;
  }
  std::string reason;
  bool malformed = false;
  Value v;
  if (FAILED(Check(_body.ToUTF8(), _inputs, _output, reason, malformed, &v))) {
    _error = reason;
    _updated = false;
    return 0;
  }
  // The output's listeners may evaluate other formulas; this one stays out of it.
  _evaluating = true;
  // Both the shown text and the real value are compared afterwards, so a text output counts as
  // modified even though its real value does not change.
  QELUnicodeString before = _output->Show();
  double beforeValue = _output->AsReal();
  HRESULT assigned = Assign(v, _output, reason);
  _evaluating = false;
  if (FAILED(assigned)) {
    _error = reason;
    _updated = false;
    return 0;
  }
  // The output is recorded only when it actually changed. Writing the same value leaves the
  // modified list empty, yet still returns 1.
  if (before.ToUTF8() != _output->Show().ToUTF8() || beforeValue != _output->AsReal()) _modified.push_back(_output);
  _error = QELUnicodeString();
  _updated = true;
  return 1;
}

void QELFormula::SetActivity(bool on) {
  // The flag is set before the activity parameter is written, so the resulting OnParmChanged sees
  // no difference and does not call back in.
  _activated = on;
  if (_activity && (_activity->AsBoolean() != 0) != on) _activity->Valuate(on ? 1.0 : 0.0);
}

void QELFormula::Activate() {
  // Evaluates only when the formula actually switches on.
  if (_activated) return;
  SetActivity(true);
  Evaluate();
}

void QELFormula::Desactivate() { SetActivity(false); }

QELFormula* QELFormula::Duplicate(const std::function<QELWskParm*(QELWskParm*)>& map) const {
  // The copy is new and is released on failure. On success the caller receives it.
  auto* copy = new QELFormula(_name, _comment);
  std::vector<QELWskParm*> inputs;
  for (QELWskParm* input : _inputs) inputs.push_back(map(input));
  // Define checks the body again against the mapped parameters, and a null output makes the copy
  // fail with nullptr.
  if (FAILED(copy->Define(_output ? map(_output) : nullptr, inputs, _body))) {
    copy->Release();
    return nullptr;
  }
  copy->_userAccess = _userAccess;
  copy->_synchronous = _synchronous;
  copy->_hidden = _hidden;
  // Activation comes after the flags are copied, so the evaluation it triggers runs with the
  // copied synchronous and access settings.
  if (_activated) copy->Activate();
  return copy;
}

HRESULT QELFormula::Restore() {
  // Listening again to the inputs held: a copied or reloaded formula follows them.
  std::vector<QELWskParm*> inputs = _inputs;
  SetInputs(inputs);
  // Restoring always activates and evaluates once, whatever the stored activity was.
  SetActivity(true);
  return Evaluate() ? S_OK : E_FAIL;
}

// Sets the flags without evaluating. SetActivity runs last so the activity parameter, if it
// exists, matches the restored flag.
void QELFormula::RestoreState(int userAccess, bool synchronous, bool hidden, bool activated, bool updated) {
  _userAccess = userAccess;
  _synchronous = synchronous;
  _hidden = hidden;
  _updated = updated;
  SetActivity(activated);
}

QELIWskParm_var QELFormula::ActivityFacet() {
  // Created on first request with the current activity, and listened to so that writing it
  // switches the formula on or off.
  if (!_activity) {
    _activity = new QELWskParm(QELParmDictionary::BooleanType(), "Activity");
    _activity->Valuate(_activated ? 1.0 : 0.0);
    _activity->AddListener(this);
  }
  return QELIWskParm_var(_activity);
}

void QELFormula::OnParmChanged(QELWskParm* parameter) {
  if (parameter == _activity) {
    // Writing the activity parameter switches the formula on or off, and switching on also
    // evaluates.
    bool on = parameter->AsBoolean() != 0;
    if (on != _activated) on ? Activate() : Desactivate();
    return;
  }
  _updated = false;
  // A change from any input marks the result stale, but it re-evaluates only for an active,
  // synchronous formula that is not already writing its output.
  if (_activated && _synchronous && !_evaluating) Evaluate();
}

void QELFormula::OnParmDeleted(QELWskParm* parameter) {
  // Held parameters cannot die; this keeps the lists right should one be forced.
  _inputs.erase(std::remove(_inputs.begin(), _inputs.end(), parameter), _inputs.end());
  if (_output == parameter) _output = nullptr;
  if (_activity == parameter) _activity = nullptr;
}
