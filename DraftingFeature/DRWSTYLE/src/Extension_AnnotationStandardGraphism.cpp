#include "Extension_AnnotationStandardGraphism.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "QELDrwFontList.h"
#include "QELDrwMappingTable.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderRoutines.h"
#include "QELFont.h"
#include "QELIAEntity.h"
#include "QELIElderText.h"
#include "QELListVal.h"
#include "QELOutlineFont.h"
#include "QELTrace.h"

namespace {

using Name16 = std::array<char, 16>;

Name16 Padded(const std::string& text) {
  Name16 name;
  name.fill(' ');
  std::memcpy(name.data(), text.data(), std::min<std::size_t>(16, text.size()));
  return name;
}

// The engine works on its current container: this one, from now on. 0 when the object
// is no Elder annotation container.
int MakeCurrent(QELBaseUnknown* container) {
  QELIAEntity* entity = GetQELIAEntity(container);
  int identifier = entity ? entity->GetJele() : 0;
  if (!identifier) return 0;
  int two = 2, zero = 0, one = 1;
  tcvcor2(&two, &zero);
  tcbcx01(&two, &one, &identifier);
  return identifier;
}

// Visits the class-3 descriptions by number until the visitor answers true; answers how
// many were visited.
template <class Visit>
int WalkGraphisms(Visit&& visit) {
  int descriptionClass = 3, current = 0, walked = 0;
  for (;;) {
    int next = 0, end = 1;
    gyspn1(&descriptionClass, &current, &next, &end);
    // A walk that does not move on would never end.
    if (end || next <= current) return walked;
    ++walked;
    Name16 name = Padded("");
    gyrpn1(&descriptionClass, &next, name.data());
    if (visit(next, name)) return walked;
    current = next;
  }
}

int NumberNamed(const Name16& wanted) {
  int found = 0;
  WalkGraphisms([&](int number, const Name16& name) {
    if (name == wanted) found = number;
    return found != 0;
  });
  return found;
}

bool NamesAGraphism(const Name16& name) {
  int descriptionClass = 3, zero = 0, flag = 1, zero2 = 0;
  tcbxfd(name.data(), &descriptionClass, &zero, &flag, &zero2);
  return flag != 0;
}

// A new 8-character name: not in the mapping table's Elder names and naming no
// description of the standard, so that a description made with it never replaces one.
std::string DrawUniqueName(const QELDrwMappingLists* lists) {
  static const char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 generator(static_cast<unsigned>(
      std::chrono::system_clock::now().time_since_epoch().count() / 1000000000));
  std::uniform_int_distribution<int> pick(0, 35);
  for (;;) {
    std::string name(8, ' ');
    for (char& c : name) c = kCharacters[pick(generator)];
    bool taken = lists && lists->Find(QELDrwMappingLists::kElderName, QELUnicodeString(name));
    if (!taken && !NamesAGraphism(Padded(name))) return name;
  }
}

struct Graphism {
  std::array<char, 8> font{};
  QELDrwGraphismSettings settings;
  std::array<int, 2> flags{1, 1};
};

Graphism Read(const Name16& name) {
  Graphism g;
  g.font.fill(' ');
  QELDrwGraphismSettings& s = g.settings;
  tculsg(name.data(), g.font.data(), &s.r1, &s.r2, &s.r3, &s.r4, &s.i1, &s.r5, &s.r6, &s.i2,
         g.flags.data());
  return g;
}

bool Matches(const Graphism& g, const char fontName[8], const QELDrwGraphismSettings& wanted) {
  const QELDrwGraphismSettings& s = g.settings;
  if (std::memcmp(g.font.data(), fontName, 8) != 0 || s.r1 != wanted.r1 || s.r3 != wanted.r3 ||
      s.r4 != wanted.r4 || s.i2 != wanted.i2)
    return false;
  if (s.i2 != 1) return s.r6 == wanted.r6;
  if (s.i1 != wanted.i1) return false;
  switch (s.i1) {
    case 1:
      return s.r5 == wanted.r5;
    case 2:
      return true;
    case 3:
      return s.r2 == wanted.r2;
    default:
      return false;
  }
}

int Create(const Name16& name, const char fontName[8], QELDrwGraphismSettings s,
           std::array<int, 2> flags) {
  int error = 0;
  tcucsg(name.data(), fontName, &s.r1, &s.r2, &s.r3, &s.r4, &s.i1, &s.r5, &s.r6, &s.i2, &flags[0],
         &flags[1], &error);
  return NumberNamed(name);
}

// The walk of FindDescription on the engine's current container.
int FindInCurrent(const char fontName[8], const QELDrwGraphismSettings& settings) {
  QELTrace& trace = Extension_AnnotationStandardGraphism::Trace();
  trace.TraPrint(">>Extension_AnnotationStandard::FindDescription");
  std::array<int, 2> lastFlags{1, 1};
  int found = 0;
  WalkGraphisms([&](int number, const Name16& name) {
    Graphism g = Read(name);
    lastFlags = g.flags;
    if (Matches(g, fontName, settings)) found = number;
    return found != 0;
  });
  if (found) {
    trace.TraPrint("Description existant deja dans la Zenit : %d", found);
    return found;
  }
  trace.TraPrint("ERREUR DESCR PAS RETROUVEE ");
  found = Create(Padded(DrawUniqueName(nullptr)), fontName, settings, lastFlags);
  if (found) return found;
  trace.TraPrint("ERREUR DESCR PAS RETROUVEE ");
  return 1;
}

}  // namespace

