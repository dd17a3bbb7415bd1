/*
 * Looks up message texts by catalog name and key, and fills in their numbered placeholders. A
 * catalog is read once, on its first lookup, from msgcatalog/<name>.msg in the resource folders.
 * It is kept in a process-wide cache until Reload empties it. Lines that cannot be read are
 * skipped and recorded as diagnostics, which GetDiagnostics hands back and the trace channel
 * prints at level 1. BuildMessage falls back to the caller's default text when the catalog or the
 * key is missing.
 */
#include "QELMsgCatalog.h"

#include <cctype>
#include <fstream>
#include <map>
#include <memory>

#include "QELEnv.h"
#include "QELTrace.h"

namespace {

// One loaded catalog; diagnostics keep "where: reason" strings in reading order.
struct Catalog {
  std::map<std::string, QELUnicodeString> entries;
  std::vector<std::string> diagnostics;
};

std::map<std::string, std::unique_ptr<Catalog>>& Cache() {
  static std::map<std::string, std::unique_ptr<Catalog>> cache;
  return cache;
}

QELTrace& CatalogTrace() {
  static QELTrace trace("QELMsgCatalog", "[QELMsgCatalog] ");
  return trace;
}

// Characters allowed in an unquoted key: letters, digits, dot, underscore and hyphen.
bool IsKeyChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

void SkipSpaces(const std::string& line, std::size_t& pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
}

// Reads the quoted text starting at pos (on the opening quote); false when it never closes.
bool ReadQuoted(const std::string& line, std::size_t& pos, std::string* text) {
  // Only these four escapes are decoded. Any other backslash is kept as written, so \x stays two
  // characters.
  static const std::map<char, char> escapes = {{'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'t', '\t'}};
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\' && pos + 1 < line.size() && escapes.count(line[pos + 1])) {
      *text += escapes.at(line[++pos]);
    } else {
      *text += c;
    }
  }
  return false;
}

// Parses one line; answers "" when it is an entry, a comment or blank, else the reason.
std::string ParseLine(const std::string& line, std::string* key, std::string* text) {
  std::size_t pos = 0;
  SkipSpaces(line, pos);
  // Blank lines and lines whose first non-space character is # are not entries and are not errors.
  if (pos == line.size() || line[pos] == '#') return "";
  if (line[pos] == '"') {
    // A key that holds spaces is written quoted.
    if (!ReadQuoted(line, pos, key)) return "the key has no closing quote";
    if (key->empty()) return "expected a key";
  } else {
    std::size_t keyStart = pos;
    while (pos < line.size() && IsKeyChar(line[pos])) ++pos;
    if (pos == keyStart) return "expected a key";
    *key = line.substr(keyStart, pos - keyStart);
  }
  SkipSpaces(line, pos);
  if (pos == line.size() || line[pos] != '=') return "expected '=' after the key";
  ++pos;
  SkipSpaces(line, pos);
  if (pos == line.size() || line[pos] != '"') return "expected a quoted text";
  if (!ReadQuoted(line, pos, text)) return "the text has no closing quote";
  SkipSpaces(line, pos);
  // One trailing semicolon is accepted, as in greeting = "Hello\n";
  if (pos < line.size() && line[pos] == ';') ++pos;
  SkipSpaces(line, pos);
  if (pos < line.size()) return "unexpected text after the entry";
  return "";
}

void Report(Catalog& catalog, const std::string& where, const std::string& reason) {
  catalog.diagnostics.push_back(where + ": " + reason);
  CatalogTrace().TraPrint(1, "%s: %s", where.c_str(), reason.c_str());
}

void ReadLine(Catalog& catalog, std::string line, const std::string& where) {
  // Strips a Windows line ending and a UTF-8 byte order mark before parsing; the mark is removed
  // on any line, not only the first.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  std::string key, text;
  std::string reason = ParseLine(line, &key, &text);
  if (!reason.empty()) return Report(catalog, where, reason + ", line skipped");
  // Comments and blank lines parse without error but leave the key empty.
  if (key.empty()) return;
  QELUnicodeString value(text);
  // QELUnicodeString replaces invalid bytes, so a difference after the round trip shows that some
  // were replaced.
  if (value.ToUTF8() != text) Report(catalog, where, "bytes that are not UTF-8 read as U+FFFD");
  if (catalog.entries.count(key)) Report(catalog, where, "key " + key + " defined again, kept");
  // A repeated key overwrites the earlier value, so the last definition wins.
  catalog.entries[key] = value;
}

std::unique_ptr<Catalog> Load(const std::string& name) {
  auto catalog = std::make_unique<Catalog>();
  std::string path = QELFindResourceFile(("msgcatalog/" + name + ".msg").c_str());
  std::ifstream in(path, std::ios::binary);
  // A missing file still yields an empty catalog, and that catalog is cached. Lookups then use the
  // default texts and do not retry the file until Reload.
  if (path.empty() || !in) {
    Report(*catalog, name, "no readable msgcatalog/" + name + ".msg in the resource folders");
    return catalog;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    ReadLine(*catalog, line, path + ":" + std::to_string(number));
  return catalog;
}

const Catalog& Get(const char* name) {
  std::string key = name ? name : "";
  // A null name is cached under the empty key.
  auto& slot = Cache()[key];
  if (!slot) slot = Load(key);
  return *slot;
}

}  // namespace

QELUnicodeString QELMsgCatalog::BuildMessage(const char* catalog, const char* key,
                                             const QELUnicodeString* params, int nbParams,
                                             const char* defaultText) {
  // A null or empty catalog or key skips loading and goes straight to the default text.
  if (catalog && *catalog && key && *key) {
    const Catalog& found = Get(catalog);
    auto entry = found.entries.find(key);
    if (entry != found.entries.end()) return FillParameters(entry->second, params, nbParams);
  }
  return FillParameters(QELUnicodeString(defaultText), params, nbParams);
}

int QELMsgCatalog::HasKey(const char* catalog, const char* key) {
  // Like BuildMessage, this loads the catalog on first use.
  return catalog && key && Get(catalog).entries.count(key) ? 1 : 0;
}

std::vector<std::string> QELMsgCatalog::GetDiagnostics(const char* catalog) {
  return Get(catalog).diagnostics;
}

// Drops every cached catalog; each one is read again on its next lookup, which picks up edited
// files.
void QELMsgCatalog::Reload() { Cache().clear(); }

QELUnicodeString QELMsgCatalog::FillParameters(const QELUnicodeString& text,
                                               const QELUnicodeString* params, int nbParams) {
  const std::string& in = text.ToUTF8();
  std::string out;
  for (std::size_t pos = 0; pos < in.size(); ++pos) {
    // Only {1} to {9} are placeholders, each replaced by params[n-1]; one without a matching
    // parameter stays as written. For example, "Open {1} in {3}" with the single parameter "a.txt"
    // gives "Open a.txt in {3}".
    bool place = in[pos] == '{' && pos + 2 < in.size() && in[pos + 1] >= '1' &&
                 in[pos + 1] <= '9' && in[pos + 2] == '}';
    int index = place ? in[pos + 1] - '1' : -1;
    if (place && params && index < nbParams) {
      out += params[index].ToUTF8();
      pos += 2;
    } else {
      out += in[pos];
    }
  }
  return QELUnicodeString(out);
}
