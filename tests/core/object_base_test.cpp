#include "core/object_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/number_text.h"
#include "platform/errors.h"
#include "support/test_text.h"

namespace {

class TItem : public TDObject {};
class TDerivedItem : public TItem {};

class TItemList : public TDListOf<TItem> {};

std::unique_ptr<TItem> Named(const std::string& name) {
  auto item = std::make_unique<TItem>();
  item->Name = name;
  return item;
}

}  // namespace

TEST(ObjectListTest, ChecksItemClassExactlyAndIndexes) {
  TItemList list;
  EXPECT_EQ(list.Add(Named("a")), 0);
  EXPECT_EQ(list.Add(nullptr), 1);  // an empty entry is allowed
  EXPECT_EQ(AssertionMessage([&] { list.Add(std::make_unique<TDerivedItem>()); }),
            "Incompatible item classes");
  EXPECT_EQ(AssertionMessage([&] { list.Items(-1); }), "Index too small: -1");
  EXPECT_EQ(AssertionMessage([&] { list.Items(2); }), "Index too large: 2");
  EXPECT_EQ(list.Items(0)->Name, "a");
  EXPECT_EQ(list.Items(1), nullptr);
}

TEST(ObjectListTest, CurrentIndexFollowsInsertAndDelete) {
  TItemList list;
  for (const char* name : {"a", "b", "c"}) list.Add(Named(name));
  list.CurrentIndex = 1;
  list.Insert(0, Named("z"));
  EXPECT_EQ(list.CurrentIndex, 2);
  list.Delete(0);
  EXPECT_EQ(list.CurrentIndex, 1);
  list.DeleteCurrent();
  EXPECT_EQ(list.CurrentIndex, -1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(1)->Name, "c");
  auto removed = list.Remove(list.Items(0));
  EXPECT_EQ(removed->Name, "a");
  EXPECT_EQ(list.FindByName("C"), list.Items(0));
}

TEST(ObjectListTest, FreeAllItemsClearsLongLists) {
  TItemList list;
  list.Add(Named("a"));
  list.Add(nullptr);
  list.Add(Named("c"));
  list.CurrentIndex = 1;
  list.FreeAllItems();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CurrentIndex, -1);

  // How long this takes is measured by bench/ (object_list_free_all).
  for (int i = 0; i < 100000; ++i) list.Add(std::make_unique<TItem>());
  list.FreeAllItems();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ObjectListTest, TextFormHasHeaderLineAndAppendsWithBlockIds) {
  TItemList list;
  EXPECT_EQ(list.WriteToStrings(0), std::vector<std::string>{"    0 = number of items"});
  list.Add(Named("one"));
  list.Add(Named("two"));
  std::vector<std::string> lines = list.WriteToStrings(0);
  EXPECT_EQ(lines, (std::vector<std::string>{"    2 = number of items", "one", "two"}));

  int version = 0;
  list.ReadFromStrings({"    2 = number of items", "  three  ", "four"}, version);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Items(2)->Name, "three");
  EXPECT_EQ(list.Items(2)->ID, 0);
  EXPECT_EQ(list.Items(3)->ID, 1);

  // Empty entries write nothing, so the header must not count them: the text
  // has to read back as the same items and leave the next lines alone.
  TItemList gappy;
  gappy.Add(nullptr);
  gappy.Add(Named("kept"));
  gappy.Add(nullptr);
  TTextFile written = TTextFile::ToMemory();
  gappy.WriteToText(written, 0);
  written.WriteLn("next section");
  EXPECT_EQ(written.Text(), "    1 = number of items\r\nkept\r\nnext section\r\n");
  TTextFile back = TTextFile::FromText(written.Text());
  TItemList reread;
  reread.ReadFromText(back, version);
  ASSERT_EQ(reread.Count(), 1);
  EXPECT_EQ(reread.Items(0)->Name, "kept");
  EXPECT_EQ(back.ReadLine(), "next section");
}

