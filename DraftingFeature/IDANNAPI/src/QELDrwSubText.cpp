/*
 * Implements the sub-text feature: a piece of an annotation's text whose value is a parameter,
 * optionally driven by a formula, with its own style, frame and scoring held as draft-catalog
 * attributes. In reference notation, <name> stands for a parameter. ReferenceReader turns such
 * typed text into a formula body of quoted literals joined by '+', with references written a1, a2
 * and so on. SetTextWithVar then modifies the existing formula, creates a new one, or values the
 * parameter with the text as typed. GetText reads the text back as the shown value, as the formula
 * unparsed into reference notation, or as the raw formula. During static initialization,
 * SetTextWithVariables is handed to the simple-text factory.
 */
#include "QELDrwSubText.h"

#include <string>

#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwServices.h"
#include "QELDrwSimpleTextFactory.h"
#include "QELDrwSymbolTable.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwSubText.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelationExp.h"
#include "QELSpecGetCatalogKey.h"
#include "QELSpecObjectExt.h"
#include "QELTie.h"
#include "TIE_QELIDrwSubText.h"

QEL_IMPLEMENT_CLASS(QELDrwSubText, QELSpecObjectExt, DataExtension, "DraftingFeature", "DrwSubText")
QEL_TIE(QELIDrwSubText, QELDrwSubText, 6);

