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
  virtual double GetNumericValue() const { return 0.0; }
  virtual void SetNumericValue(double /*value*/) {}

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
  std::int32_t CurrentIndex = 0;

  int Count() const { return static_cast<int>(items_.size()); }
  // The entry at index: "Index too small: " / "Index too large: " + index.
  TDObject* Items(int index) const;
  // Replaces (and frees) the entry at index. The class is checked here too:
  // the typed accessors of TDListOf rely on every entry having the item class.
  void PutItem(int index, std::unique_ptr<TDObject> item);
  int Add(std::unique_ptr<TDObject> item);
  void Insert(int index, std::unique_ptr<TDObject> item);
  // Takes the first entry referring to item out of the list and hands it back.
  std::unique_ptr<TDObject> Remove(const TDObject* item);
  int IndexOf(const TDObject* item) const;
  TDObject* FindByID(std::int32_t number) const;
  // The first item whose name equals text ignoring case, or none.
  virtual TDObject* FindByName(std::string_view text) const;
  void FreeAllItems();

  // Appends a default item (sourceIndex -1) or a copy of the item at
  // sourceIndex, and returns it.
  virtual TDObject* AddItem(int sourceIndex) = 0;
  // Inserts a copy of the item at index in front of it.
  virtual void InsertCopy(int index) = 0;
  // Frees the current item, if any, and clears CurrentIndex.
  virtual void DeleteCurrent();
  // Takes the entry at index out of the list and hands it back.
  virtual std::unique_ptr<TDObject> Delete(int index);

  // The list's text form: "    N = number of items", then every item.
  virtual void ReadFromText(TTextFile& f, int& fileVersion);
  virtual void WriteToText(TTextFile& f, int fileVersion) const;
  std::vector<std::string> WriteToStrings(int fileVersion) const;
  void ReadFromStrings(const std::vector<std::string>& lines, int& fileVersion);

  // Naming helpers.
  virtual void NameByHighestNumber(int index);
  virtual void NameByLowestFreeNumber(int index);
  virtual void MakeNameUnique(int index);
  virtual void SetUniqueName(int index, const std::string& wantedName);

 protected:
  void CheckClass(const TDObject* item) const;
  // The object at index; an empty entry fails ("Assertion failure") where an
  // operation needs an object to work on.
  TDObject* ObjectAt(int index) const;

 private:
  std::vector<std::unique_ptr<TDObject>> items_;
};

// A name split into its base and its suffix number: "Clay (2)" is Clay and 2;
// "Clay(2)" and "(2)" have no suffix (number 0).
std::string BaseName(std::string_view name);
int SuffixNumber(std::string_view name);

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

  void InsertCopy(int index) override {
    auto item = std::make_unique<T>();
    item->Assign(*ObjectAt(index));
    Insert(index, std::move(item));
  }
};