TEST(ObjectListTest, ReplacingAnEntryChecksTheClassAndEmptyEntriesFailCleanly) {
  TItemList list;
  list.Add(Named("a"));
  list.Add(nullptr);
  EXPECT_EQ(AssertionMessage([&] { list.PutItem(0, std::make_unique<TDerivedItem>()); }),
            "Incompatible item classes");
  EXPECT_EQ(list.Items(0)->Name, "a");  // the refused item replaced nothing
  list.PutItem(0, Named("b"));
  EXPECT_EQ(list.Items(0)->Name, "b");

  // Operations that work on the object at an index refuse an empty entry
  // instead of following it.
  const std::function<void()> onEmpty[] = {
      [&] { list.AddItem(1); },
      [&] { list.InsertCopy(1); },
      [&] { list.MakeNameUnique(1); },
      [&] { list.SetUniqueName(1, "x"); },
      [&] { list.NameByHighestNumber(1); },
      [&] { list.NameByLowestFreeNumber(1); },
  };
  for (const auto& action : onEmpty) EXPECT_EQ(AssertionMessage(action), "Assertion failure");
  TItemList afterEmpty;
  afterEmpty.Add(nullptr);
  afterEmpty.Add(Named(""));
  EXPECT_EQ(AssertionMessage([&] { afterEmpty.MakeNameUnique(1); }), "Assertion failure");
}

TEST(ObjectListTest, ReadingACountBeyondTheDataFails) {
  TItemList list;
  int version = 0;
  EXPECT_THROW(list.ReadFromStrings({"999999999 = number of items", "only"}, version), EInOutError);
  EXPECT_THROW(list.ReadFromStrings({"x = number of items"}, version), EInOutError);
}

TEST(ObjectListTest, UniqueNames) {
  EXPECT_EQ(BaseName("Clay (2)"), "Clay");
  EXPECT_EQ(SuffixNumber("Clay (2)"), 2);
  EXPECT_EQ(BaseName(" (2)"), "");  // '(' preceded by a blank, not first
  for (const char* plain : {"Clay(2)", "(2)", "Clay (x)", "Clay (2"}) {
    EXPECT_EQ(BaseName(plain), plain);
    EXPECT_EQ(SuffixNumber(plain), 0);
  }

  TItemList single;
  single.Add(Named(""));
  single.MakeNameUnique(0);
  EXPECT_EQ(single.Items(0)->Name, "Nieuw");
  EXPECT_EQ(AssertionMessage([&] { single.MakeNameUnique(1); }), "AItemIndex out of range");

  TItemList list;
  for (const char* name : {"Clay", "clay (3)", "Clay"}) list.Add(Named(name));
  list.MakeNameUnique(2);
  EXPECT_EQ(list.Items(2)->Name, "Clay (4)");

  TItemList other;
  other.Add(Named("Sand"));
  other.Add(Named(""));
  other.SetUniqueName(1, "Clay (7)");
  EXPECT_EQ(other.Items(1)->Name, "Clay");
  other.SetUniqueName(0, "clay");  // letter case counts here
  EXPECT_EQ(other.Items(0)->Name, "clay");
}

TEST(ObjectListTest, NumberNames) {
  TItemList list;
  for (const char* name : {"1", "3", "", ""}) list.Add(Named(name));
  list.NameByHighestNumber(3);
  EXPECT_EQ(list.Items(3)->Name, "4");
  list.NameByLowestFreeNumber(2);
  EXPECT_EQ(list.Items(2)->Name, "2");
}

TEST(NumberTextTest, EitherSeparator) {
  EXPECT_EQ(StrToFloatEither("1,5"), 1.5);
  EXPECT_EQ(StrToFloatEither("1.5"), 1.5);
  EXPECT_THROW(StrToFloatEither("1,5,0"), EConvertError);
  EXPECT_EQ(FloatToStrDot(1234.5, TFloatFormat::Fixed, 15, 2), "1234.50");
}