namespace {

// The sub-text's attributes, declared by the draft catalog's "DrwSubText"; each key is
// looked up once for the process.
struct Attribute {
  const char* name;
  QELISpecAttrKey_var key;
};
// Keys are cached in these globals on first use and shared by every sub-text. A failed lookup
// leaves the key empty, and the lookup is tried again on the next call.
Attribute textString{"TextString", {}};
Attribute textFormula{"TextFormula", {}};
Attribute textStyle{"TextStyle", {}};
Attribute subTextFrame{"SubTextFrame", {}};
Attribute subTextScoring{"SubTextScoring", {}};

// The feature's access and the attribute's key; either may be empty.
struct Access {
  QELISpecAttrAccess_var access;
  QELISpecAttrKey* key = nullptr;
  explicit operator bool() const { return access && key; }
};

Access FindAttribute(QELBaseUnknown* feature, Attribute& attribute) {
  Access found;
  if (feature) found.access = QELISpecAttrAccess_var(feature);
  // The key is fetched only once an access exists, since the catalog lookup goes through that
  // access.
  if (found.access && !attribute.key)
    attribute.key = QELISpecAttrKey_var(
        QELSpecGetCatalogKey(found.access, "DraftCatalog", attribute.name, "DrwSubText"), QELAdopt);
  found.key = attribute.key;
  return found;
}

QELBaseUnknown_var ReadExternal(QELBaseUnknown* feature, Attribute& attribute) {
  Access a = FindAttribute(feature, attribute);
  // An attribute without a value gives an empty pointer without calling GetExternalObject.
  if (!a || !a.access->HasValue(a.key, 0)) return {};
  return QELBaseUnknown_var(a.access->GetExternalObject(a.key, 0), QELAdopt);
}

// An empty value takes the link away.
HRESULT WriteExternal(QELBaseUnknown* feature, Attribute& attribute, QELBaseUnknown* value) {
  Access a = FindAttribute(feature, attribute);
  if (!a) return E_FAIL;
  // Unsetting an attribute that holds nothing answers S_OK without calling UnsetValue.
  if (!value) return a.access->HasValue(a.key, 0) ? a.access->UnsetValue(a.key, 0) : S_OK;
  return a.access->SetExternalObject(a.key, value, 0);
}

QELISpecObject_var ReadFeature(QELBaseUnknown* feature, Attribute& attribute) {
  Access a = FindAttribute(feature, attribute);
  if (!a || !a.access->HasValue(a.key, 0)) return {};
  return QELISpecObject_var(a.access->GetSpecObject(a.key, 0), QELAdopt);
}

HRESULT WriteFeature(QELBaseUnknown* feature, Attribute& attribute, QELBaseUnknown* value) {
  Access a = FindAttribute(feature, attribute);
  if (!a) return E_FAIL;
  QELISpecObject_var linked(value);
  // A value that is not a spec object is refused with E_INVALIDARG rather than taken for empty.
  if (value && !linked) return E_INVALIDARG;
  if (!linked) return a.access->HasValue(a.key, 0) ? a.access->UnsetValue(a.key, 0) : S_OK;
  return a.access->SetSpecObject(a.key, linked, 0);
}

// A literal of the formula language: backslashes doubled, double quotes escaped.
std::string QuoteLiteral(const std::string& text) {
  // Example: He said "hi" becomes "He said \"hi\"", and a\b becomes "a\\b".
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The pieces of a text in reference notation, turned into formula terms: literals
// quoted, references found among the candidates written a1, a2... with their parameters
// gathered as the formula's inputs.
class ReferenceReader {
 public:
  ReferenceReader(QELDrwSubText& subText, QELDrwSubText::Candidates& candidates)
      : _subText(subText), _candidates(candidates) {}

  // Each reference is the nearest "<" before the next ">", provided that "<" lies after
  // what was already read; a name no parameter carries stays literal text.
  std::string Read(const std::string& text) {
    // literalStart is where the pending literal text begins; searchFrom is one past the last '>'
    // examined.
    size_t literalStart = 0, searchFrom = 0;
    for (size_t close = text.find('>'); close != std::string::npos;
         close = text.find('>', searchFrom)) {
      const size_t open = text.rfind('<', close);
      const size_t from = searchFrom;
      searchFrom = close + 1;
      // A '>' with no '<' since the previous '>' stays literal. In <a>b> the second '>' finds only
      // the '<' at 0, which lies before from, so it is skipped.
      if (open == std::string::npos || open < from) continue;
      QELIWskParm_var parameter = _subText.FindVariable(
          QELUnicodeString(text.substr(open + 1, close - open - 1)), _candidates);
      // A name no parameter carries stays in the pending literal, brackets included.
      if (!parameter) continue;
      if (open > literalStart) Add(QuoteLiteral(text.substr(literalStart, open - literalStart)));
      // Example: L=<Length>mm, with Length a parameter, gives "L="+a1+"mm" and inputs [Length].
      // Each reference adds a new input, so a name used twice becomes a1 and a2 for the same
      // parameter.
      Add(std::string("a").append(std::to_string(inputs.Size() + 1)));
      inputs.Append(QELISpecObject_var(parameter));
      literalStart = searchFrom;
    }
    // The text after the last resolved reference, or the whole text when none resolved, ends the
    // body as one literal.
    if (literalStart < text.size()) Add(QuoteLiteral(text.substr(literalStart)));
    return _body;
  }

  QELDrwSubText::Candidates inputs;

 private:
  void Add(const std::string& term) {
    // Terms are joined with '+', with none before the first.
    if (!_body.empty()) _body += '+';
    _body += term;
  }

  QELDrwSubText& _subText;
  QELDrwSubText::Candidates& _candidates;
  std::string _body;
};

// The end of the formula literal opening at start: past its closing quote, or the end of
// the body for a literal left open.
size_t LiteralEnd(const std::string& body, size_t start, std::string& characters) {
  // A backslash takes the next character as it stands: the literal "a\"b" yields a"b.
  size_t pos = start + 1;
  while (pos < body.size() && body[pos] != '"') {
    if (body[pos] == '\\' && pos + 1 < body.size()) ++pos;
    characters += body[pos++];
  }
  // A literal left open ends at the body's size, which also ends the caller's loop.
  return pos < body.size() ? pos + 1 : pos;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Only spaces and tabs are trimmed; an all-blank text gives an empty string.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One "+"-separated piece of a body, from start: a lone literal gives its characters,
// anything else is a reference "<piece>". Answers where the next piece starts.
size_t UnParsePiece(const std::string& body, size_t start, std::string& text) {
  std::string piece, literal;
  size_t pos = start;
  bool onlyLiteral = true;
  int literals = 0;
  // A '+' inside a literal is consumed by LiteralEnd, so it does not end the piece.
  while (pos < body.size() && body[pos] != '+') {
    if (body[pos] == '"') {
      const size_t end = LiteralEnd(body, pos, literal);
      piece.append(body, pos, end - pos);
      pos = end;
      ++literals;
    } else {
      // Any character other than a space or tab outside a literal makes the piece a reference.
      onlyLiteral = onlyLiteral && (body[pos] == ' ' || body[pos] == '\t');
      piece += body[pos++];
    }
  }
  const std::string reference = Trimmed(piece);
  // Example: the piece "L=" gives L=, while a1 gives <a1>. A blank piece adds nothing, and two
  // literals with nothing between them make the trimmed piece a reference.
  if (onlyLiteral && literals == 1)
    text += literal;
  else if (!reference.empty())
    text.append(1, '<').append(reference).append(1, '>');
  // Answers one past the '+', or one past the end at the last piece, which ends UnParse's loop.
  return pos + 1;
}

QELIWskParm_var ParameterOf(const QELBaseUnknown_var& object) { return QELIWskParm_var(object); }

// The simple-text factory sets the lines of its view texts through the sub-text's own
// operation, which knows the candidate parameters.
HRESULT SetTextWithVariables(const QELIDrwSubText_var& subText, const QELUnicodeString& text,
                             QELDrwSubText::Candidates& candidates) {
  // A sub-text backed by this class gets the candidates. Any other sub-text goes through plain
  // SetText, which ignores them, and an empty one gives E_FAIL.
  if (QELDrwSubText* implementation = QELDrwSubText::Of(QELBaseUnknown_var(subText)))
    return implementation->SetTextWithVar(text, candidates);
  return subText ? subText->SetText(text) : E_FAIL;
}
// Evaluated during this translation unit's static initialization; the comma yields true so that
// the registration can initialize a constant.
const bool setterHandedIn =
    (QELDrwSimpleTextFactory::SetFormulaSetter(&SetTextWithVariables), true);

}  // namespace

QELDrwSubText* QELDrwSubText::Of(const QELBaseUnknown_var& feature) {
  return QELSpecObjectExt::ExtensionOf<QELDrwSubText>(feature, IID_QELIDrwSubText);
}

QELUnicodeString QELDrwSubText::GetText(int mode) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::GetText\n");
  QELIWskParm_var parameter = GetLitteralText();
  const QELUnicodeString value = parameter ? parameter->Show() : QELUnicodeString();
  QELIWskRelation_var formula = GetLitteralFormula();
  // Mode 0 is the shown value with symbol tags expanded, 1 is the formula read back into reference
  // notation, and 2 is the raw formula text. Other modes give an empty string.
  switch (mode) {
    case 0:
      IdAnnApiTrace().TraPrint("  Get result Text\n");
      return ExpandSymbolTags(value);
    case 1: {
      IdAnnApiTrace().TraPrint("  Get variable formula Text\n");
      QELIWskRelationExp_var expression(formula);
      // An expression formula is unparsed from its body and any other relation from its shown
      // text; without a formula, the plain value is answered as is.
      if (expression) return UnParse(expression->Body(QELIParmPublisher_var()));
      return formula ? UnParse(formula->Show()) : value;
    }
    case 2:
      IdAnnApiTrace().TraPrint("  Get litteral formula Text\n");
      // Without a formula, the value is wrapped in double quotes without escaping: abc gives
      // "abc".
      return formula ? formula->Show() : QELUnicodeString("\"") + value + "\"";
    default:
      return {};
  }
}

HRESULT QELDrwSubText::SetText(const QELUnicodeString& text) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetText\n");
  // Plain SetText starts from no candidates, so FindVariable fills them from the container's
  // parameters at the first reference.
  Candidates none;
  return SetTextWithVar(text, none);
}