QELTrace& Extension_AnnotationStandardGraphism::Trace() {
  static QELTrace trace("IDANNCONT", "[IDANNCONT] ", "STDERR", 1024);
  return trace;
}

void Extension_AnnotationStandardGraphism::InitMappingTable(QELBaseUnknown* container,
                                                            QELISpecObject_var& mappingTable) {
  Trace().TraPrint("Extension_AnnotationStandard::InitMappingTable");
  if (!mappingTable) mappingTable = QELDrwMappingTable::FindFeature(container);
  QELDrwMappingLists lists(mappingTable);
  if (!MakeCurrent(container) || !lists.IsValid()) return;
  QELDrwFontList* fonts = QELDrwFontList::sGetDrwFontList();
  int walked = WalkGraphisms([&](int number, const Name16& name) {
    int two = 2, sizes[4] = {0, 0, 0, 0};
    gyrpin(name.data(), &two, sizes);
    std::vector<double> reals(static_cast<std::size_t>(std::max(sizes[0], 1)));
    std::vector<int> integers(static_cast<std::size_t>(std::max(sizes[1], 1)));
    std::vector<char> names(16 * static_cast<std::size_t>(std::max(sizes[2], 1)), ' ');
    std::vector<int> lengths(static_cast<std::size_t>(std::max(sizes[3], 1)), 16);
    gyrpds(name.data(), &two, reals.data(), integers.data(), names.data(), lengths.data());
    // The Elder font name: the first four characters of the first name, padded to its length.
    std::size_t length = static_cast<std::size_t>(std::clamp(lengths[0], 0, 16));
    std::string elder(names.data(), std::min<std::size_t>(4, length));
    elder.resize(length, ' ');
    std::array<char, QELElderFontNameBuffer> drawingFont{};
    sConvertFontlibNameToFontName(elder.substr(0, elder.find(' ')).c_str(), drawingFont.data());
    drawingFont.back() = '\0';
    QELUnicodeString font(drawingFont.data());
    lists.Append(font, number, QELUnicodeString(elder), 0, fonts->Index(font));
    return false;
  });
  Trace().TraPrint(" > InitMappingTable Nb Desc graphisme trouvee : %d", walked);
}

int Extension_AnnotationStandardGraphism::CreateNewGraphismDescription(
    QELBaseUnknown* container, QELISpecObject_var& mappingTable, const QELUnicodeString& fontName) {
  Trace().TraPrint("Extension_AnnotationStandard::CreateNewGraphismDescription");
  if (!mappingTable) mappingTable = QELDrwMappingTable::FindFeature(container);
  QELDrwMappingLists lists(mappingTable);
  if (!MakeCurrent(container) || !lists.IsValid()) return 0;

  int index = QELDrwFontList::sGetDrwFontList()->Index(fontName);
  const char *name = nullptr, *family = nullptr;
  int type = 0, bold = 0, italic = 0, number = 0;
  float slant = 0.f;
  bool outline = SUCCEEDED(QELFont::sGetFontGeneralInformation(index, name, type)) && type != 0 &&
                 SUCCEEDED(QELOutlineFont::sGetFontOtherGeneralInformation(
                     index, name, family, bold, italic, number, slant));
  if (!outline) bold = italic = number = 0, slant = 0.f;

  std::string elderName = DrawUniqueName(&lists);
  // The defaults of a new description; an outline font gives its slant and face.
  const QELDrwGraphismSettings settings{3.5, 1.0, slant, 0.2, 2, 1.0, 1.0, number + 1};
  int found = Create(Padded(elderName), elderName.data(), settings, {1, 1});
  if (!found) {
    // Entering number 0 would map the font to no description for good.
    Trace().TraPrint("ERREUR DESCR PAS RETROUVEE ");
    return 0;
  }
  lists.Append(fontName, found, QELUnicodeString(elderName), bold + italic, index);
  return found;
}

