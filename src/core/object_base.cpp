#include "core/object_base.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"

void TDObject::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  if (!SkipNameLine) SetName(Trim(f.ReadLine()));
}

void TDObject::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  if (!SkipNameLine) f.WriteLn(Name);
}

bool TDObject::SafeRead(TTextFile& f, int& fileVersion) {
  try {
    ReadFromText(f, fileVersion);
  } catch (const EInOutError&) {
    throw EError("InputFile ReadError");
  }
  return true;
}

bool TDObject::SafeWrite(TTextFile& f, int fileVersion) const {
  try {
    WriteToText(f, fileVersion);
  } catch (const EInOutError&) {
    throw EError("InputFile WriteError");
  }
  return true;
}

TDObject* TDList::Items(int index) const {
  Check(index >= 0, "Index too small: " + std::to_string(index));
  Check(index < Count(), "Index too large: " + std::to_string(index));
  return items_[static_cast<std::size_t>(index)].get();
}

void TDList::PutItem(int index, std::unique_ptr<TDObject> item) {
  Items(index);  // index checks
  CheckClass(item.get());
  items_[static_cast<std::size_t>(index)] = std::move(item);
}

TDObject* TDList::ObjectAt(int index) const {
  TDObject* item = Items(index);
  Check(item != nullptr, "Assertion failure");
  return item;
}

void TDList::CheckClass(const TDObject* item) const {
  Check(item == nullptr || typeid(*item) == *ItemClass, "Incompatible item classes");
}

int TDList::Add(std::unique_ptr<TDObject> item) {
  CheckClass(item.get());
  items_.push_back(std::move(item));
  return Count() - 1;
}

void TDList::Insert(int index, std::unique_ptr<TDObject> item) {
  CheckClass(item.get());
  Check(index >= 0 && index <= Count(), "List index out of bounds (" + std::to_string(index) + ")");
  if (CurrentIndex != -1 && index <= CurrentIndex) ++CurrentIndex;
  items_.insert(items_.begin() + index, std::move(item));
}

std::unique_ptr<TDObject> TDList::Remove(const TDObject* item) {
  CheckClass(item);
  int index = IndexOf(item);
  if (index == CurrentIndex) CurrentIndex = -1;
  if (index < 0) return nullptr;
  std::unique_ptr<TDObject> removed = std::move(items_[static_cast<std::size_t>(index)]);
  items_.erase(items_.begin() + index);
  return removed;
}

int TDList::IndexOf(const TDObject* item) const {
  CheckClass(item);
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)].get() == item) return i;
  return -1;
}

TDObject* TDList::FindByID(std::int32_t number) const {
  for (const auto& item : items_)
    if (item && item->ID == number) return item.get();
  return nullptr;
}

TDObject* TDList::FindByName(std::string_view text) const {
  for (const auto& item : items_)
    if (item && SameText(item->Name, text)) return item.get();
  return nullptr;
}

void TDList::FreeAllItems() {
  // From the last entry on, each taken off the end: finding every item by a
  // search from the front would make clearing a long list (a soil collection
  // read over another) quadratic.
  for (int i = Count() - 1; i >= 0; --i) {
    if (i == CurrentIndex) CurrentIndex = -1;
    items_.pop_back();
  }
}

void TDList::DeleteCurrent() {
  if (CurrentIndex >= 0 && CurrentIndex < Count()) {
    Delete(CurrentIndex);  // the returned item is freed here
    CurrentIndex = -1;
  }
}

std::unique_ptr<TDObject> TDList::Delete(int index) {
  Items(index);  // index checks
  if (index == CurrentIndex) CurrentIndex = -1;
  if (CurrentIndex != -1 && index < CurrentIndex) --CurrentIndex;
  std::unique_ptr<TDObject> removed = std::move(items_[static_cast<std::size_t>(index)]);
  items_.erase(items_.begin() + index);
  return removed;
}

void TDList::WriteToText(TTextFile& f, int fileVersion) const {
  // The header counts what follows it: an empty entry writes nothing, so it is
  // not counted either, or a reader would take the next lines for items.
  auto written =
      std::count_if(items_.begin(), items_.end(), [](const auto& item) { return item != nullptr; });
  f.WriteLn(FormatInt(written, 5) + " = number of items");
  for (const auto& item : items_)
    if (item) item->SafeWrite(f, fileVersion);
}

