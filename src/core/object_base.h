#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/text_file.h"

// The base of model objects: a name, an identifier and the pair of text
// operations through which an object reads itself from and writes itself to a
// stability input file.
class TDObject {
 public:
  TDObject() = default;
  virtual ~TDObject() = default;
  TDObject(const TDObject&) = delete;
  TDObject& operator=(const TDObject&) = delete;

  // When true, ReadFromText and WriteToText of the base skip the name line.
  bool SkipNameLine = false;
  std::string Name;
  // The ordinal within the list block it was read from, or the material number
  // in the soil database.
  std::int32_t ID = -1;

  virtual void SetName(const std::string& value) { Name = value; }
  // Copies the contents of another object; the base copies the name only.
  virtual void Assign(const TDObject& source) { SetName(source.Name); }
  virtual void ReadFromText(TTextFile& f, int& fileVersion);
  virtual void WriteToText(TTextFile& f, int fileVersion) const;

  // ReadFromText/WriteToText with file failures turned into "InputFile
  // ReadError" / "InputFile WriteError"; other failures pass unchanged.
  bool SafeRead(TTextFile& f, int& fileVersion);
  bool SafeWrite(TTextFile& f, int fileVersion) const;
};

// An ordered list that owns its items. Every insertion checks that the item's
// class is exactly the list's item class; indexed access checks the index.
// An entry may hold no object.
class TDList {
 public:
  explicit TDList(const std::type_info& itemClass) : ItemClass(&itemClass) {}
  virtual ~TDList() = default;
  TDList(const TDList&) = delete;
  TDList& operator=(const TDList&) = delete;

  const std::type_info* ItemClass;

  int Count() const { return static_cast<int>(items_.size()); }
  // The entry at index: "Index too small: " / "Index too large: " + index.
  TDObject* Items(int index) const;
  int Add(std::unique_ptr<TDObject> item);
  // The first item whose name equals text ignoring case, or none.
  virtual TDObject* FindByName(std::string_view text) const;
  void FreeAllItems();

  // Appends a default item (sourceIndex -1) or a copy of the item at
  // sourceIndex, and returns it.
  virtual TDObject* AddItem(int sourceIndex) = 0;
  // Takes the entry at index out of the list and hands it back.
  virtual std::unique_ptr<TDObject> Delete(int index);

  // The list's text form: "    N = number of items", then every item.
  virtual void ReadFromText(TTextFile& f, int& fileVersion);
  virtual void WriteToText(TTextFile& f, int fileVersion) const;

 protected:
  void CheckClass(const TDObject* item) const;
  // The object at index; an empty entry fails ("Assertion failure") where an
  // operation needs an object to work on.
  TDObject* ObjectAt(int index) const;

 private:
  std::vector<std::unique_ptr<TDObject>> items_;
};

// A list whose items are exactly of class T.
template <class T>
class TDListOf : public TDList {
 public:
  TDListOf() : TDList(typeid(T)) {}

  T* Items(int index) const { return static_cast<T*>(TDList::Items(index)); }
  T* FindByName(std::string_view text) const override {
    return static_cast<T*>(TDList::FindByName(text));
  }

  T* AddItem(int sourceIndex) override {
    auto item = std::make_unique<T>();
    if (sourceIndex != -1) item->Assign(*ObjectAt(sourceIndex));
    T* added = item.get();
    Add(std::move(item));
    return added;
  }
};
