#include "soil/soil_list.h"

#include <unordered_set>

#include "core/file_version.h"
#include "core/keywords.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

const std::string& CollectionKeyword() {
  return SectionKeywords().SoilCollection;
}

// The soil format version of a file: the one its version block announces, or
// the current one when the file has no (readable) version block.
int SoilVersionOfFile(const std::string& fileName) {
  TDFileVersion versions;
  try {
    versions.ReadFromFile(fileName);
  } catch (const EFileVersionError&) {
    return TDSoilList::FileVersion;
  }
  int version = versions.GetVersion("Soil");
  return version < 0 ? TDSoilList::FileVersion : version;
}

}  // namespace

void TDSoilList::AssignList(const TDSoilList* source) {
  if (source == nullptr) return;
  Definition = source->Definition;
  FreeAllItems();
  for (int i = 0; i < source->Count(); ++i) AddSoil(TDSoil::CreateCopy(source->Soils(i)));
}

int TDSoilList::IndexOfSoil(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < Count(); ++i) {
    const TDSoil* soil = Soils(i);
    if (soil && SameText(soil->Name, name)) return i;
  }
  return -1;
}

TDSoil* TDSoilList::SoilByName(std::string_view name) const {
  int index = IndexOfSoil(name);
  return index < 0 ? nullptr : Soils(index);
}

void TDSoilList::AddSoil(std::unique_ptr<TDSoil> soil) {
  Check(Definition != nullptr, "Soil list has no soil definition");
  Add(std::move(soil));
}

TDSoil* TDSoilList::AddItem(int sourceIndex) {
  if (sourceIndex == -1) {
    AddSoil(std::make_unique<TDSoil>());
  } else if (const TDSoil* source = Soils(sourceIndex)) {
    AddSoil(TDSoil::CreateCopy(source));
  }
  TDSoil* last = Soils(Count() - 1);
  if (last) {
    last->SoilColor = DefaultSoilColor(Count());
    last->Definition = Definition;
  }
  return last;
}

void TDSoilList::SetDefinition(const TDSoilDefinition* definition) {
  Definition = definition;
  for (int i = 0; i < Count(); ++i)
    if (TDSoil* soil = Soils(i)) soil->Definition = definition;
}

void TDSoilList::LoadFromFile(const std::string& fileName) {
  int fileVersion = SoilVersionOfFile(fileName);
  // The names held so far (upper case), so that finding a namesake does not
  // take a search of the whole list per soil: files with many soils load in
  // linear time.
  std::unordered_set<std::string> names;
  for (int i = 0; i < Count(); ++i)
    if (const TDSoil* soil = Soils(i)) names.insert(UpperCase(soil->Name));
  TTextFile f = TTextFile::OpenRead(fileName);
  while (!f.Eof()) {
    std::string line = Trim(f.ReadLine());
    if (line.find(CollectionKeyword()) == std::string::npos) continue;
    int firstNew = Count();
    TDList::ReadFromText(f, fileVersion);  // appends, unlike our own ReadFromText
    // The first soil of a name wins; later ones are dropped.
    std::vector<int> namesakes;
    for (int i = firstNew; i < Count(); ++i) {
      const TDSoil* soil = Soils(i);
      if (soil && !names.insert(UpperCase(soil->Name)).second) namesakes.push_back(i);
    }
    for (auto i = namesakes.rbegin(); i != namesakes.rend(); ++i) Delete(*i);
  }
  f.Close();
}

void TDSoilList::ReadFromText(TTextFile& f, int& fileVersion) {
  FreeAllItems();
  TDList::ReadFromText(f, fileVersion);
}

void TDSoilList::WriteToText(TTextFile& f, int fileVersion) const {
  f.WriteLn(CollectionKeyword());
  TDList::WriteToText(f, fileVersion);
  f.WriteLn(EndKeyword(CollectionKeyword()));
}