HRESULT QELDrwSubText::SetTextWithVar(const QELUnicodeString& text, Candidates& candidates) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetTextWithVar\n");
  QELIWskParm_var parameter = GetLitteralText();
  // Without a literal-text parameter there is nothing to hold the text.
  if (!parameter) return E_FAIL;
  // A null text is handled as a single space.
  const std::string typed = text.IsNull() ? std::string(" ") : text.ToUTF8();
  ReferenceReader reader(*this, candidates);
  const std::string body = reader.Read(typed);
  IdAnnApiTrace().TraPrint(" Text apres calcul :%s\n", body.c_str());
  if (QELIWskRelation_var formula = GetLitteralFormula())
    return ChangeFormula(formula, QELUnicodeString("\"\"+" + body), reader.inputs);
  // A formula the engine refuses (a reference to the sub-text's own value) leaves the
  // text as typed, references unresolved.
  if (reader.inputs.Size() > 0 && SUCCEEDED(CreateFormula(QELUnicodeString(body), reader.inputs)))
    return S_OK;
  // The parameter gets the typed text, brackets and all.
  return parameter->Valuate(QELUnicodeString(typed));
}

HRESULT QELDrwSubText::ChangeFormula(const QELIWskRelation_var& formula,
                                     const QELUnicodeString& body, const Candidates& inputs) {
  QELIWskRelationExp_var expression(formula);
  if (!expression) return E_FAIL;
  QELListValQELBaseUnknown_var parameters;
  // Inputs keep the order in which ReferenceReader numbered them a1, a2 and so on.
  for (const QELISpecObject_var& input : inputs) parameters.Append(QELBaseUnknown_var(input));
  return expression->Modify(body, parameters, QELIParmPublisher_var(), QELWsk::True);
}

