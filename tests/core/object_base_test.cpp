/*
 * Tests the object list through a list of plain items: Add checks each item's exact class and
 * returns its index, Items and Delete assert on the index, FindByName ignores case, and the text
 * form is a count line followed by one name per line. Empty entries may be stored, yet they write
 * nothing, are not counted in the header and are refused when copied.
 */
#include "core/object_base.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "platform/errors.h"
#include "support/test_text.h"

namespace {

class TItem : public TDObject {};
// Exists only to be refused by the list's exact class check.
class TDerivedItem : public TItem {};

class TItemList : public TDListOf<TItem> {};

std::unique_ptr<TItem> Named(const std::string& name) {
  auto item = std::make_unique<TItem>();
  item->Name = name;
  return item;
}

std::string Written(const TItemList& list) {
  TTextFile f = TTextFile::ToMemory();
  list.WriteToText(f, 0);
  return f.Text();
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

TEST(ObjectListTest, DeleteHandsTheEntryBackAndNamesMatchIgnoringCase) {
  TItemList list;
  for (const char* name : {"a", "b", "c"}) list.Add(Named(name));
  // Delete hands ownership back to the caller and moves the later items down one place.
  std::unique_ptr<TDObject> removed = list.Delete(1);
  EXPECT_EQ(removed->Name, "b");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(1)->Name, "c");
  EXPECT_EQ(AssertionMessage([&] { list.Delete(2); }), "Index too large: 2");
  EXPECT_EQ(list.FindByName("C"), list.Items(1));
  // After the delete, "b" is no longer found at all.
  EXPECT_EQ(list.FindByName("b"), nullptr);
}

TEST(ObjectListTest, FreeAllItemsClearsLongLists) {
  TItemList list;
  list.Add(Named("a"));
  list.Add(nullptr);
  list.Add(Named("c"));
  // Clearing works with an empty entry among the items as well.
  list.FreeAllItems();
  EXPECT_EQ(list.Count(), 0);

  // How long this takes is measured by bench/ (object_list_free_all).
  for (int i = 0; i < 100000; ++i) list.Add(std::make_unique<TItem>());
  list.FreeAllItems();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ObjectListTest, TextFormHasHeaderLineAndAppendsWithBlockIds) {
  TItemList list;
  EXPECT_EQ(Written(list), "    0 = number of items\r\n");
  list.Add(Named("one"));
  list.Add(Named("two"));
  EXPECT_EQ(Written(list), "    2 = number of items\r\none\r\ntwo\r\n");

  int version = 0;
  TTextFile more = TTextFile::FromText("    2 = number of items\r\n  three  \r\nfour\r\n");
  // Reading appends after the two items already held and trims the names; the new items are
  // numbered 0 and 1 within the read block, not 2 and 3.
  list.ReadFromText(more, version);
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

TEST(ObjectListTest, CopyingAnEmptyEntryFailsCleanly) {
  TItemList list;
  list.Add(Named("a"));
  list.Add(nullptr);
  // Copying the object at an index refuses an empty entry instead of following it.
  EXPECT_EQ(AssertionMessage([&] { list.AddItem(1); }), "Assertion failure");
  // A filled entry copies, and the result carries the name "a".
  EXPECT_EQ(list.AddItem(0)->Name, "a");
}

TEST(ObjectListTest, ReadingACountBeyondTheDataFails) {
  TItemList list;
  int version = 0;
  // A count far beyond the lines present raises an error instead of reading on, and so does a
  // count that isn't a number.
  TTextFile tooFew = TTextFile::FromText("999999999 = number of items\r\nonly\r\n");
  EXPECT_THROW(list.ReadFromText(tooFew, version), EInOutError);
  TTextFile noCount = TTextFile::FromText("x = number of items\r\n");
  EXPECT_THROW(list.ReadFromText(noCount, version), EInOutError);
}

TEST(NumberTextTest, EitherSeparator) {
  // Either a comma or a dot is taken as the decimal separator, a second separator is refused, and
  // the fixed format writes a dot with two decimals.
  EXPECT_EQ(StrToFloatEither("1,5"), 1.5);
  EXPECT_EQ(StrToFloatEither("1.5"), 1.5);
  EXPECT_THROW(StrToFloatEither("1,5,0"), EConvertError);
  EXPECT_EQ(FloatToStrDot(1234.5, TFloatFormat::Fixed, 15, 2), "1234.50");
}