void TDList::ReadFromText(TTextFile& f, int& fileVersion) {
  int count = f.ReadInteger();
  f.SkipLine();
  for (int k = 0; k < count; ++k) {
    // A count larger than the data must not make us invent items forever.
    if (f.Eof()) throw EInOutError("Read beyond end of file");
    TDObject* item = AddItem(-1);
    item->SafeRead(f, fileVersion);
    item->ID = k;
  }
}

std::vector<std::string> TDList::WriteToStrings(int fileVersion) const {
  TTextFile f = TTextFile::ToMemory();
  WriteToText(f, fileVersion);
  std::vector<std::string> lines;
  TTextFile in = TTextFile::FromText(f.Text());
  while (!in.Eof()) lines.push_back(in.ReadLine());
  return lines;
}

void TDList::ReadFromStrings(const std::vector<std::string>& lines, int& fileVersion) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  TTextFile f = TTextFile::FromText(std::move(text));
  ReadFromText(f, fileVersion);
}

namespace {

// Finds the suffix " (n)" at the end of a name; returns the position of the
// blank before '(' or npos.
std::size_t SuffixStart(std::string_view name) {
  if (name.empty() || name.back() != ')') return std::string_view::npos;
  std::size_t i = name.size() - 1;
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  if (i == 0) return std::string_view::npos;
  std::size_t open = i - 1;
  if (name[open] != '(' || open == 0 || name[open - 1] != ' ') return std::string_view::npos;
  return open - 1;
}

}  // namespace

std::string BaseName(std::string_view name) {
  std::size_t start = SuffixStart(name);
  return std::string(start == std::string_view::npos ? name : name.substr(0, start));
}

int SuffixNumber(std::string_view name) {
  std::size_t start = SuffixStart(name);
  if (start == std::string_view::npos) return 0;
  std::string_view digits = name.substr(start + 2, name.size() - start - 3);
  std::int64_t value = 0;
  if (!TryParseInt(digits, value) || value > INT32_MAX) return 0;
  return static_cast<int>(value);
}

void TDList::MakeNameUnique(int index) {
  Check(index < Count(), "AItemIndex out of range");
  TDObject* item = ObjectAt(index);
  if (item->Name.empty()) {
    if (index > 0)
      item->SetName(ObjectAt(index - 1)->Name);
    else if (index + 1 < Count())
      item->SetName(ObjectAt(index + 1)->Name);
    else
      item->SetName("Nieuw");
  }
  std::string base = BaseName(item->Name);
  int highest = -1;
  for (int i = 0; i < Count(); ++i) {
    TDObject* other = Items(i);
    if (i != index && other && SameText(BaseName(other->Name), base))
      highest = std::max(highest, SuffixNumber(other->Name));
  }
  if (highest >= 0) item->SetName(base + " (" + std::to_string(highest + 1) + ")");
}

void TDList::SetUniqueName(int index, const std::string& wantedName) {
  TDObject* item = ObjectAt(index);
  std::string base = BaseName(wantedName);
  int highest = -1;
  for (int i = 0; i < Count(); ++i) {
    TDObject* other = Items(i);
    if (i != index && other && BaseName(other->Name) == base)
      highest = std::max(highest, SuffixNumber(other->Name));
  }
  item->SetName(highest < 0 ? base : base + " (" + std::to_string(highest + 1) + ")");
}

void TDList::NameByHighestNumber(int index) {
  TDObject* item = ObjectAt(index);
  int highest = 0;
  for (int i = 0; i < Count(); ++i) {
    TDObject* other = Items(i);
    if (other && !other->Name.empty()) highest = std::max(highest, ParseInt(other->Name));
  }
  item->SetName(std::to_string(highest + 1));
}

void TDList::NameByLowestFreeNumber(int index) {
  TDObject* item = ObjectAt(index);
  for (int n = 1;; ++n) {
    bool used = false;
    for (int i = 0; i < Count() - 1 && !used; ++i) {
      TDObject* other = Items(i);
      std::int64_t value = 0;
      used = other && !other->Name.empty() && TryParseInt(other->Name, value) && value == n;
    }
    if (!used) {
      item->SetName(std::to_string(n));
      return;
    }
  }
}