HRESULT QELDrwSubText::CreateFormula(const QELUnicodeString& body, const Candidates& inputs) {
  QELIWskParmFactory_var factory(DRW_GET_CONTAINER(QELBaseUnknown_var(GetImpl())));
  if (!factory) return E_FAIL;
  QELListValQELBaseUnknown_var parameters;
  for (const QELISpecObject_var& input : inputs) parameters.Append(QELBaseUnknown_var(input));
  QELIWskRelation_var formula =
      factory->CreateFormula("LittFormula", QELUnicodeString(), QELUnicodeString(),
                             GetLitteralText(), parameters, body, nullptr, 0);
  // The formula is linked to the sub-text only when the factory created it.
  if (!formula) return E_FAIL;
  return SetLitteralFormula(formula);
}

QELIWskParm_var QELDrwSubText::FindVariable(const QELUnicodeString& name, Candidates& candidates) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::FindVariable\n");
  // Inputs of the current formula are searched first, so a name already bound keeps its parameter
  // when the text is set again.
  if (QELIWskParm_var input = FindAmongInputs(name)) return input;
  // candidates is the caller's list and is filled once, so later references in the same text reuse
  // it unless the container listed nothing.
  if (candidates.Size() == 0) FillWithContainerParameters(candidates);
  for (const QELISpecObject_var& candidate : candidates) {
    QELIWskParm_var parameter = ParameterOf(QELBaseUnknown_var(candidate));
    // Names are compared exactly, as relative names taken from no publisher.
    if (parameter && parameter->RelativeName(nullptr) == name) return parameter;
  }
  return {};
}

// The engine names parameters alike from every publisher: names are compared as seen
// from none.
QELIWskParm_var QELDrwSubText::FindAmongInputs(const QELUnicodeString& name) {
  QELIWskRelation_var formula = GetLitteralFormula();
  if (!formula) return {};
  for (const QELBaseUnknown_var& input : formula->InParameters()) {
    QELIWskParm_var parameter = ParameterOf(input);
    if (parameter && parameter->RelativeName(nullptr) == name) return parameter;
  }
  return {};
}

