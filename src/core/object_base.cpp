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
  Check(index >= 0, [&] { return "Index too small: " + std::to_string(index); });
  Check(index < Count(), [&] { return "Index too large: " + std::to_string(index); });
  return items_[static_cast<std::size_t>(index)].get();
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

TDObject* TDList::FindByName(std::string_view text) const {
  for (const auto& item : items_)
    if (item && SameText(item->Name, text)) return item.get();
  return nullptr;
}

void TDList::FreeAllItems() {
  // From the last entry on, each taken off the end.
  while (!items_.empty()) items_.pop_back();
}

std::unique_ptr<TDObject> TDList::Delete(int index) {
  Items(index);  // index checks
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