int Extension_AnnotationStandardGraphism::FindDescription(QELBaseUnknown* container,
                                                          const char fontName[8],
                                                          const QELDrwGraphismSettings& settings) {
  if (!fontName || !MakeCurrent(container)) return 1;
  return FindInCurrent(fontName, settings);
}

namespace {

// The graphism number of each sub-text of the source text, by line; the second word of
// "SPGRAN" is kept to be written back with a new number.
using RunGraphisms = std::vector<std::vector<std::array<int, 2>>>;

RunGraphisms ReadRuns(QELTrace& trace) {
  RunGraphisms runs;
  int lines = 0;
  tcgltn(&lines);
  for (int line = 1; line <= lines; ++line) {
    int subTexts = 0;
    tcglts(&line, &subTexts);
    runs.emplace_back();
    for (int subText = 1; subText <= subTexts; ++subText) {
      int error = 0, one = 1, zero = 0, type = 4, count = 2, status = 0;
      tcgte1(&line, &subText, &error);
      // The engine may write up to its largest parameter.
      std::array<int, QELElderMaxParameterBytes / sizeof(int)> value{};
      gyrepn(&one, &zero, "SPGRAN  ", &type, &count, value.data(), &status, &error);
      trace.TraPrint("Line %d   SubText %d , No Gra :%d", line, subText, value[0]);
      runs.back().push_back({value[0], value[1]});
    }
  }
  return runs;
}

}  // namespace

void Extension_AnnotationStandardGraphism::MapGraphism(QELBaseUnknown* container,
                                                       QELIAEntity* source,
                                                       const QELIElderText_var& target) {
  QELTrace& trace = Trace();
  trace.TraPrint("Extension_AnnotationStandard::MapGraphism");
  // The descriptions looked for are this container's: it is the one restored below.
  if (source && target && MakeCurrent(container)) {
    int one = 1, two = 2, zero = 0, work = 0, saved = 0, cleared = 0;
    int sourceId = source->GetJele();
    ResetDraftingPRJ(&one);
    tcbcx01(&one, &one, &saved);
    tcbcx01(&two, &one, &cleared);
    // Forgetting the current element first: the source text must stay the one visited,
    // whatever the engine's giunum forgets.
    giunum(&zero, &work);
    tcvisu(&sourceId);
    RunGraphisms runs = ReadRuns(trace);

    QELListVal<int> distinct;
    for (const auto& line : runs)
      for (const auto& run : line) distinct.Append(run[0]);
    trace.TraPrint("Nombre de descrp avant removedup : %d", distinct.Size());
    distinct.RemoveDuplicates();
    trace.TraPrint("Nombre de descrp a traiter apres removedup : %d", distinct.Size());

    // A description the source cannot give is left alone: looking up blank settings
    // would renumber its runs to a description made of nothing.
    std::vector<Graphism> graphisms;
    std::vector<bool> readable;
    for (int number : distinct) {
      int descriptionClass = 3, error = 0;
      Name16 name = Padded("");
      tcbunn(&descriptionClass, &number, name.data(), &error);
      graphisms.push_back(Read(name));
      readable.push_back(error == 0);
      trace.TraPrint("   Graphism No %d", number);
      trace.TraPrint("      Police %.8s", graphisms.back().font.data());
    }

    int targetId = target->Get_Jele();
    std::array<int, QELElderTextHeaderWords> header{};
    ResetDraftingPRJ(&zero);
    giucnz(&targetId, header.data(), &work);
    tcbcx01(&two, &one, &saved);

    // New numbers by position in the distinct list; 0 where the number stays.
    std::vector<int> renumbered(graphisms.size(), 0);
    for (std::size_t k = 0; k < graphisms.size(); ++k) {
      if (!readable[k]) continue;
      int found = FindInCurrent(graphisms[k].font.data(), graphisms[k].settings);
      if (found != distinct[static_cast<int>(k) + 1]) renumbered[k] = found;
    }
    for (int line = 1; line <= static_cast<int>(runs.size()); ++line)
      for (int subText = 1; subText <= static_cast<int>(runs[line - 1].size()); ++subText) {
        std::array<int, 2> value = runs[line - 1][subText - 1];
        int newNumber = renumbered[static_cast<std::size_t>(distinct.Locate(value[0]) - 1)];
        if (!newNumber) continue;
        trace.TraPrint("  Modif du sous-texte ligne : %d no : %d", line, subText);
        int error = 0, type = 4, count = 2;
        value[0] = newNumber;
        tcgte1(&line, &subText, &error);
        tcbmtu(&two, "SPGRAN  ", &type, &count, value.data(), &work);
        tcgmlg(&work);
      }
  }
  trace.TraPrint("Exiting Extension_AnnotationStandard::MapGraphism");
}