void QELDrwSubText::FillWithContainerParameters(Candidates& candidates) {
  QELIWskParmFactory_var factory(DRW_GET_CONTAINER(QELBaseUnknown_var(GetImpl())));
  QELListValQELBaseUnknown_var parameters;
  if (factory) factory->ListParameters(parameters);
  // Only parameters that are spec objects become candidates.
  for (const QELBaseUnknown_var& parameter : parameters)
    if (QELISpecObject_var feature = QELISpecObject_var(parameter)) candidates.Append(feature);
}

QELUnicodeString QELDrwSubText::UnParse(const QELUnicodeString& body) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::UnParse\n");
  const std::string formula = body.ToUTF8();
  std::string text;
  // Example: the body "L="+a1+"mm" gives L=<a1>mm.
  for (size_t pos = 0; pos < formula.size();) pos = UnParsePiece(formula, pos, text);
  return QELUnicodeString(text);
}

QELIWskParm_var QELDrwSubText::GetLitteralText() {
  IdAnnApiTrace().TraPrint("QELDrwSubText::GetLitteralText ");
  return ParameterOf(ReadExternal(GetImpl(), textString));
}

HRESULT QELDrwSubText::SetLitteralText(QELIWskParm_var parameter) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetLitteralText ");
  return WriteExternal(GetImpl(), textString, parameter);
}

QELIWskRelation_var QELDrwSubText::GetLitteralFormula() {
  IdAnnApiTrace().TraPrint("QELDrwSubText::GetLitteralFormula ");
  return QELIWskRelation_var(ReadExternal(GetImpl(), textFormula));
}

HRESULT QELDrwSubText::SetLitteralFormula(QELIWskRelation_var formula) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetLitteralFormula ");
  return WriteExternal(GetImpl(), textFormula, formula);
}

QELIDrwTextStyle_var QELDrwSubText::GetTextStyle() {
  IdAnnApiTrace().TraPrint("QELDrwSubText::GetTextStyle\n");
  // A sub-text without its own style takes its father component's style; when neither exists the
  // result is empty.
  if (QELIDrwTextStyle_var own = QELIDrwTextStyle_var(ReadFeature(GetImpl(), textStyle))) return own;
  QELISpecObject_var self(GetImpl());
  QELISpecObject_var father(self ? self->GetFather() : nullptr, QELAdopt);
  QELIDrwAnnotationComponent_var component(father);
  return component ? component->GetTextStyle() : QELIDrwTextStyle_var();
}

HRESULT QELDrwSubText::SetTextStyle(QELIDrwTextStyle_var style) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetTextStyle\n");
  return WriteFeature(GetImpl(), textStyle, style);
}

QELIDrwAnnFrame_var QELDrwSubText::GetFrame() {
  IdAnnApiTrace().TraPrint("QELDrwSubText::GetFrame\n");
  return QELIDrwAnnFrame_var(ReadFeature(GetImpl(), subTextFrame));
}

HRESULT QELDrwSubText::SetFrame(QELIDrwAnnFrame_var frame) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetFrame\n");
  return WriteFeature(GetImpl(), subTextFrame, frame);
}

int QELDrwSubText::GetScoring() {
  IdAnnApiTrace().TraPrint("QELDrwSubText::GetScoring\n");
  Access a = FindAttribute(GetImpl(), subTextScoring);
  // Answers 0 when the attribute cannot be reached, the same as no scoring.
  return a ? a.access->GetInteger(a.key, 0) : 0;
}

HRESULT QELDrwSubText::SetScoring(int scoring) {
  IdAnnApiTrace().TraPrint("QELDrwSubText::SetScoring\n");
  Access a = FindAttribute(GetImpl(), subTextScoring);
  // Unlike GetScoring, an unreachable attribute answers E_FAIL.
  return a ? a.access->SetInteger(a.key, scoring, 0) : E_FAIL;
}
